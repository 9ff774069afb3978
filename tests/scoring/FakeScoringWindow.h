#pragma once
// A window without a screen: 32 box texts and whether each is shown, a log of every
// read, write, show, hide and message, and a failure that can be planted on one box
// read, one box write, one show or hide, or one message.
#include "Scoring.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class FakeScoringWindow : public TScoringWindow {
public:
    // How a planted read failure is raised.
    enum class ReadFailure { RtlException, ForeignObject };

    std::array<UnicodeString, 33> boxes{};  // index = box number, [0] unused
    std::array<bool, 33> shown{};
    std::vector<int> reads;
    std::vector<int> writes;      // every attempt, the failing one included
    std::vector<int> visibility;  // +box for a show, -box for a hide; every attempt
    QStringList messages;         // the messages actually shown

    int failingReadBox = 0;
    ReadFailure readFailure = ReadFailure::RtlException;
    int failingWriteBox = 0;
    int failingVisibilityBox = 0;  // its show or hide fails
    std::optional<UnicodeString> failingMessage;

    UnicodeString BoxText(int box) override
    {
        CheckBox(box);
        reads.push_back(box);
        if (box == failingReadBox) {
            if (readFailure == ReadFailure::ForeignObject)
                throw 42;  // not an Exception at all
            throw Exception(u"the box cannot be read");
        }
        return boxes[static_cast<std::size_t>(box)];
    }

    void SetBoxText(int box, const UnicodeString& text) override
    {
        CheckBox(box);
        writes.push_back(box);
        if (box == failingWriteBox)
            throw Exception(u"the box cannot be written");
        boxes[static_cast<std::size_t>(box)] = text;
    }

    void ShowBox(int box) override { SetShown(box, true); }
    void HideBox(int box) override { SetShown(box, false); }

    void ShowMessage(const UnicodeString& text) override
    {
        if (failingMessage && *failingMessage == text)
            throw Exception(u"the message cannot be shown");
        messages << QString::fromStdU16String(text);
    }

    QString Box(int box) const { return QString::fromStdU16String(boxes[static_cast<std::size_t>(box)]); }
    void SetBox(int box, const QString& text)
    {
        boxes[static_cast<std::size_t>(box)] = text.toStdU16String();
    }

    // Fills row r's entry boxes; the arguments come in read order.
    void SetRow(int r, const QString& k, const QString& m, const QString& koszt, const QString& p,
                const QString& pc)
    {
        SetBox(6 * r - 5, k);
        SetBox(6 * r - 4, m);
        SetBox(6 * r - 3, koszt);
        SetBox(6 * r - 2, p);
        SetBox(6 * r, pc);
    }

    void ClearLogs()
    {
        reads.clear();
        writes.clear();
        visibility.clear();
        messages.clear();
    }

private:
    static void CheckBox(int box)
    {
        if (box < 1 || box > 32)
            throw Exception(QStringLiteral("The window has no box %1").arg(box).toStdU16String());
    }

    void SetShown(int box, bool show)
    {
        CheckBox(box);
        visibility.push_back(show ? box : -box);
        if (box == failingVisibilityBox)
            throw Exception(u"the box cannot be shown or hidden");
        shown[static_cast<std::size_t>(box)] = show;
    }
};
