// Text to number: what is accepted, what is rejected and with which message, the
// exact rounding at the hard places, and the floating-point state left behind.
#include "FloatingPoint.h"
#include "FormatSettings.h"
#include "MessageTexts.h"
#include "NumberTestSupport.h"
#include "NumberText.h"
#include "RegionalSymbols.h"

#include <QElapsedTimer>

#include <cfenv>
#include <cfloat>
#include <optional>

namespace {

// Writes the x87 control word straight from memory, so the test can install any precision,
// rounding and mask combination before a conversion.
void LoadControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }
// Uses fnstsw, the no-wait form, so the status word can be read even while an unmasked exception
// is pending.
std::uint16_t StatusWord()
{
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=m"(sw));
    return sw;
}
// Sets x87 exception flags directly in the environment, without raising them.
void SetExceptionFlags(std::uint16_t flags)
{
    // Mirrors the 28-byte protected-mode layout that fnstenv stores: control, status and tag words
    // each padded to 32 bits, then four words of instruction and operand pointers.
    struct {
        std::uint32_t control, status, tag, rest[4];
    } env;
    // fnstenv also masks every exception after storing. fldenv below reloads the saved control
    // word, so the caller's masks come back together with the added flags.
    asm volatile("fnstenv %0" : "=m"(env));
    env.status |= flags;
    asm volatile("fldenv %0" : : "m"(env));
}

}  // namespace

// Qt Test case for StrToFloat. Each private slot is a test, and each *_data slot supplies the
// table rows for the slot of the same name.
class NumberTextTest : public QObject {
    Q_OBJECT

    std::optional<RegionalSymbols> symbols_;

private slots:
    // Built before and destroyed after every test function, so each test starts from the same
    // symbols, with ',' as the decimal separator as the accepted rows show.
    void init() { symbols_.emplace(u',', u' '); }
    void cleanup() { symbols_.reset(); }

    void accepted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Extended>("expected");
        // The text doubles as the row name. The expected value is wrapped in Extended so the
        // comparison is on long double bits.
        auto row = [](const char* text, long double v) {
            QTest::newRow(text) << QString::fromUtf8(text) << Extended{v};
        };
        row("0", 0.0L);
        // The sign survives on zero, and COMPARE_BITS tells -0 from +0.
        row("-0", -0.0L);
        row("+0", 0.0L);
        row("-0,000e7", -0.0L);
        // A lone separator with no digits on either side reads as zero, while ',,' and ',e' are
        // rejected.
        row(",", 0.0L);
        row("-,", -0.0L);
        row(",e5", 0.0L);
        row(" ,E-3  ", 0.0L);
        // Only plain spaces are trimmed around the number; tabs, newlines and no-break spaces are
        // rejected.
        row("   12   ", 12.0L);
        row("+1,5", 1.5L);
        row("-1,5", -1.5L);
        row("1,", 1.0L);
        row(",5", 0.5L);
        row("1e3", 1000.0L);
        row("1E+3", 1000.0L);
        row("1e-3", 0.001L);
        // Leading zeros in the exponent are skipped, so a 30-digit exponent field still means 3.
        row("1e0000000000000000000000000003", 1000.0L);
        row("00012,3400", 12.34L);
        row("0,1", 0.1L);
        // Seventeen significant digits that round to 3 in double must stay below 3 in extended.
        row("2,9999999999999999", 2.9999999999999999L);
        // 1e400 overflows double but fits in extended, so it is accepted.
        row("1e400", 1e400L);
        row("-1e400", -1e400L);
        row("123456789012345678901234567890", 123456789012345678901234567890.0L);
        row("18446744073709551615", 18446744073709551615.0L);
        row("1,18973149535723176502e4932", LDBL_MAX);
        row("-1,18973149535723176502e4932", -LDBL_MAX);
        row("3,36210314311209350626e-4932", LDBL_MIN);
        row("3,64519953188247460253e-4951", LDBL_TRUE_MIN);
        row("-3,64519953188247460253e-4951", -LDBL_TRUE_MIN);
        row("1e-4950", 1e-4950L);
        row("1,83e-4951", LDBL_TRUE_MIN);  // just above half the smallest denormal
        row("1,82e-4951", 0.0L);           // just below it
        row("-1,82e-4951", -0.0L);
        // Huge negative exponents underflow to zero of the right sign instead of failing, while
        // huge positive ones are rejected.
        row("1e-99999999999999", 0.0L);
        row("-1e-99999999999999", -0.0L);
        row("1e-999999999999999999999999999999", 0.0L);
        // A zero significand gives zero whatever the exponent, so this exponent is no overflow.
        row("0e999999999999999999999999", 0.0L);
    }
    void accepted()
    {
        QFETCH(QString, text);
        QFETCH(Extended, expected);
        COMPARE_BITS(StrToFloat(text.toStdU16String()), expected.value);
    }

    void sixteenNinesStayBelowThree()
    {
        const long double v = StrToFloat(u"2,9999999999999999");
        QVERIFY(v < 3.0L);
        // Narrowing to double rounds to 3, so the extended result must carry more precision than a
        // double.
        QCOMPARE(static_cast<double>(v), 3.0);
    }

    void rejected_data()
    {
        QTest::addColumn<QString>("text");
        // Each text must raise EConvertError. The list covers blank input, bare signs, named and
        // hex values, the wrong separator, grouping, broken exponents, stray whitespace, non-ASCII
        // digits and values past LDBL_MAX.
        const char16_t* texts[] = {
            u"",
            u" ",
            u"   ",
            u"+",
            u"-",
            u" - ",
            u"abc",
            u"1a",
            u"a1",
            u"inf",
            u"-inf",
            u"INF",
            u"nan",
            u"NaN",
            u"infinity",
            u"0x10",
            u"0x1p3",
            u"1.5",
            u"1 000",
            u"1 000,5",
            u"1\u00a0000",
            u"1,,5",
            u"1,5,",
            u",,",
            u"1,5,6",
            u"1e",
            u"1e+",
            u"1E-",
            u"e5",
            u"E",
            u",e",
            u"1 e5",
            u"1e 5",
            u"- 1",
            u"+-1",
            u"--1",
            u"1-",
            u"1+",
            u"\t1",
            u"1\n",
            u"\u00a01",
            u"1\u00a0",
            u"\u0661",
            u"\uff11",
            u"1e5,5",
            u"1e,5",
            u"1e5e5",
            u"1d5",
            u"1,2e4932",
            u"1e4933",
            u"-1e5000",
            u"1e999999999999999999",
            u"-1e999999999999999999999",
        };
        for (const char16_t* t : texts)
            QTest::newRow(QString::fromStdU16String(t).toUtf8().constData()) << QString::fromStdU16String(t);
        QTest::newRow("embedded NUL") << QString::fromStdU16String(UnicodeString(u"1\0", 2));
        QTest::newRow("lone surrogate") << QString::fromStdU16String(UnicodeString(1, char16_t(0xD800)));
        // 1 followed by 5000 zeros is 10^5000, beyond LDBL_MAX, so it fails just as 1e5000 does.
        QTest::newRow("5000 digits") << (QStringLiteral("1") + QString(5000, QLatin1Char('0')));
    }
    void rejected()
    {
        QFETCH(QString, text);
        const UnicodeString s = text.toStdU16String();
        try {
            const long double v = StrToFloat(s);
            // Reaching this line means the text was accepted; the message shows the value for
            // diagnosis.
            QFAIL(qPrintable(QStringLiteral("accepted as %1").arg(Describe(v))));
        } catch (const EConvertError& e) {
            // Every rejection, overflow included, gives the same not-a-number message built from
            // the original text.
            QCOMPARE(Q(e.Message), MessageTexts::NotANumber(text));
            // The error box isolates the quoted text by this run: it must be the text.
            QVERIFY(e.Quoted.has_value());
            // The run must start at offset 1 and cover exactly the input, embedded NUL and lone
            // surrogate included.
            QCOMPARE(e.Quoted->Start, std::size_t{1});
            QCOMPARE(Q(e.Message.substr(e.Quoted->Start, e.Quoted->Length)), Q(s));
        }
    }

    void otherDecimalSymbols()
    {
        // Changing the separator makes the comma invalid; a non-ASCII separator works the same
        // way.
        FormatSettings.DecimalSeparator = u'.';
        COMPARE_BITS(StrToFloat(u"1.5"), 1.5L);
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(u"1,5"));
        FormatSettings.DecimalSeparator = u'\u066b';  // Arabic decimal separator
        // -2٫25e1 is -22.5.
        COMPARE_BITS(StrToFloat(u"-2\u066b25e1"), -22.5L);
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(u"2.25"));
    }

    void largestValueBoundary()
    {
        // LDBL_MAX + half an ulp is a tie; LDBL_MAX's significand is odd, so the
        // tie goes up and out of range. A hair below it stays at LDBL_MAX.
        const ExactDecimalText half = ExactDecimal((static_cast<unsigned __int128>(1) << 65) - 1, 16383 - 64);
        // (2^65-1)·2^16319 equals (2^65-2)·2^16319 + 2^16319, which is LDBL_MAX plus half its ulp
        // of 2^16320.
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(U(half.Text())));
        // The digits lowered by one, followed by 9999 with the exponent four lower, give d·10^e -
        // 10^(e-4), a hair under the tie.
        const std::string below =
            DecrementDigits(half.digits) + "9999e" + std::to_string(half.exponent10 - 4);
        COMPARE_BITS(StrToFloat(U(below)), LDBL_MAX);
    }

    // Halfway cases whose deciding digit lies far beyond the digits kept in full.
    void tiesDecidedFarOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Extended>("expected");
        // (2^64+1)·2^-64 is 1 + 2^-64. The ulp at 1 is 2^-63 with a 64-bit significand, so this is
        // the exact midpoint.
        const ExactDecimalText belowOne = ExactDecimal((static_cast<unsigned __int128>(1) << 64) + 1, -64);
        // 1 + 2^-64: exactly between 1 and the next value up; 1 is even
        QTest::newRow("1 + half ulp") << QString::fromStdString(belowOne.Text()) << Extended{1.0L};
        const std::string far(30000, '0');
        const ExactDecimalText tie1 = belowOne;
        // Adding 10^(exponent10-30001) after 30000 zeros lifts the tie by a tiny amount, which
        // must break it upward to 1 + 2^-63.
        QTest::newRow("1 + half ulp + 10^-30000")
            << QString::fromStdString(tie1.digits + far + "1e" + std::to_string(tie1.exponent10 - 30001))
            << Extended{1.0L + 0x1p-63L};
        const ExactDecimalText tiny = ExactDecimal(1, -16446);  // half the smallest denormal
        // 2^-16446 is half of 2^-16445, the smallest denormal. Its exact decimal runs past 11000
        // digits, and the tie goes to even, which is zero.
        QVERIFY(tiny.digits.size() > 11000);
        QTest::newRow("half smallest denormal") << QString::fromStdString(tiny.Text()) << Extended{0.0L};
        QTest::newRow("-half smallest denormal")
            << QStringLiteral("-") + QString::fromStdString(tiny.Text()) << Extended{-0.0L};
        QTest::newRow("half smallest denormal + far 1")
            << QString::fromStdString(tiny.digits + far + "1e" + std::to_string(tiny.exponent10 - 30001))
            << Extended{LDBL_TRUE_MIN};
        // The digits lowered by one and padded with 30000 nines land 10^(exponent10-30000) below
        // the tie, so the value must round to zero.
        QTest::newRow("half smallest denormal - far 1")
            << QString::fromStdString(DecrementDigits(tiny.digits) + std::string(30000, '9') + "e"
                                      + std::to_string(tiny.exponent10 - 30000))
            << Extended{0.0L};
        const ExactDecimalText threeHalves = ExactDecimal(3, -16446);  // between 1 and 2 denormal ulps
        // 3·2^-16446 lies midway between one and two denormal ulps, and the tie goes to the even
        // count, two.
        QTest::newRow("1.5 smallest denormals")
            << QString::fromStdString(threeHalves.Text()) << Extended{2 * LDBL_TRUE_MIN};
        // Zeros before the first significant digit do not count toward the kept digits.
        QTest::newRow("5000 leading zeros")
            << (QStringLiteral("0,") + QString(5000, QLatin1Char('0')) + QStringLiteral("1e5000"))
            << Extended{0.1L};
    }
    void tiesDecidedFarOut()
    {
        QFETCH(QString, text);
        QFETCH(Extended, expected);
        COMPARE_BITS(StrToFloat(text.toStdU16String()), expected.value);
    }

    void megabyteOfDigitsIsQuick()
    {
        QElapsedTimer timer;
        timer.start();
        // A million ones after "0," give 1/9. With e-999989 they give about 1.11e10, which is
        // 10^11/9. Alone they are about 1.1e999999, past LDBL_MAX.
        const UnicodeString ones(1'000'000, u'1');
        COMPARE_BITS(StrToFloat(u"0," + ones), 1.0L / 9.0L);
        COMPARE_BITS(StrToFloat(ones + u"e-999989"), 1e11L / 9.0L);
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(ones));
        // A million leading zeros must neither count toward the kept digits nor shift the
        // exponent, leaving exactly 0.1.
        COMPARE_BITS(StrToFloat(u"0," + UnicodeString(1'000'000, u'0') + u"1e1000000"), 0.1L);
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(ones + u"x"));
        // All five conversions must finish within three seconds, so the parsing cost must grow
        // about linearly with the input.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    }

    // The caller's control word comes back, and no exception flag is left set, even
    // one that was pending and unmasked when the conversion started.
    void floatingPointStateIsRestored_data()
    {
        QTest::addColumn<int>("controlWord");
        QTest::addColumn<QString>("text");
        // Each control word is crossed with texts that convert exactly, become denormal, exceed
        // the double range, are inexact, overflow or are rejected.
        for (int cw : {0x037F, 0x1332, 0x0C7F}) {
            for (const char* t : {"1", "1e-4940", "1e4000", "0,1", "1e5000", "abc"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(cw, 4, 16, QLatin1Char('0')).arg(t)))
                    << cw << QString::fromLatin1(t);
            }
        }
    }
    void floatingPointStateIsRestored()
    {
        QFETCH(int, controlWord);
        QFETCH(QString, text);
        const UnicodeString s = text.toStdU16String();
        // The test saves the caller's word here and reloads it at the end, so later tests do not
        // run under a test word.
        const std::uint16_t before = CurrentControlWord();
        std::feclearexcept(FE_ALL_EXCEPT);
        LoadControlWord(static_cast<std::uint16_t>(controlWord));
        // Flags are placed in the environment rather than raised. With unmasked ones pending, the
        // next waiting x87 instruction would trap unless the conversion clears them first.
        SetExceptionFlags(0x3F);  // every flag, some of them unmasked
        bool threw = false;
        try {
            (void)StrToFloat(s);
        } catch (const EConvertError&) {
            threw = true;
        }
        const std::uint16_t after = CurrentControlWord();
        const std::uint16_t status = StatusWord();
        // Pending flags are cleared before the saved word is reloaded, so reloading cannot set off
        // a deferred exception.
        asm volatile("fnclex");
        LoadControlWord(before);
        // bit 6 is reserved and always reads back as set
        QCOMPARE(after | 0x40, controlWord | 0x40);
        QCOMPARE(status & 0xBF, 0);  // exception flags and the error summary bit
        // Only "abc" and the overflowing 1e5000 may throw.
        QCOMPARE(threw, text == QLatin1String("abc") || text == QLatin1String("1e5000"));
        // fetestexcept gives the C library's view of the flags, and it must be empty too.
        QCOMPARE(std::fetestexcept(FE_ALL_EXCEPT), 0);
    }
};

// Runs without an application object, since the test needs no event loop or widgets.
QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
