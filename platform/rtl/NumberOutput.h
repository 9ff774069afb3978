#pragma once
// Number to text, under FormatSettings.
#include "SysUtils.h"

enum class TFloatFormat { ffNumber };

// The program's one number form: FloatToStrF(value, TFloatFormat::ffNumber, 8, 2).
UnicodeString FloatToStrF(long double Value, TFloatFormat Format, int Precision, int Digits);
