#pragma once
// The form's boxes and message box, as the scoring sees them.
#include "Scoring.h"

class TForm1;

class TFormScoringWindow : public TScoringWindow {
public:
    explicit TFormScoringWindow(const TForm1& form) : form_(form) {}
    UnicodeString BoxText(int box) override;
    void SetBoxText(int box, const UnicodeString& text) override;
    void ShowBox(int box) override;
    void HideBox(int box) override;
    void ShowMessage(const UnicodeString& text) override;

private:
    const TForm1& form_;
};
