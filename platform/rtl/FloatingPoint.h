#pragma once
// The x87 unit as the program uses it: every computation in the 80-bit extended
// format, rounding to nearest, with every floating-point exception masked.
#include <cstdint>

// Every number the program computes or converts is an x87 extended value.
static_assert(__LDBL_MANT_DIG__ == 64 && sizeof(long double) >= 10,
              "Varnomet needs long double to be the x87 80-bit extended format "
              "(64-bit significand): build with g++ or clang for x86-64");

// All exceptions masked, 64-bit significand, rounding to nearest.
inline constexpr std::uint16_t ProgramControlWord = 0x037F;

// Loads the program's control word and clears the exception flags. Called once at
// start-up.
void InitFloatingPoint();

// The x87 control word now in force.
std::uint16_t CurrentControlWord();

// The x87 exception flags now set (status word bits 0 to 5).
std::uint16_t CurrentExceptionFlags();

// Runs a stretch of code under a control word of its own. The exception flags are
// cleared on the way in and on the way out (also by exception), with non-waiting
// instructions only, so a flag left pending by the caller is dropped instead of
// trapping here, and none raised here reaches the caller; then the caller's
// control word is loaded again.
class TControlWordScope {
public:
    explicit TControlWordScope(std::uint16_t controlWord);
    ~TControlWordScope();
    TControlWordScope(const TControlWordScope&) = delete;
    TControlWordScope& operator=(const TControlWordScope&) = delete;

private:
    std::uint16_t kept_;
};

// Truncates x toward zero to a signed 32-bit integer, directly from the extended
// value. Outside the 32-bit range the result is -2147483648 (the unit's integer
// indefinite). Restores the control word and leaves no exception flag set.
std::int32_t TruncToInt32(long double x);
