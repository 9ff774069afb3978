#pragma once
// The x87 unit as the program uses it: every computation in the 80-bit extended
// format, rounding to nearest, with every floating-point exception masked.
#include <cstdint>

// Loads the program's control word (64-bit significand, to nearest, all exceptions
// masked) and clears the exception flags. Called once at start-up.
void InitFloatingPoint();

// The x87 control word now in force.
std::uint16_t CurrentControlWord();

// The x87 exception flags now set (status word bits 0 to 5).
std::uint16_t CurrentExceptionFlags();

// Truncates x toward zero to a signed 32-bit integer, directly from the extended
// value. Outside the 32-bit range the result is -2147483648 (the unit's integer
// indefinite). Restores the control word and leaves no exception flag set.
std::int32_t TruncToInt32(long double x);
