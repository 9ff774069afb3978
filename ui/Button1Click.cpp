// "OBLICZ": scores the shown publication rows.
#include "FormScoringWindow.h"
#include "Unit1.h"

void TForm1::Button1Click(TObject*)
{
    TFormScoringWindow window(*this);
    scoring_.Calculate(window);
}
