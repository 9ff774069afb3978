// The count box: sets the publication count and shows rows 1 to the count.
#include "FormScoringWindow.h"
#include "Unit1.h"

void TForm1::Edit31Change(TObject*)
{
    TFormScoringWindow window(*this);
    scoring_.CountBoxChanged(window);
}
