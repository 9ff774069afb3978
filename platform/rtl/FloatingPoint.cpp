#include "FloatingPoint.h"

namespace {
constexpr std::uint16_t TruncationControlWord = 0x0C7F;  // all masked, toward zero

void LoadControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }
void ClearExceptionFlags() { asm volatile("fnclex"); }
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
    ClearExceptionFlags();
    LoadControlWord(ProgramControlWord);
}

TControlWordScope::TControlWordScope(std::uint16_t controlWord) : kept_(CurrentControlWord())
{
    ClearExceptionFlags();
    LoadControlWord(controlWord);
}

TControlWordScope::~TControlWordScope()
{
    ClearExceptionFlags();
    LoadControlWord(kept_);
}

std::int32_t TruncToInt32(long double x)
{
    // An out-of-range value sets the invalid-operation flag; the scope clears it so
    // that no later instruction reports a fault that belongs to this store.
    const TControlWordScope truncating(TruncationControlWord);
    std::int32_t result;
    asm volatile("fistpl %0" : "=m"(result) : "t"(x) : "st");
    return result;
}
