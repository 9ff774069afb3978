#pragma once
// The run-time library's string type and exception classes, as the program uses them.
#include <cstddef>
#include <optional>
#include <string>

using UnicodeString = std::u16string;

// A stretch of a text: Length characters from Start.
struct TextRun {
    std::size_t Start = 0;
    std::size_t Length = 0;
};

// Base class of every error the program raises or reports; carries the text shown
// in the error box.
class Exception {
public:
    explicit Exception(UnicodeString message) : Message(std::move(message)) {}
    Exception(UnicodeString message, TextRun quoted) : Message(std::move(message)), Quoted(quoted) {}
    virtual ~Exception() = default;
    UnicodeString Message;
    // Where Message quotes a text the user gave, as given: the error box keeps that
    // text from reordering the words around it.
    std::optional<TextRun> Quoted;
};

// A text that is no number (raised by StrToFloat).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
