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

// Whether the box's text label starts a new line at text[i]: at a line feed, a
// carriage return (a pair of both is one break), a line or paragraph separator, and
// a frame mark of its text document.
bool BreaksLine(const UnicodeString& text, std::size_t i)
{
    switch (text[i]) {
    case u'\n':
        return i == 0 || text[i - 1] != u'\r';
    case u'\r':
    case u'\u2028':
    case u'\u2029':
    case u'\uFDD0':
    case u'\uFDD1':
        return true;
    default:
        return false;
    }
}

int LineBreaks(const UnicodeString& text)
{
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        breaks += BreaksLine(text, i);
    return breaks;
}

// How much of text fits in a box that has room for `characters` characters and
// `lines` lines.
std::size_t ShownLength(const UnicodeString& text, std::size_t characters, int lines)
{
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Never cut between the two halves of one character.
        if ((i >= characters && !IsLowSurrogate(text[i])) || (BreaksLine(text, i) && ++line > lines))
            return i;
    }
    return text.size();
}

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

// The first `kept` characters of text, ended with "…" when that is not all of it.
UnicodeString CutAsAWhole(const UnicodeString& text, std::size_t kept)
{
    UnicodeString shown = WithBreakOpportunities(text.substr(0, kept));
    if (kept < text.size())
        shown += u'…';
    return shown;
}
}  // namespace

UnicodeString ShownText(const UnicodeString& text, std::optional<TextRun> Quoted)
{
    if (!Quoted || Quoted->Start > text.size())
        return CutAsAWhole(text, ShownLength(text, MaxShownCharacters, MaxShownLines));
    const std::size_t length = std::min(Quoted->Length, text.size() - Quoted->Start);
    const UnicodeString before = text.substr(0, Quoted->Start);
    const UnicodeString quoted = text.substr(Quoted->Start, length);
    const UnicodeString after = text.substr(Quoted->Start + length);

    // The program's own words are shown whole; the user's text has the room that
    // they leave.
    const std::size_t ownCharacters = before.size() + after.size();
    const int ownLineBreaks = LineBreaks(before) + LineBreaks(after);
    if (ownCharacters <= MaxShownCharacters && ownLineBreaks < MaxShownLines) {
        const std::size_t kept =
            ShownLength(quoted, MaxShownCharacters - ownCharacters, MaxShownLines - ownLineBreaks);
        return WithBreakOpportunities(before + IsolatedParagraphs(quoted.substr(0, kept), kept < length)
                                      + after);
    }

    // Words of the program's own too long for a box (no message of this program's
    // is): the whole text is cut, and what it shows of the user's text is isolated.
    const std::size_t kept = ShownLength(text, MaxShownCharacters, MaxShownLines);
    if (kept <= before.size())
        return CutAsAWhole(text, kept);
    if (kept < before.size() + length)
        return WithBreakOpportunities(before
                                      + IsolatedParagraphs(quoted.substr(0, kept - before.size()), true));
    UnicodeString shown = WithBreakOpportunities(before + IsolatedParagraphs(quoted, false)
                                                 + after.substr(0, kept - before.size() - length));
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
