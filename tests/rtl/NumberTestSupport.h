#pragma once
// Helpers shared by the number tests: extended values compared bit for bit and
// printed readably, UTF-16 texts from ASCII.
#include "SysUtils.h"

#include <QMetaType>
#include <QString>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <string>

struct Extended {
    long double value = 0;
};
Q_DECLARE_METATYPE(Extended)

inline bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

inline QString Describe(long double v)
{
    unsigned char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    char text[80];
    unsigned long long significand;
    unsigned short signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    std::snprintf(text, sizeof text, "%.21Lg [%04x:%016llx]", v, signExponent, significand);
    return QString::fromLatin1(text);
}

inline UnicodeString U(const std::string& ascii) { return UnicodeString(ascii.begin(), ascii.end()); }

inline QString Q(const UnicodeString& s) { return QString::fromStdU16String(s); }

#define COMPARE_BITS(actual, expected)                                                                       \
    do {                                                                                                     \
        const long double a_ = (actual), e_ = (expected);                                                    \
        if (!SameBits(a_, e_))                                                                               \
            QFAIL(qPrintable(QStringLiteral("got %1, expected %2").arg(Describe(a_), Describe(e_))));        \
    } while (0)

#include <cstdint>
#include <vector>

// Exact decimal digits of significand * 2^exponent2, by schoolbook arithmetic in
// base 10^9 (independent of the library's own big integers). Returns the digits
// and the power of ten of the last one: value = digits * 10^exponent10.
struct ExactDecimalText {
    std::string digits;
    int exponent10 = 0;
    // "digits" "e" exponent10
    std::string Text() const { return digits + "e" + std::to_string(exponent10); }
};

inline ExactDecimalText ExactDecimal(unsigned __int128 significand, int exponent2)
{
    std::vector<std::uint64_t> limbs;  // little-endian base 10^9
    constexpr std::uint64_t Base = 1'000'000'000;
    while (significand != 0) {
        limbs.push_back(static_cast<std::uint64_t>(significand % Base));
        significand /= Base;
    }
    auto multiply = [&](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t p = limb * factor + carry;
            limb = p % Base;
            carry = p / Base;
        }
        while (carry != 0) {
            limbs.push_back(carry % Base);
            carry /= Base;
        }
    };
    ExactDecimalText result;
    if (exponent2 >= 0) {
        for (int e = exponent2; e > 0; e -= 29)
            multiply(std::uint64_t{1} << (e < 29 ? e : 29));
    } else {
        // m / 2^k = m * 5^k / 10^k
        for (int k = -exponent2; k > 0; k -= 12) {
            std::uint64_t f = 1;
            for (int i = 0; i < (k < 12 ? k : 12); ++i)
                f *= 5;
            multiply(f);
        }
        result.exponent10 = exponent2;
    }
    if (limbs.empty())
        limbs.push_back(0);  // zero: the one digit "0"
    char chunk[16];
    for (std::size_t i = limbs.size(); i-- > 0;) {
        std::snprintf(chunk, sizeof chunk, i + 1 == limbs.size() ? "%llu" : "%09llu",
                      static_cast<unsigned long long>(limbs[i]));
        result.digits += chunk;
    }
    return result;
}

// digits - 1 for a decimal string without leading zeros and above zero.
inline std::string DecrementDigits(std::string digits)
{
    std::size_t i = digits.size();
    while (i-- > 0) {
        if (digits[i] != '0') {
            --digits[i];
            break;
        }
        digits[i] = '9';
    }
    if (digits.size() > 1 && digits[0] == '0')
        digits.erase(0, 1);
    return digits;
}

// The extended value with the given fields.
inline long double MakeExtended(bool negative, unsigned biasedExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(long double)] = {};
    const auto signExponent = static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | biasedExponent);
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}
