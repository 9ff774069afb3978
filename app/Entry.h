#pragma once
// The program's start-up and shutdown, around the application object.
#include "Application.h"

// Initialize, the main form, the message loop. Whatever escapes them is shown in the
// error box and the program still ends normally; anything thrown that is no
// Exception is shown as an Exception without text. Always returns 0.
template <class TMainForm>
int RunApplication(TMainForm*& mainForm)
{
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(mainForm);
        Application->Run();
    } catch (...) {
        Application->ShowCurrentException();
    }
    return 0;
}
