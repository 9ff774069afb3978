#pragma once
// A window without a screen: 32 box texts, a log of every read, write and message,
// and a failure that can be planted on one box read, one box write or one message.
#include "Scoring.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

class FakeScoringWindow : public TScoringWindow {
public:
    // How a planted read failure is raised.
    enum class ReadFailure { RtlException, ForeignObject };

    std::array<UnicodeString, 33> boxes{};  // index = box number, [0] unused
    std::vector<int> reads;
    std::vector<int> writes;  // every attempt, the failing one included
    QStringList messages;     // the messages actually shown

    int failingReadBox = 0;
    ReadFailure readFailure = ReadFailure::RtlException;
    int failingWriteBox = 0;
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
        messages.clear();
    }

private:
    static void CheckBox(int box)
    {
        if (box < 1 || box > 32)
            throw std::out_of_range("no such box");
    }
};
