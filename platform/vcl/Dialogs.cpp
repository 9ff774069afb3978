#include "Dialogs.h"

#include <QMessageBox>

#include "Application.h"
#include "Classes.h"

UnicodeString ShownText(const UnicodeString& text)
{
    constexpr std::size_t RunWithoutBreak = 40;
    constexpr char16_t ZeroWidthSpace = u'\u200b';
    const auto isHighSurrogate = [](char16_t c) { return c >= 0xD800 && c < 0xDC00; };
    const auto isLowSurrogate = [](char16_t c) { return c >= 0xDC00 && c < 0xE000; };

    UnicodeString shown;
    std::size_t run = 0;
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Never cut, nor break, between the two halves of one character.
        if ((i >= MaxShownCharacters && !isLowSurrogate(c)) ||
            (c == u'\n' && ++lines > MaxShownLines)) {
            shown += u'…';
            break;
        }
        shown += c;
        run = (c == u' ' || c == u'\n' || c == u'\t') ? 0 : run + 1;
        if (run >= RunWithoutBreak && !isHighSurrogate(c)) {
            shown += ZeroWidthSpace;
            run = 0;
        }
    }
    return shown;
}

namespace {
void ShowBox(QMessageBox::Icon icon, const UnicodeString& text)
{
    QMessageBox box(icon, ToQString(Application->Title()), ToQString(ShownText(text)), QMessageBox::Ok,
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
    if (!Message.empty() && Message.back() > u'.')
        return Message + u".";
    return Message;
}

void ShowErrorBox(const UnicodeString& Message)
{
    ShowBox(QMessageBox::Critical, ErrorBoxText(Message));
}
