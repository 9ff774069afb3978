#include "FloatingPoint.h"

#if !defined(__x86_64__) && !defined(__i386__)
#error "Varnomet computes on the x87 unit: build for x86 or x86-64"
#endif

namespace {
constexpr std::uint16_t ProgramControlWord = 0x037F;    // all masked, 64-bit, nearest
constexpr std::uint16_t TruncationControlWord = 0x0C7F; // all masked, toward zero

void LoadControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }
}

std::uint16_t CurrentControlWord()
{
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

std::uint16_t CurrentExceptionFlags()
{
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=m"(sw));
    return sw & 0x3F;
}

void InitFloatingPoint()
{
    asm volatile("fnclex");
    LoadControlWord(ProgramControlWord);
}

std::int32_t TruncToInt32(long double x)
{
    const std::uint16_t kept = CurrentControlWord();
    LoadControlWord(TruncationControlWord);
    std::int32_t result;
    asm volatile("fistpl %0" : "=m"(result) : "t"(x) : "st");
    LoadControlWord(kept);
    // An out-of-range value leaves the invalid-operation flag set; clear it so no
    // later instruction reports a fault that belongs to this store.
    asm volatile("fnclex");
    return result;
}
