#pragma once
// The bit layout of the x87 80-bit extended format, read and written without any
// floating-point instruction (so without touching the unit's flags).
#include <cstdint>
#include <cstring>

#include "FloatingPoint.h"  // the check that long double is this format

// The number conversions' own parts, not for the program's other code.
namespace NumberInternals {

struct ExtendedBits {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 15 bits; 0 for zero and denormals, 0x7FFF for INF/NAN
    std::uint64_t significand = 0;     // 64 bits with the explicit integer bit (bit 63)
};

constexpr int ExtendedExponentBias = 16383;
constexpr int ExtendedMaxBiasedExponent = 0x7FFE;
// Weight of the lowest significand bit of a denormal: 2^(1 - 16383 - 63).
constexpr int ExtendedMinLsbExponent = 1 - ExtendedExponentBias - 63;

inline ExtendedBits DecomposeExtended(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    ExtendedBits bits;
    std::uint16_t signAndExponent;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    bits.negative = (signAndExponent & 0x8000) != 0;
    bits.biasedExponent = signAndExponent & 0x7FFF;
    return bits;
}

inline long double ComposeExtended(const ExtendedBits& bits)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>((bits.negative ? 0x8000 : 0) | (bits.biasedExponent & 0x7FFF));
    std::memcpy(bytes, &bits.significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace NumberInternals
