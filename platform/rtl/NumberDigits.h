#pragma once
// The first decimal digits of an extended value, computed exactly.
#include <cstdint>

// The number conversions' own parts, not for the program's other code.
namespace NumberInternals {

struct DecimalDigits18 {
    bool negative = false;
    std::uint64_t digits = 0;  // 10^17 <= digits < 10^18, or 0 for a zero
    int exponent = 0;          // value ~ digits / 10^17 * 10^exponent
};

// The finite value rounded to 18 significant decimal digits, to nearest (ties to
// even). INF and NAN encodings must be handled by the caller.
DecimalDigits18 RoundTo18Digits(long double value);

}  // namespace NumberInternals
