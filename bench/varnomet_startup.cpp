// The program's own start-up path, as main() runs it, ending as soon as the main
// form has been shown.
#include "Entry.h"
#include "QuitWhenShown.h"
#include "Unit1.h"

int main(int, char* argv[])
{
    TApplication application(argv[0]);
    QuitWhenShown quit([] { return Application->MainFormWidget(); });
    return RunApplication(Form1);
}
