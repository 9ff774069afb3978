#pragma once
// Text to number, under FormatSettings.DecimalSeparator.
#include "SysUtils.h"

// Returns the number that S spells, correctly rounded to the extended format.
// Raises EConvertError("'S' is not a valid floating point value") for any other text,
// with Quoted on S within the message.
long double StrToFloat(const UnicodeString& S);
