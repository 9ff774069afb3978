#include "NumberText.h"

#include "FloatingPoint.h"
#include "FormatSettings.h"
#include "NumberBigInt.h"
#include "NumberExtendedBits.h"

#include <cstdint>
#include <string>

using namespace NumberInternals;

namespace {

// Halfway points between neighbouring extended values have fewer than 12000
// significant decimal digits, so keeping 20000 and standing in one nonzero digit
// for any nonzero rest rounds exactly as the full text would.
constexpr std::size_t MaxKeptDigits = 20000;
// Exponents beyond this only push the value further past both ends of the range;
// saturating here keeps every later sum far inside 64 bits.
constexpr std::int64_t ExponentSaturation = 1'000'000'000'000'000;
// With the decimal point dp places after the first significant digit the value
// lies in [10^(dp-1), 10^dp): above this it exceeds the largest extended value,
// below the other it is less than half the smallest denormal.
constexpr std::int64_t MaxPointPosition = 4933;
constexpr std::int64_t MinPointPosition = -4951;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

[[noreturn]] void Reject(const UnicodeString& S)
{
    throw EConvertError(u"'" + S + u"' is not a valid floating point value", TextRun{1, S.size()});
}

// Where the parts of an accepted text lie.
struct NumberParts {
    bool negative = false;
    std::size_t intBegin = 0, intEnd = 0;    // digits before the decimal symbol
    std::size_t fracBegin = 0, fracEnd = 0;  // digits after it
    std::int64_t exponent = 0;               // saturated at +-ExponentSaturation
};

// [spaces] [sign] digits [symbol digits] [(E|e) [sign] digits] [spaces], with at
// least one digit or the decimal symbol in the mantissa.
bool ScanNumber(const UnicodeString& S, char16_t decimalSymbol, NumberParts& parts)
{
    const std::size_t n = S.size();
    std::size_t i = 0;
    while (i < n && S[i] == u' ')
        ++i;
    if (i < n && (S[i] == u'+' || S[i] == u'-')) {
        parts.negative = S[i] == u'-';
        ++i;
    }
    parts.intBegin = i;
    while (i < n && IsDigit(S[i]))
        ++i;
    parts.intEnd = parts.fracBegin = parts.fracEnd = i;
    bool hasSymbol = false;
    if (i < n && S[i] == decimalSymbol) {
        hasSymbol = true;
        parts.fracBegin = ++i;
        while (i < n && IsDigit(S[i]))
            ++i;
        parts.fracEnd = i;
    }
    if (!hasSymbol && parts.intBegin == parts.intEnd)
        return false;
    if (i < n && (S[i] == u'E' || S[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (S[i] == u'+' || S[i] == u'-')) {
            negativeExponent = S[i] == u'-';
            ++i;
        }
        if (i == n || !IsDigit(S[i]))
            return false;
        std::int64_t value = 0;
        for (; i < n && IsDigit(S[i]); ++i) {
            value = value * 10 + (S[i] - u'0');
            if (value > ExponentSaturation)
                value = ExponentSaturation;
        }
        parts.exponent = negativeExponent ? -value : value;
    }
    while (i < n && S[i] == u' ')
        ++i;
    return i == n;
}

// The exact value digits * 10^exponent10 (digits a decimal integer without leading
// zeros), rounded to the extended format; false when it rounds beyond the
// largest extended value.
bool RoundToExtended(bool negative, const std::string& digits, std::int64_t exponent10, long double& result)
{
    // value = numerator / divisor * 2^exponent2
    NumberBigInt numerator;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        std::uint32_t chunk = 0, scale = 1;
        for (std::size_t j = i; j < digits.size() && j < i + 9; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
            scale *= 10;
        }
        numerator.MulSmall(scale);
        numerator.AddSmall(chunk);
    }
    NumberBigInt divisor(1);
    std::int64_t exponent2 = exponent10;
    if (exponent10 >= 0)
        numerator.MulPow5(static_cast<std::uint64_t>(exponent10));
    else
        divisor.MulPow5(static_cast<std::uint64_t>(-exponent10));

    // Scale so that the quotient has 65 or 66 bits: one or two below the
    // significand to round by, the remainder as sticky bit.
    const std::int64_t shift =
        65
        - (static_cast<std::int64_t>(numerator.BitLength()) - static_cast<std::int64_t>(divisor.BitLength()));
    if (shift > 0)
        numerator.ShiftLeft(static_cast<std::size_t>(shift));
    else if (shift < 0)
        divisor.ShiftLeft(static_cast<std::size_t>(-shift));
    exponent2 -= shift;
    const SmallQuotient q = DivideWithSmallQuotient(numerator, divisor, 66);
    const bool sticky = !numerator.IsZero();

    int quotientBits = 0;
    for (unsigned __int128 t = q.quotient; t != 0; t >>= 1)
        ++quotientBits;
    const std::int64_t topExponent = exponent2 + quotientBits - 1;
    std::int64_t lsbExponent = topExponent - 63;
    if (lsbExponent < ExtendedMinLsbExponent)
        lsbExponent = ExtendedMinLsbExponent;
    const std::int64_t drop = lsbExponent - exponent2;  // >= 1

    std::uint64_t significand = 0;
    if (drop <= quotientBits) {
        const unsigned __int128 one = 1;
        const unsigned __int128 rest = q.quotient & ((one << drop) - 1);
        const unsigned __int128 half = one << (drop - 1);
        significand = static_cast<std::uint64_t>(q.quotient >> drop);
        if (rest > half || (rest == half && (sticky || (significand & 1) != 0))) {
            if (significand == UINT64_MAX) {
                significand = std::uint64_t{1} << 63;
                ++lsbExponent;
            } else {
                ++significand;
            }
        }
    }
    // else the value is below half the smallest denormal: a zero

    ExtendedBits bits;
    bits.negative = negative;
    bits.significand = significand;
    if (significand >> 63 != 0) {
        const std::int64_t biased = lsbExponent + 63 + ExtendedExponentBias;
        if (biased > ExtendedMaxBiasedExponent)
            return false;
        bits.biasedExponent = static_cast<std::uint16_t>(biased);
    }
    result = ComposeExtended(bits);
    return true;
}

}  // namespace

long double StrToFloat(const UnicodeString& S)
{
    // Under the program's own control word, whatever the caller's; no flag set
    // here reaches the caller.
    const TControlWordScope controlWord(ProgramControlWord);

    NumberParts parts;
    if (!ScanNumber(S, FormatSettings.DecimalSeparator, parts))
        Reject(S);

    // Significant digits (at most MaxKeptDigits, then a sticky one) and the
    // position of the decimal point relative to the first of them.
    std::string digits;
    bool droppedNonzero = false;
    bool seenNonzero = false;
    std::int64_t pointPosition = 0;
    auto take = [&](std::size_t begin, std::size_t end, bool beforePoint) {
        for (std::size_t i = begin; i < end; ++i) {
            const char d = static_cast<char>(S[i] - u'0' + '0');
            if (!seenNonzero) {
                if (d == '0') {
                    if (!beforePoint)
                        --pointPosition;
                    continue;
                }
                seenNonzero = true;
            }
            if (beforePoint)
                ++pointPosition;
            if (digits.size() < MaxKeptDigits)
                digits.push_back(d);
            else if (d != '0')
                droppedNonzero = true;
        }
    };
    take(parts.intBegin, parts.intEnd, true);
    take(parts.fracBegin, parts.fracEnd, false);

    ExtendedBits zero;
    zero.negative = parts.negative;
    if (!seenNonzero)
        return ComposeExtended(zero);

    pointPosition += parts.exponent;
    if (pointPosition > MaxPointPosition)
        Reject(S);
    if (pointPosition < MinPointPosition)
        return ComposeExtended(zero);

    if (droppedNonzero) {
        digits.push_back('1');
    } else {
        while (digits.back() == '0')
            digits.pop_back();
    }
    const std::int64_t exponent10 = pointPosition - static_cast<std::int64_t>(digits.size());
    long double result;
    if (!RoundToExtended(parts.negative, digits, exponent10, result))
        Reject(S);
    return result;
}
