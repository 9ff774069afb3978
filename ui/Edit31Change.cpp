// The count box: sets the publication count and shows rows 1 to the count.
#include "Dialogs.h"
#include "FloatingPoint.h"
#include "NumberText.h"
#include "Unit1.h"

namespace {
constexpr int BoxesPerRow = 6;
constexpr int RowCount = 5;
}

void TForm1::Edit31Change(TObject*)
{
    // A text that is no number leaves the handler here, for the error box; the
    // count and the rows stay as they were.
    const long double number = StrToFloat(Edit31->Text());

    // Stored at once, before any message: the click reads it from here.
    scoring_.SetPublicationCount(TruncToInt32(number));
    const std::int32_t count = scoring_.PublicationCount();

    if (count >= 6)
        ShowMessage(u"Nie więcej niż 5.");
    else if (count == 0)
        ShowMessage(u"Nie może być 0.");

    if (count < 1 || count > RowCount)
        return;
    for (int box = 1; box <= RowCount * BoxesPerRow; ++box) {
        if (box <= count * BoxesPerRow)
            EditBox(box)->Show();
        else
            EditBox(box)->Hide();
    }
}
