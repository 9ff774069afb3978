#include "Dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include "Application.h"
#include "Classes.h"

namespace {
// Enough for any message of the program's own and a readable part of a quoted text.
constexpr std::size_t MaxShownCharacters = 600;
constexpr int MaxShownLines = 15;
constexpr char16_t FirstStrongIsolate = u'\u2068';
constexpr char16_t PopDirectionalIsolate = u'\u2069';

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

// How much of text fits in a box that has room for `characters` characters and
// `lines` lines.
std::size_t ShownLength(const UnicodeString& text, std::size_t characters, int lines)
{
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Never cut between the two halves of one character.
        if ((i >= characters && !IsLowSurrogate(text[i])) || (text[i] == u'\n' && ++line > lines))
            return i;
    }
    return text.size();
}

int LineBreaks(const UnicodeString& text) { return int(std::count(text.begin(), text.end(), u'\n')); }

// Where directional isolation ends by itself: at a paragraph separator, and where
// the box's text label (a text document) starts a new block, which it also does at
// the document's frame marks.
bool EndsParagraph(char16_t c)
{
    return QChar::direction(c) == QChar::DirB || c == u'\uFDD0' || c == u'\uFDD1';
}

// One paragraph of a user's text, isolated and balanced: an isolate mark of its own
// that is never closed would take our closing mark, and one closing mark too many
// would end our isolate early and leave the rest loose.
UnicodeString Isolated(const UnicodeString& paragraph)
{
    std::size_t unopened = 0, unclosed = 0;
    for (char16_t c : paragraph) {
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++unclosed;
            break;
        case QChar::DirPDI:
            if (unclosed > 0)
                --unclosed;
            else
                ++unopened;
            break;
        default:
            break;
        }
    }
    return UnicodeString(1 + unopened, FirstStrongIsolate) + paragraph
           + UnicodeString(1 + unclosed, PopDirectionalIsolate);
}

// The user's text, each paragraph isolated. A text that was cut ends with "…" inside
// its last isolate, so that the mark stays with the text it shortens.
UnicodeString IsolatedParagraphs(UnicodeString text, bool cut)
{
    if (cut)
        text += u'…';
    UnicodeString isolated;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !EndsParagraph(text[i]))
            continue;
        if (i > from)
            isolated += Isolated(text.substr(from, i - from));
        if (i < text.size())
            isolated += text[i];
        from = i + 1;
    }
    return isolated;
}

UnicodeString WithBreakOpportunities(const UnicodeString& text)
{
    constexpr std::size_t RunWithoutBreak = 40;
    constexpr char16_t ZeroWidthSpace = u'\u200b';
    UnicodeString broken;
    std::size_t run = 0;
    for (char16_t c : text) {
        broken += c;
        run = (c == u' ' || c == u'\n' || c == u'\t') ? 0 : run + 1;
        // Never between the two halves of one character.
        if (run >= RunWithoutBreak && !IsHighSurrogate(c)) {
            broken += ZeroWidthSpace;
            run = 0;
        }
    }
    return broken;
}

// The program's words read left to right, whatever a quoted text holds. The box
// takes that for its layout; its text label does not: it lays its text out in a
// text document of its own, which takes each paragraph's direction from its first
// strong letter (even one inside an isolate) unless the document is told.
void LayOutLeftToRight(QMessageBox& box)
{
    box.setLayoutDirection(Qt::LeftToRight);
    for (QTextDocument* document : box.findChildren<QTextDocument*>()) {
        QTextOption option = document->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        document->setDefaultTextOption(option);
    }
}

void ShowBox(QMessageBox::Icon icon, const UnicodeString& text, std::optional<TextRun> quoted)
{
    QMessageBox box(icon, ToQString(Application->Title()), ToQString(ShownText(text, quoted)),
                    QMessageBox::Ok, Application->MainFormWidget());
    // User text (a typed number in an error) is shown as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // "OK" in every language, not Qt's translation of it.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setWindowModality(Qt::ApplicationModal);
    LayOutLeftToRight(box);
    box.exec();
}
}  // namespace

UnicodeString ShownText(const UnicodeString& text, std::optional<TextRun> Quoted)
{
    if (Quoted && Quoted->Start <= text.size()) {
        const std::size_t length = std::min(Quoted->Length, text.size() - Quoted->Start);
        const UnicodeString before = text.substr(0, Quoted->Start);
        const UnicodeString quoted = text.substr(Quoted->Start, length);
        const UnicodeString after = text.substr(Quoted->Start + length);
        // The program's own words are shown whole; the user's text has the room
        // that they leave.
        const std::size_t ownCharacters = before.size() + after.size();
        const int ownLineBreaks = LineBreaks(before) + LineBreaks(after);
        if (ownCharacters <= MaxShownCharacters && ownLineBreaks < MaxShownLines) {
            const std::size_t kept =
                ShownLength(quoted, MaxShownCharacters - ownCharacters, MaxShownLines - ownLineBreaks);
            return WithBreakOpportunities(before + IsolatedParagraphs(quoted.substr(0, kept), kept < length)
                                          + after);
        }
    }
    // No text of the user's, or words of the program's own too long for a box: the
    // whole text is cut, and what is shown of the user's text is still isolated.
    const std::size_t kept = ShownLength(text, MaxShownCharacters, MaxShownLines);
    UnicodeString shown = text.substr(0, kept);
    if (Quoted && Quoted->Start < kept) {
        const std::size_t length = std::min(Quoted->Length, kept - Quoted->Start);
        shown.replace(Quoted->Start, length, IsolatedParagraphs(text.substr(Quoted->Start, length), false));
    }
    shown = WithBreakOpportunities(shown);
    if (kept < text.size())
        shown += u'…';
    return shown;
}

void ShowMessage(const UnicodeString& Msg) { ShowBox(QMessageBox::NoIcon, Msg, std::nullopt); }

UnicodeString ErrorBoxText(const UnicodeString& Message)
{
    if (!Message.empty() && Message.back() > u'.')
        return Message + u".";
    return Message;
}

void ShowErrorBox(const UnicodeString& Message, std::optional<TextRun> Quoted)
{
    ShowBox(QMessageBox::Critical, ErrorBoxText(Message), Quoted);
}
