#pragma once
// Text to number, under FormatSettings.DecimalSeparator.
#include "SysUtils.h"

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "Varnomet needs long double to be the x87 80-bit extended format "
              "(64-bit significand): build with g++ or clang for x86-64");

// Returns the number that S spells, correctly rounded to the extended format.
// Raises EConvertError("'S' is not a valid floating point value") for any other text,
// with Quoted on S within the message.
long double StrToFloat(const UnicodeString& S);
