#pragma once
// The main form: five publication rows, the count box, the sum box and the legend.
#include <array>

#include "Forms.h"
#include "Scoring.h"
#include "ui_Unit1.h"

class TForm1 : public TForm, public Ui::TForm1 {
public:
    explicit TForm1(TComponent* AOwner);

    // Published event handlers, bound by name from the form description.
    void Button1Click(TObject* Sender);
    void Edit31Change(TObject* Sender);

    // Edit1 to Edit32 by number (BoxNumbers); raises Exception for any other number.
    TEdit* EditBox(int number) const;

    // The publication count and the rows' scoring data.
    const TPublicationScoring& Scoring() const { return scoring_; }

private:
    std::array<TEdit*, BoxNumbers::BoxCount> editBoxes() const;

    TPublicationScoring scoring_;
};

extern TForm1* Form1;
