// The count box: sets the publication count and shows rows 1 to the count.
#include "BoxNumbers.h"
#include "FloatingPoint.h"
#include "Messages.h"
#include "NumberText.h"
#include "Scoring.h"

using namespace BoxNumbers;

void TPublicationScoring::CountBoxChanged(TScoringWindow& window)
{
    // A text that is no number leaves here, for the error box; the count and the
    // rows stay as they were.
    const long double number = StrToFloat(window.BoxText(CountBox));

    // Stored at once, before any message: the click reads it from here.
    publicationCount_ = TruncToInt32(number);
    WarnAboutCount(window);
    ShowCountedRows(window);
}

void TPublicationScoring::WarnAboutCount(TScoringWindow& window) const
{
    // A negative count is not warned about: only 0 is.
    if (publicationCount_ > RowCount)
        window.ShowMessage(Messages::TooManyPublications);
    else if (publicationCount_ == 0)
        window.ShowMessage(Messages::NoPublications);
}

void TPublicationScoring::ShowCountedRows(TScoringWindow& window) const
{
    // A count outside 1 to 5 leaves the rows as they are.
    if (publicationCount_ < 1 || publicationCount_ > RowCount)
        return;
    // Box by box in ascending number, so every shown box comes before every hidden one.
    for (int r = 1; r <= RowCount; ++r)
        for (int field = int(FirstRowField); field <= int(LastRowField); ++field) {
            const int box = RowBox(r, TRowField(field));
            if (r <= publicationCount_)
                window.ShowBox(box);
            else
                window.HideBox(box);
        }
}
