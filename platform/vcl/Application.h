#pragma once
// The application object: start-up of the class library, the main form, the message
// loop and the guard around every event handler.
#include <QApplication>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "SysUtils.h"

class TForm;

class TApplication : public QObject {
public:
    // The class library's own start-up: Qt (handed no argument but the program's
    // name, so command-line arguments change nothing), the regional symbols, the
    // floating-point unit, the colour of disabled text, Qt's own texts in the
    // user's language and the form fonts. Makes this the global Application.
    explicit TApplication(const char* programName);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize() {}
    bool MainFormOnTaskBar = false;

    // Constructs a form owned by the application and stores it in Reference; the
    // first form created becomes the main form. On failure Reference is null again
    // and the exception passes on.
    template <class TFormClass>
    void CreateForm(TFormClass*& Reference)
    {
        Reference = nullptr;
        auto form = std::make_unique<TFormClass>(this);
        Reference = form.get();
        AddForm(std::move(form));
    }

    // Shows the main form and runs the message loop until it is closed.
    void Run();

    // The error box for E.
    void ShowException(const Exception& E);

    // Runs an event handler; whatever escapes it is shown in the error box and the
    // loop goes on. Nothing thrown ever reaches Qt's code.
    void CallGuarded(const std::function<void()>& handler) noexcept;

    // Inside a catch: shows what is being handled in the error box, an Exception
    // with its message, anything else as an Exception without text. Nothing
    // escapes, not even a failure of the box itself.
    void ShowCurrentException() noexcept;

    UnicodeString Title() const { return title_; }
    QWidget* MainFormWidget() const;

private:
    void AddForm(std::unique_ptr<TForm> form);

    int argc_ = 1;
    std::vector<char> programName_;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt_;
    UnicodeString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

// The application title from the program file's path: no folder, nothing from the
// first full stop on, every character after the first in lower case.
UnicodeString ApplicationTitleFromPath(const QString& programPath);
