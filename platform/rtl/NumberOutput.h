#pragma once
// Number to text, under FormatSettings. Computed exactly, without the C library:
// see NumberText.h for why.
#include "SysUtils.h"

enum class TFloatFormat { ffNumber };

// The program's one number form: FloatToStrF(value, TFloatFormat::ffNumber, 8, 2).
UnicodeString FloatToStrF(long double Value, TFloatFormat Format, int Precision, int Digits);
