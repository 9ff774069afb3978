#pragma once
// The fixed numbers of the points computation and of the points warning, each kept
// in the format in which the program stores it. None is computed at run time; all
// are widened exactly to extended precision where they are used.
#include <bit>
#include <cstdint>

namespace ScoringConstants {

// Cost bands on the cost per point (zloty per ministry point).
inline constexpr float CostBound30 = 30.0f;
inline constexpr float CostBound60 = 60.0f;

// Cost factors. The factor 1 is loaded as an exact one where it is stored.
inline constexpr float CostFactorFree = 1.5f;   // the publication cost nothing
inline constexpr float CostFactorLow = 1.25f;   // up to 30 per point
inline constexpr float CostFactorHigh = 0.75f;  // above 60 per point

// Share bands on the author share; 0.75 doubles as the cost factor above.
inline constexpr float ShareBound025 = 0.25f;
inline constexpr float ShareBound050 = 0.5f;
inline constexpr float ShareBound075 = 0.75f;

// Share factors below 1, the doubles nearest 0.9, 0.8 and two thirds.
inline constexpr double ShareFactor090 = 0.9;
inline constexpr double ShareFactor080 = 0.8;
inline constexpr double ShareFactorTwoThirds = 0.6666666666666666;

// Row 1's P above this draws the points warning.
inline constexpr float PointsLimit = 200.0f;

static_assert(std::bit_cast<std::uint32_t>(CostBound30) == 0x41F00000u);
static_assert(std::bit_cast<std::uint32_t>(CostBound60) == 0x42700000u);
static_assert(std::bit_cast<std::uint32_t>(CostFactorFree) == 0x3FC00000u);
static_assert(std::bit_cast<std::uint32_t>(CostFactorLow) == 0x3FA00000u);
static_assert(std::bit_cast<std::uint32_t>(CostFactorHigh) == 0x3F400000u);
static_assert(std::bit_cast<std::uint32_t>(ShareBound025) == 0x3E800000u);
static_assert(std::bit_cast<std::uint32_t>(ShareBound050) == 0x3F000000u);
static_assert(std::bit_cast<std::uint32_t>(ShareBound075) == 0x3F400000u);
static_assert(std::bit_cast<std::uint64_t>(ShareFactor090) == 0x3FECCCCCCCCCCCCDull);
static_assert(std::bit_cast<std::uint64_t>(ShareFactor080) == 0x3FE999999999999Aull);
static_assert(std::bit_cast<std::uint64_t>(ShareFactorTwoThirds) == 0x3FE5555555555555ull);
static_assert(std::bit_cast<std::uint32_t>(PointsLimit) == 0x43480000u);

}  // namespace ScoringConstants
