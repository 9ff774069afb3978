// Number output: the program's one form, FloatToStrF(value, ffNumber, 8, 2).
#include "FormatSettings.h"
#include "NumberOutput.h"
#include "NumberTestSupport.h"
#include "RegionalSymbols.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// Every check goes through this single form; otherFormsAreRefused shows that other arguments
// throw.
UnicodeString Out(long double v) { return FloatToStrF(v, TFloatFormat::ffNumber, 8, 2); }

// The way the click handler forms Pp: P x A, then x B, in extended; stored as a double.
double Points(double p, float a, double b)
{
    // volatile forces each product to be stored as a long double before use. Each step is rounded
    // to extended precision on its own, and only the final cast rounds to double.
    volatile long double pa = static_cast<long double>(p) * a;
    volatile long double pab = pa * b;
    return static_cast<double>(pab);
}

}  // namespace

class NumberOutputTest : public QObject {
    Q_OBJECT

    std::optional<RegionalSymbols> symbols_;

private slots:
    // Each test function starts with a RegionalSymbols built from a comma and a full stop.
    // groupingSymbols then writes FormatSettings directly for its row.
    void init() { symbols_.emplace(u',', u'.'); }
    void cleanup() { symbols_.reset(); }

    // Comma as decimal symbol and a full stop as grouping symbol throughout.
    void formats_data()
    {
        QTest::addColumn<Extended>("value");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, long double v, const char* text) {
            QTest::newRow(name) << Extended{v} << QString::fromUtf8(text);
        };
        row("140", 140, "140,00");
        row("290", 290, "290,00");
        row("1500", 1500, "1.500,00");
        row("-15", -15, "-15,00");
        // 1.125 is exact in binary, so this is a true tie. It rounds away from zero to 1,13, not
        // to the even 1,12.
        row("1.125 half away", 1.125L, "1,13");
        row("-1.125 half away", -1.125L, "-1,13");
        row("0.125", 0.125L, "0,13");
        row("double 1000.005", 1000.005, "1.000,01");
        row("double 3.915", 3.915, "3,92");
        // These rows give exact binary values of doubles: those below a half cent round down and
        // those above round up. Only the exact value decides, not its short decimal spelling.
        row("just below double 3.915", 3.914999999999999591437926937942393124103546142578125, "3,91");
        row("double 0.495 below", 0.49499999999999999555910790149937383830547332763671875, "0,49");
        row("double 0.495 above", 0.495000000000000051070259132757200859487056732177734375, "0,50");
        row("double 0.005", 0.005000000000000000104083408558608425664715468883514404296875, "0,01");
        row("double below 0.005", 0.00499999999999999923672167057020487845875322818756103515625, "0,00");
        // The 18-digit step: the first rounds to ...500000000000000000 at 18 digits.
        row("18 digits up to 0.005", 0.0049999999999999999996L, "0,01");
        // This value is 0.005 - 10^-19, so rounding at 18 digits leaves it below the half cent and
        // it rounds down.
        row("18 digits stay below 0.005", 0.00499999999999999990L, "0,00");
        row("18 digits up to 1.005", 1.00499999999999999996L, "1,01");
        row("18 digits stay below 1.005", 1.00499999999999999L, "1,00");
        row("zero", 0.0L, "0,00");
        // Values that show as zero lose their sign, while -0.005 rounds away to -0,01 and keeps
        // it.
        row("negative zero", -0.0L, "0,00");
        row("negative rounding to zero", -0.004L, "0,00");
        row("negative half cent", -0.005L, "-0,01");
        row("tiny", 1e-300L, "0,00");
        row("smallest denormal", LDBL_TRUE_MIN, "0,00");
        row("-smallest denormal", -LDBL_TRUE_MIN, "0,00");
        // At most 8 significant digits: fewer decimals from 10^6 on.
        row("7 integer digits", 1234567.25L, "1.234.567,30");
        row("-7 integer digits", -1234567.25L, "-1.234.567,30");
        row("6 integer digits", 123456.785L, "123.456,79");
        // Eight integer digits leave no decimals. The tie rounds away to 12345679, and both
        // decimals are written as zeros.
        row("8 integer digits", 12345678.5L, "12.345.679,00");
        row("8 integer digits below half", 12345678.49L, "12.345.678,00");
        row("largest fixed", 99999999.4L, "99.999.999,00");
        // From 10^8 on, after rounding: the exponent form.
        row("99999999.5 rounds to 1E08", 99999999.5L, "1E08");
        row("99999999.995", 99999999.995L, "1E08");
        row("1e8", 1e8L, "1E08");
        row("1.5e8", 1.5e8L, "1,5E08");
        row("-1.5e8", -1.5e8L, "-1,5E08");
        // The mantissa keeps eight significant digits, and the ninth digit, 9, rounds it up.
        row("123456789", 123456789.0L, "1,2345679E08");
        row("123456785 half away", 123456785.0L, "1,2345679E08");
        row("1e10", 1e10L, "1E10");
        row("1e400", 1e400L, "1E400");
        row("largest", LDBL_MAX, "1,1897315E4932");
        row("-largest", -LDBL_MAX, "-1,1897315E4932");
        row("largest double", DBL_MAX, "1,7976931E308");
        // Infinities keep their sign, but a NaN prints as NAN whatever its sign bit.
        row("INF", INFINITY, "INF");
        row("-INF", -INFINITY, "-INF");
        row("NAN", NAN, "NAN");
        row("-NAN", -NAN, "NAN");
    }
    void formats()
    {
        QFETCH(Extended, value);
        QFETCH(QString, expected);
        QCOMPARE(Q(Out(value.value)), expected);
    }

    // Pp as the click handler stores it, and the sum kept in extended precision.
    void pointsAndSum()
    {
        // 17.18 × 0.75 is 12.885 in decimal. The stored double still shows 12,88, so it lies below
        // the half cent.
        const double pp1 = Points(20.49, 1.0f, 1.0);
        const double pp2 = Points(17.18, 0.75f, 1.0);
        QCOMPARE(Q(Out(pp1)), QStringLiteral("20,49"));
        QCOMPARE(Q(Out(pp2)), QStringLiteral("12,88"));
        // Adding the two doubles in extended precision gives 33,37.
        const long double sum = static_cast<long double>(pp1) + pp2;
        QCOMPARE(Q(Out(sum)), QStringLiteral("33,37"));
        QCOMPARE(Q(Out(static_cast<double>(sum))), QStringLiteral("33,38"));  // what a double sum would show
        QCOMPARE(Q(Out(Points(2.9, 1.5f, 0.9))), QStringLiteral("3,92"));
        QCOMPARE(Q(Out(Points(0.44, 1.25f, 0.9))), QStringLiteral("0,49"));
        QCOMPARE(Q(Out(Points(0.01, 0.75f, 0.66666666666666662965923251249478198587894439697265625))),
                 QStringLiteral("0,01"));
        QCOMPARE(Q(Out(Points(100000000, 1.5f, 1.0))), QStringLiteral("1,5E08"));
    }

    void groupingSymbols_data()
    {
        QTest::addColumn<int>("decimalSymbol");
        QTest::addColumn<int>("groupSymbol");
        QTest::addColumn<Extended>("value");
        QTest::addColumn<QString>("expected");
        // A ThousandSeparator of 0 turns grouping off, even with eight integer digits.
        QTest::newRow("none") << int(u'.') << 0 << Extended{12345678} << QStringLiteral("12345678.00");
        QTest::newRow("none, 1500") << int(u',') << 0 << Extended{1500} << QStringLiteral("1500,00");
        QTest::newRow("comma") << int(u'.') << int(u',') << Extended{-1234567.5L}
                               << QStringLiteral("-1,234,567.50");
        QTest::newRow("space") << int(u',') << int(u' ') << Extended{1500} << QStringLiteral("1 500,00");
        QTest::newRow("no-break space")
            << int(u',') << 0xA0 << Extended{1500} << QStringLiteral("1\u00a0500,00");
        QTest::newRow("narrow no-break space")
            << int(u',') << 0x202F << Extended{12345678} << QStringLiteral("12\u202f345\u202f678,00");
        // Grouping applies to the rounded integer part: 999.999 carries to 1000, which then gets a
        // group.
        QTest::newRow("three digits, no group")
            << int(u',') << int(u' ') << Extended{999.999L} << QStringLiteral("1 000,00");
        // The exponent form is never grouped and uses whatever decimal symbol is set.
        QTest::newRow("exponent form ungrouped")
            << int(u'\u066b') << int(u' ') << Extended{1.5e8L} << QStringLiteral("1\u066b5E08");
    }
    void groupingSymbols()
    {
        QFETCH(int, decimalSymbol);
        QFETCH(int, groupSymbol);
        QFETCH(Extended, value);
        QFETCH(QString, expected);
        FormatSettings.DecimalSeparator = static_cast<char16_t>(decimalSymbol);
        FormatSettings.ThousandSeparator = static_cast<char16_t>(groupSymbol);
        QCOMPARE(Q(Out(value.value)), expected);
    }

    void otherFormsAreRefused()
    {
        // Only precision 8 with 2 digits is accepted; precision 15 or 0 digits throws Exception.
        QVERIFY_THROWS_EXCEPTION(Exception, FloatToStrF(1, TFloatFormat::ffNumber, 15, 2));
        QVERIFY_THROWS_EXCEPTION(Exception, FloatToStrF(1, TFloatFormat::ffNumber, 8, 0));
    }

    // The output uses no floating-point instruction: flags and control word stay.
    void leavesFloatingPointStateAlone()
    {
        // All flags are cleared first, so any flag seen later was raised by Out. No value may
        // leave one set.
        std::feclearexcept(FE_ALL_EXCEPT);
        for (long double v : {1.0L, LDBL_TRUE_MIN, LDBL_MAX, (long double)NAN, 1e-4940L, 0.005L}) {
            (void)Out(v);
            QCOMPARE(std::fetestexcept(FE_ALL_EXCEPT), 0);
        }
        // A flag raised beforehand must survive a call unchanged, with nothing added to it.
        std::feraiseexcept(FE_INEXACT);
        (void)Out(1.5L);
        QCOMPARE(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
        // The flags are cleared so later tests start from a clean state.
        std::feclearexcept(FE_ALL_EXCEPT);
    }
};

QTEST_APPLESS_MAIN(NumberOutputTest)
#include "tst_numberoutput.moc"
