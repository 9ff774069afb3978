#include "NumberOutput.h"

#include "FormatSettings.h"
#include "NumberDigits.h"
#include "NumberExtendedBits.h"

#include <cstdint>
#include <string>

using namespace NumberInternals;

namespace {

constexpr int MaxSignificant = 8;
constexpr int Decimals = 2;

std::uint64_t Pow10(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

void AppendAscii(UnicodeString& out, const std::string& text)
{
    for (char c : text)
        out.push_back(static_cast<char16_t>(c));
}

// Integer digits grouped by threes from the right.
void AppendGrouped(UnicodeString& out, const std::string& digits, char16_t groupSymbol)
{
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (groupSymbol != 0 && i != 0 && (digits.size() - i) % 3 == 0)
            out.push_back(groupSymbol);
        out.push_back(static_cast<char16_t>(digits[i]));
    }
}

}  // namespace

UnicodeString FloatToStrF(long double Value, TFloatFormat Format, int Precision, int Digits)
{
    if (Format != TFloatFormat::ffNumber || Precision != MaxSignificant || Digits != Decimals)
        throw Exception(u"FloatToStrF: only the number format with precision 8 and 2 digits is supported");

    const ExtendedBits bits = DecomposeExtended(Value);
    if (bits.biasedExponent == 0x7FFF) {
        if (bits.significand == std::uint64_t{1} << 63)
            return bits.negative ? u"-INF" : u"INF";
        return u"NAN";
    }

    // 18 digits to nearest first, then half away from zero at the coarser of the
    // second decimal and the eighth significant digit.
    const DecimalDigits18 d = RoundTo18Digits(Value);
    std::uint64_t kept = 0;  // the rounded value is kept * 10^lastPosition
    int lastPosition = -Decimals;
    if (d.digits != 0) {
        lastPosition = d.exponent - (MaxSignificant - 1);
        if (lastPosition < -Decimals)
            lastPosition = -Decimals;
        const int dropped = lastPosition - d.exponent + 17;  // >= 10
        if (dropped <= 18) {
            const std::uint64_t unit = Pow10(dropped);
            kept = d.digits / unit;
            if ((d.digits % unit) * 2 >= unit)
                ++kept;
        }
        // else below a twentieth of the last kept unit: rounds to zero
    }

    const UnicodeString decimalSymbol(1, FormatSettings.DecimalSeparator);
    UnicodeString out;
    if (kept == 0) {
        out = u"0" + decimalSymbol + u"00";
        return out;
    }
    if (d.negative)
        out.push_back(u'-');

    std::string keptDigits = std::to_string(kept);
    const int topPosition = static_cast<int>(keptDigits.size()) - 1 + lastPosition;
    if (topPosition >= MaxSignificant) {
        // Exponent form, d[.ddddddd]Exx: it starts at 10^8, so the exponent is
        // never negative.
        while (keptDigits.size() > 1 && keptDigits.back() == '0')
            keptDigits.pop_back();
        out.push_back(static_cast<char16_t>(keptDigits[0]));
        if (keptDigits.size() > 1) {
            out += decimalSymbol;
            AppendAscii(out, keptDigits.substr(1));
        }
        out.push_back(u'E');
        if (topPosition < 10)
            out.push_back(u'0');
        AppendAscii(out, std::to_string(topPosition));
        return out;
    }

    // Fixed form: lastPosition is -2, -1 or 0 here.
    const std::uint64_t unit = Pow10(-lastPosition);
    AppendGrouped(out, std::to_string(kept / unit), FormatSettings.ThousandSeparator);
    out += decimalSymbol;
    const std::uint64_t fraction = kept % unit;  // -lastPosition digits
    for (std::uint64_t place = unit / 10; place != 0; place /= 10)
        out.push_back(static_cast<char16_t>(u'0' + fraction / place % 10));
    for (int i = 0; i < Decimals + lastPosition; ++i)
        out.push_back(u'0');
    return out;
}
