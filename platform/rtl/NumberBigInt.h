#pragma once
// A small unsigned big integer for the exact number conversions: just the
// operations that turning decimal digits into a binary significand (and back)
// needs. Little-endian 32-bit limbs, no leading zero limbs.
#include <cstddef>
#include <cstdint>
#include <vector>

// The number conversions' own parts, not for the program's other code.
namespace NumberInternals {

class NumberBigInt {
public:
    NumberBigInt() = default;
    explicit NumberBigInt(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    std::size_t BitLength() const;

    void MulSmall(std::uint32_t factor);
    void AddSmall(std::uint32_t addend);
    void MulPow5(std::uint64_t exponent);
    void ShiftLeft(std::size_t bits);
    void ShiftRightOne();

    // -1, 0 or 1 as *this is below, equal to or above other.
    int Compare(const NumberBigInt& other) const;
    // *this -= other; requires *this >= other.
    void Subtract(const NumberBigInt& other);

private:
    void Trim();
    std::vector<std::uint32_t> limbs_;
};

// Quotient of a division whose quotient is known to be small.
struct SmallQuotient {
    unsigned __int128 quotient = 0;
    int remainderVersusHalf = 0;  // -1, 0, 1: remainder below, at or above divisor / 2
};

// floor(numerator / divisor) for numerator < divisor * 2^quotientBits
// (quotientBits <= 127), with where the remainder lies against half the divisor.
// The numerator is consumed.
SmallQuotient DivideWithSmallQuotient(NumberBigInt& numerator, const NumberBigInt& divisor, int quotientBits);

}  // namespace NumberInternals
