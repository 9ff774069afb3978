/*
 * Rounds a finite extended value to 18 significant decimal digits, exactly. The value is split
 * into an integer significand and a power of two, and the decimal exponent is first guessed from
 * the position of the top bit. Big integers then compute floor(value * 10^(17 - exponent10)). The
 * guess is corrected until that quotient has exactly 18 digits, and the remainder decides
 * rounding.
 */
#include "NumberDigits.h"

#include "NumberBigInt.h"
#include "NumberExtendedBits.h"

namespace NumberInternals {

namespace {

constexpr std::uint64_t Pow10_17 = 100'000'000'000'000'000ull;
constexpr std::uint64_t Pow10_18 = 1'000'000'000'000'000'000ull;

// C++ division truncates toward zero; this floors instead. Example: -7 / 2 gives -3 with a nonzero
// remainder and mixed signs, so -4.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

}  // namespace

DecimalDigits18 RoundTo18Digits(long double value)
{
    const ExtendedBits bits = DecomposeExtended(value);
    DecimalDigits18 result;
    result.negative = bits.negative;
    if (bits.significand == 0)
        return result;

    // value = significand * 2^exponent2 (denormals and unnormals alike)
    const int biased = bits.biasedExponent == 0 ? 1 : bits.biasedExponent;
    const std::int64_t exponent2 = biased - ExtendedExponentBias - 63;
    const std::int64_t topBit = 63 - __builtin_clzll(bits.significand) + exponent2;
    // floor(topBit * log10(2)), exact enough for a first guess that is corrected below
    std::int64_t exponent10 = FloorDiv(topBit * 301'029'995'664, 1'000'000'000'000);

    for (;;) {
        // quotient = floor(value * 10^(17 - exponent10))
        NumberBigInt numerator(bits.significand);
        NumberBigInt divisor(1);
        if (exponent2 >= 0)
            numerator.ShiftLeft(static_cast<std::size_t>(exponent2));
        else
            divisor.ShiftLeft(static_cast<std::size_t>(-exponent2));
        const std::int64_t scale = 17 - exponent10;
        if (scale >= 0) {
            // 10^scale is applied as 5^scale times 2^scale.
            numerator.MulPow5(static_cast<std::uint64_t>(scale));
            numerator.ShiftLeft(static_cast<std::size_t>(scale));
        } else {
            divisor.MulPow5(static_cast<std::uint64_t>(-scale));
            divisor.ShiftLeft(static_cast<std::size_t>(-scale));
        }
        NumberBigInt limit = divisor;
        limit.ShiftLeft(64);
        // The comparison with divisor * 2^64 keeps the quotient within the 64 bits the division
        // may produce.
        if (numerator.Compare(limit) >= 0) {  // guess far too low
            ++exponent10;
            continue;
        }
        const SmallQuotient q = DivideWithSmallQuotient(numerator, divisor, 64);
        const auto quotient = static_cast<std::uint64_t>(q.quotient);
        if (quotient >= Pow10_18) {
            ++exponent10;
            continue;
        }
        if (quotient < Pow10_17) {
            --exponent10;
            continue;
        }
        std::uint64_t digits = quotient;
        // Rounds up above half, or at exactly half when the last digit is odd (ties to even).
        if (q.remainderVersusHalf > 0 || (q.remainderVersusHalf == 0 && (digits & 1) != 0))
            ++digits;
        // Example: 999999999999999999.6 rounds up to 10^18, a 19th digit, so the digits become
        // 10^17 and the exponent goes up by one.
        if (digits == Pow10_18) {
            digits = Pow10_17;
            ++exponent10;
        }
        result.digits = digits;
        result.exponent = static_cast<int>(exponent10);
        return result;
    }
}

}  // namespace NumberInternals
