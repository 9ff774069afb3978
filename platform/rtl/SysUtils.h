#pragma once
// The run-time library's string type and exception classes, as the program uses them.
#include <string>

using UnicodeString = std::u16string;

// Base class of every error the program raises or reports; carries the text shown
// in the error box.
class Exception {
public:
    explicit Exception(UnicodeString message) : Message(std::move(message)) {}
    virtual ~Exception() = default;
    UnicodeString Message;
};

// A text that is no number (raised by StrToFloat).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
