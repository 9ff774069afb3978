/*
 * Unsigned big integer on little-endian 32-bit limbs, with Trim run after each operation that can
 * leave zero limbs at the top, so an empty vector is zero and Compare can order by limb count
 * first. DivideWithSmallQuotient combines ShiftLeft, Compare, Subtract and ShiftRightOne into a
 * bit-by-bit long division.
 */
#include "NumberBigInt.h"

namespace NumberInternals {

NumberBigInt::NumberBigInt(std::uint64_t value)
{
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void NumberBigInt::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

std::size_t NumberBigInt::BitLength() const
{
    if (limbs_.empty())
        return 0;
    // The top limb is nonzero by the invariant, so clz is defined; for example, limbs {5, 1} give
    // 32 + (32 - 31) = 33 bits.
    return (limbs_.size() - 1) * 32 + (32 - static_cast<std::size_t>(__builtin_clz(limbs_.back())));
}

void NumberBigInt::MulSmall(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // At most (2^32 - 1)^2 + (2^32 - 1) = 2^64 - 2^32, so the 64-bit product never overflows.
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void NumberBigInt::AddSmall(std::uint32_t addend)
{
    std::uint64_t carry = addend;
    // The loop ends as soon as the carry is spent; a new limb appears only when the carry passes
    // the top, and an addend of 0 changes nothing.
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs_.size())
            limbs_.push_back(0);
        const std::uint64_t sum = static_cast<std::uint64_t>(limbs_[i]) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

void NumberBigInt::MulPow5(std::uint64_t exponent)
{
    // 5^14 = 6103515625 exceeds 2^32; for example, an exponent of 30 gives two multiplications by
    // 5^13, then one by 5^4 = 625.
    constexpr std::uint32_t Pow5_13 = 1220703125u;  // the largest power of 5 in 32 bits
    for (; exponent >= 13; exponent -= 13)
        MulSmall(Pow5_13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    MulSmall(rest);
}

void NumberBigInt::ShiftLeft(std::size_t bits)
{
    if (limbs_.empty() || bits == 0)
        return;
    const std::size_t whole = bits / 32;
    const unsigned part = static_cast<unsigned>(bits % 32);
    // A shift by the full 32 bits would be undefined, so whole-limb moves are left to the insert
    // below.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0u);
}

void NumberBigInt::ShiftRightOne()
{
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // Each limb takes the lowest bit of the next limb up into its top bit.
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] : 0u;
        limbs_[i] = (limbs_[i] >> 1) | (high << 31);
    }
    Trim();
}

int NumberBigInt::Compare(const NumberBigInt& other) const
{
    // Valid only because neither operand has zero limbs at the top.
    if (limbs_.size() != other.limbs_.size())
        return limbs_.size() < other.limbs_.size() ? -1 : 1;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        if (limbs_[i] != other.limbs_[i])
            return limbs_[i] < other.limbs_[i] ? -1 : 1;
    }
    return 0;
}

void NumberBigInt::Subtract(const NumberBigInt& other)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // The loop runs over this value's limbs only, which covers every limb of other under the
        // precondition this >= other.
        std::int64_t diff = static_cast<std::int64_t>(limbs_[i]) - borrow
                            - (i < other.limbs_.size() ? static_cast<std::int64_t>(other.limbs_[i]) : 0);
        borrow = diff < 0 ? 1 : 0;
        if (diff < 0)
            diff += std::int64_t{1} << 32;
        limbs_[i] = static_cast<std::uint32_t>(diff);
    }
    Trim();
}

SmallQuotient DivideWithSmallQuotient(NumberBigInt& numerator, const NumberBigInt& divisor, int quotientBits)
{
    // Restoring binary division: the quotient has few bits, so one compare and
    // subtract per quotient bit is cheap even for divisors of many thousand bits.
    SmallQuotient result;
    NumberBigInt shifted = divisor;
    // shifted starts at divisor * 2^(quotientBits - 1) and halves each step, fixing one quotient
    // bit from the top; for example, 13 / 3 with 3 bits tests 12 (take, leaving 1), then 6 and 3
    // (skip), giving quotient 100b = 4.
    shifted.ShiftLeft(static_cast<std::size_t>(quotientBits - 1));
    for (int bit = quotientBits - 1; bit >= 0; --bit) {
        result.quotient <<= 1;
        if (numerator.Compare(shifted) >= 0) {
            numerator.Subtract(shifted);
            result.quotient |= 1;
        }
        if (bit > 0)
            shifted.ShiftRightOne();
    }
    // Comparing twice the remainder with the divisor avoids halving an odd divisor; in the example
    // above, 2 against 3 gives -1.
    NumberBigInt twice = numerator;
    twice.ShiftLeft(1);
    result.remainderVersusHalf = twice.Compare(divisor);
    return result;
}

}  // namespace NumberInternals
