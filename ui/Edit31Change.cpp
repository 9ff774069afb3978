// The count box: sets the publication count and shows rows 1 to the count.
#include "Dialogs.h"
#include "FloatingPoint.h"
#include "Messages.h"
#include "NumberText.h"
#include "Unit1.h"

using namespace BoxNumbers;

void TForm1::Edit31Change(TObject*)
{
    // A text that is no number leaves the handler here, for the error box; the
    // count and the rows stay as they were.
    const long double number = StrToFloat(Edit31->Text());

    // Stored at once, before any message: the click reads it from here.
    scoring_.SetPublicationCount(TruncToInt32(number));
    const std::int32_t count = scoring_.PublicationCount();

    if (count > RowCount)
        ShowMessage(Messages::TooManyPublications);
    else if (count == 0)
        ShowMessage(Messages::NoPublications);

    if (count < 1 || count > RowCount)
        return;
    // Box by box in ascending number.
    for (int r = 1; r <= RowCount; ++r)
        for (int field = int(FirstRowField); field <= int(LastRowField); ++field) {
            TEdit* box = EditBox(RowBox(r, TRowField(field)));
            if (r <= count)
                box->Show();
            else
                box->Hide();
        }
}
