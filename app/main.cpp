// Varnomet: points for the employee from up to five publications.
#include "Entry.h"
#include "Unit1.h"

int main(int, char* argv[])
{
    TApplication application(argv[0]);
    return RunApplication(Form1);
}
