// The regional symbols as read from the C library's locale.
#include "FormatSettings.h"
#include "NumberTestSupport.h"
#include "RegionalSymbols.h"

#include <climits>
#include <clocale>

class FormatSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void cLocaleHasFullStopAndNoGrouping()
    {
        // The "C" locale supplies a full stop and an empty grouping. The result should therefore
        // be '.' with a thousands separator of 0, meaning none.
        QVERIFY(std::setlocale(LC_ALL, "C"));
        // These symbols are built before the load. The comparisons pass only if
        // LoadFormatSettingsFromLocale replaces whatever symbols are current, not merely keeps
        // them.
        const RegionalSymbols unlikely(u'x', u'y');
        LoadFormatSettingsFromLocale();
        QCOMPARE(int(FormatSettings.DecimalSeparator), int(u'.'));
        QCOMPARE(int(FormatSettings.ThousandSeparator), 0);
    }

    // The figures of locales that may not be installed here.
    void symbolsFromLocaleFigures_data()
    {
        // Each row gives the three raw lconv strings and the code points expected for the decimal
        // and thousands symbols.
        QTest::addColumn<QByteArray>("decimalPoint");
        QTest::addColumn<QByteArray>("thousandsSep");
        QTest::addColumn<QByteArray>("grouping");
        QTest::addColumn<int>("decimal");
        QTest::addColumn<int>("thousand");

        auto row = [](const char* name, QByteArray decimalPoint, QByteArray thousandsSep, QByteArray grouping,
                      int decimal, int thousand) {
            QTest::newRow(name) << decimalPoint << thousandsSep << grouping << decimal << thousand;
        };
        // A nonempty grouping keeps the separator: "\3\3" means groups of three.
        row("groups of three", ",", ".", "\3\3", u',', u'.');
        // An empty grouping means no grouping in lconv, so the separator becomes 0 even though
        // thousands_sep is a full stop.
        row("grouping empty", ",", ".", "", u',', 0);
        // CHAR_MAX as a group size means no further grouping in lconv. It drops the separator just
        // as an empty grouping does.
        row("grouping CHAR_MAX", ",", ".", QByteArray(1, CHAR_MAX), u',', 0);
        row("no-break space", ",", "\xc2\xa0", "\3", u',', 0xA0);
        row("narrow no-break space", ",", "\xe2\x80\xaf", "\3", u',', 0x202F);
        // An empty thousands_sep gives 0 whatever the grouping says.
        row("thousands separator empty", ",", "", "\3", u',', 0);
        row("Arabic separators", "\xd9\xab", "\xd9\xac", "\3", 0x066B, 0x066C);
        // An empty decimal_point falls back to a full stop.
        row("decimal point empty", "", "", "", u'.', 0);
    }
    void symbolsFromLocaleFigures()
    {
        QFETCH(QByteArray, decimalPoint);
        QFETCH(QByteArray, thousandsSep);
        QFETCH(QByteArray, grouping);
        QFETCH(int, decimal);
        QFETCH(int, thousand);
        QVERIFY(std::setlocale(LC_ALL, "C"));  // the decoding follows the current locale
        // Value-initialisation leaves every other pointer null and every char member zero.
        std::lconv locale{};                   // the other figures play no part
        // The pointers refer into the QByteArrays fetched above, which live until the call
        // returns. data() gives the writable, NUL-terminated buffers that lconv's char* fields
        // take.
        locale.decimal_point = decimalPoint.data();
        locale.thousands_sep = thousandsSep.data();
        locale.grouping = grouping.data();
        // The symbols come from the lconv passed in, not from the process locale, so figures of
        // absent locales can be fed directly.
        const TFormatSettings settings = FormatSettingsFromLocale(locale);
        QCOMPARE(int(settings.DecimalSeparator), decimal);
        QCOMPARE(int(settings.ThousandSeparator), thousand);
    }

    void firstCharacterOfLocaleString_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        // Both locales run the same rows; a locale that setlocale cannot select skips its rows
        // instead of failing them.
        for (const char* locale : {"C", "C.UTF-8"}) {
            const QByteArray l(locale);
            QTest::newRow(QByteArray(l + " empty").constData()) << l << QByteArray("") << 0;
            QTest::newRow(QByteArray(l + " comma").constData()) << l << QByteArray(",") << int(u',');
            QTest::newRow(QByteArray(l + " space").constData()) << l << QByteArray(" ") << int(u' ');
            QTest::newRow(QByteArray(l + " two bytes").constData()) << l << QByteArray("\xc2\xa0") << 0xA0;
            QTest::newRow(QByteArray(l + " three bytes").constData())
                << l << QByteArray("\xe2\x80\xaf") << 0x202F;
            // Only the leading character is read, so the ".x" that follows does not change the
            // result.
            QTest::newRow(QByteArray(l + " first of several").constData())
                << l << QByteArray("\xe2\x80\xaf.x") << 0x202F;
        }
    }
    void firstCharacterOfLocaleString()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        if (!std::setlocale(LC_ALL, locale.constData()))
            QSKIP("locale not installed");
        const int got = FirstLocaleCharacter(text.constData());
        // "C" is reset before QCOMPARE, since a failing QCOMPARE returns at once and would leave
        // the tested locale set for the following tests.
        std::setlocale(LC_ALL, "C");
        QCOMPARE(got, expected);
    }
};

QTEST_APPLESS_MAIN(FormatSettingsTest)
#include "tst_formatsettings.moc"
