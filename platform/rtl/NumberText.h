#pragma once
// Text to number, under FormatSettings.DecimalSeparator.
//
// Why the number code does not call the C library (strtold, printf and the like),
// here and in NumberOutput: the results must be the same to the last bit on every
// machine, and the C library's are not ours to fix. Its conversions follow the
// process locale (LC_NUMERIC) rather than FormatSettings, accept more than the
// program does (hexadecimal, "inf", "nan", locale digits), round the output to
// nearest where the program rounds 18 digits half away from zero, and may leave
// the floating-point unit's flags and control word changed. So both directions
// are computed exactly here, with integers, under the program's own control word.
#include "SysUtils.h"

// Returns the number that S spells, correctly rounded to the extended format.
// Raises EConvertError("'S' is not a valid floating point value") for any other text,
// with Quoted on S within the message.
long double StrToFloat(const UnicodeString& S);
