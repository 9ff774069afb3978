// Truncation of the count straight from the extended value, and the state of the
// floating-point unit that it leaves.
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "FloatingPoint.h"

Q_DECLARE_METATYPE(long double)

class FloatingPointTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitFloatingPoint(); }

    void programControlWordMasksEverything()
    {
        // Bit 6 always reads back set; the rest: all masked, 64-bit, to nearest.
        QCOMPARE(CurrentControlWord() & ~0x0040, 0x033F);
        QCOMPARE(CurrentExceptionFlags(), 0);
    }

    void truncation_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<int>("expected");
        constexpr int lowest = INT32_MIN;
        QTest::newRow("2.7") << 2.7L << 2;
        QTest::newRow("-1.5") << -1.5L << -1;
        QTest::newRow("-0.7") << -0.7L << 0;
        QTest::newRow("5.99") << 5.99L << 5;
        // Below 3 only in extended precision: as a double it would be 3.
        QTest::newRow("3 - 2^-62") << std::ldexp(1.0L, 2) - 1.0L - std::ldexp(1.0L, -62) << 2;
        QTest::newRow("largest") << 2147483647.75L << 2147483647;
        QTest::newRow("lowest") << -2147483648.75L << lowest;
        QTest::newRow("2^31") << 2147483648.0L << lowest;
        QTest::newRow("-2^31 - 1") << -2147483649.0L << lowest;
        QTest::newRow("1e10") << 1e10L << lowest;
        QTest::newRow("-1e10") << -1e10L << lowest;
        QTest::newRow("largest extended") << LDBL_MAX << lowest;
    }

    void truncation()
    {
        QFETCH(long double, value);
        QFETCH(int, expected);
        const std::uint16_t before = CurrentControlWord();
        QCOMPARE(TruncToInt32(value), expected);
        QCOMPARE(CurrentControlWord(), before);
        QCOMPARE(CurrentExceptionFlags(), 0);
    }
};

QTEST_GUILESS_MAIN(FloatingPointTest)
#include "tst_floatingpoint.moc"
