// "OBLICZ": scores the shown publication rows.
#include "Dialogs.h"
#include "Unit1.h"

namespace {
// The form's boxes and message box, as the scoring sees them.
class TFormScoringWindow : public TScoringWindow {
public:
    explicit TFormScoringWindow(const TForm1& form) : form_(form) {}
    UnicodeString BoxText(int box) override { return form_.EditBox(box)->Text(); }
    void SetBoxText(int box, const UnicodeString& text) override { form_.EditBox(box)->SetText(text); }
    void ShowMessage(const UnicodeString& text) override { ::ShowMessage(text); }

private:
    const TForm1& form_;
};
}  // namespace

void TForm1::Button1Click(TObject*)
{
    TFormScoringWindow window(*this);
    scoring_.Calculate(window);
}
