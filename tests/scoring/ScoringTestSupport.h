#pragma once
// Helpers shared by the scoring tests: exact comparison of
// doubles, the row fields in read order, and clicks.
#include "FakeScoringWindow.h"
#include "MessageTexts.h"
#include "RegionalSymbols.h"
#include "Scoring.h"

#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ScoringTest {

using MessageTexts::CatchAll;
using MessageTexts::KWarning;
using MessageTexts::PointsWarning;

// The double that a decimal text (C notation, "inf", "nan" allowed) names.
inline double Decimal(const QString& text) { return std::strtod(text.toLatin1().constData(), nullptr); }

// Same double, bit for bit (so -0 differs from +0); any NaN matches a NaN.
inline bool SameDouble(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    return std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
}

inline QString Describe(const char* what, double actual, double expected)
{
    return QString::asprintf("%s: got %.17g (0x%016llx), expected %.17g (0x%016llx)", what, actual,
                             static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(actual)), expected,
                             static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(expected)));
}

// The five entry fields of a row in read order (k, m, Koszt, P, Pc) and their boxes.
inline constexpr double TRowState::*ReadFields[] = {&TRowState::k, &TRowState::m, &TRowState::Koszt,
                                                    &TRowState::P, &TRowState::Pc};
inline constexpr int ReadBoxOffsets[] = {1, 2, 3, 4, 6};
inline int ReadBox(int r, int field) { return 6 * (r - 1) + ReadBoxOffsets[field]; }

// Every box that a click with count n reads, in order.
inline std::vector<int> ReadOrder(int n)
{
    std::vector<int> order;
    for (int r = 1; r <= n; ++r)
        for (int f = 0; f < 5; ++f)
            order.push_back(ReadBox(r, f));
    return order;
}

// Every box that a completed click with count n writes, in order.
inline std::vector<int> WriteOrder(int n)
{
    std::vector<int> order;
    for (int r = 1; r <= n; ++r)
        order.push_back(6 * r - 1);
    order.push_back(32);
    return order;
}

inline void Click(TPublicationScoring& scoring, TScoringWindow& window, int n)
{
    scoring.SetPublicationCount(n);
    scoring.Calculate(window);
}

}  // namespace ScoringTest

// Fails the test unless the double is the expected one bit for bit (NaN: any NaN).
#define CHECK_DOUBLE(actual, expected)                                                                       \
    QVERIFY2(ScoringTest::SameDouble((actual), (expected)),                                                  \
             qPrintable(ScoringTest::Describe(#actual, (actual), (expected))))
