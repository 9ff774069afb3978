/*
 * ShowMessage and ShowErrorBox both go through ShowBox, which blocks in exec() on a modal box over
 * the main form; the error box's text passes through ErrorBoxText first.
 */
#include "Dialogs.h"

#include <QMessageBox>

#include "Application.h"
#include "Classes.h"

namespace {
void ShowBox(QMessageBox::Icon icon, const UnicodeString& text)
{
    QMessageBox box(icon, ToQString(Application->Title()), ToQString(text), QMessageBox::Ok,
                    Application->MainFormWidget());
    // User text (a typed number in an error) is shown as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
}

void ShowMessage(const UnicodeString& Msg)
{
    ShowBox(QMessageBox::NoIcon, Msg);
}

UnicodeString ErrorBoxText(const UnicodeString& Message)
{
    // For example, "Bad value" ends in 'e', above '.', and gains a full stop, while "Done." and
    // "Done!" ('!' is below '.') stay as they are.
    if (!Message.empty() && Message.back() > u'.')
        return Message + u".";
    return Message;
}

void ShowErrorBox(const UnicodeString& Message)
{
    ShowBox(QMessageBox::Critical, ErrorBoxText(Message));
}
