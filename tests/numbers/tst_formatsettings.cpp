// The regional symbols as read from the C library's locale.
#include "FormatSettings.h"
#include "NumberTestSupport.h"

#include <clocale>

class FormatSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void cLocaleHasFullStopAndNoGrouping()
    {
        // The "C" locale has a full stop as decimal point and an empty grouping, so the loader
        // must give '.' and 0, where 0 means no thousands separator. A null result from setlocale
        // fails the test at once.
        QVERIFY(std::setlocale(LC_ALL, "C"));
        // Both fields start as 'x' and 'y', so the comparisons pass only if
        // LoadFormatSettingsFromLocale overwrote them.
        FormatSettings.DecimalSeparator = u'x';
        FormatSettings.ThousandSeparator = u'y';
        LoadFormatSettingsFromLocale();
        QCOMPARE(int(FormatSettings.DecimalSeparator), int(u'.'));
        QCOMPARE(int(FormatSettings.ThousandSeparator), 0);
    }

    void firstCharacterOfLocaleString_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        // Every row runs under both locales. The multi-byte rows expect the same code point in
        // plain "C" as in "C.UTF-8".
        for (const char* locale : {"C", "C.UTF-8"}) {
            const QByteArray l(locale);
            QTest::newRow(QByteArray(l + " empty").constData()) << l << QByteArray("") << 0;
            QTest::newRow(QByteArray(l + " comma").constData()) << l << QByteArray(",") << int(u',');
            QTest::newRow(QByteArray(l + " space").constData()) << l << QByteArray(" ") << int(u' ');
            QTest::newRow(QByteArray(l + " two bytes").constData()) << l << QByteArray("\xc2\xa0") << 0xA0;
            QTest::newRow(QByteArray(l + " three bytes").constData()) << l << QByteArray("\xe2\x80\xaf") << 0x202F;
            // Only the first character counts: the ".x" after it is ignored.
            QTest::newRow(QByteArray(l + " first of several").constData()) << l << QByteArray("\xe2\x80\xaf.x") << 0x202F;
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
        // "C" is restored before comparing because QCOMPARE returns on failure and would leave the
        // other locale in force for later tests.
        std::setlocale(LC_ALL, "C");
        QCOMPARE(got, expected);
    }
};

QTEST_APPLESS_MAIN(FormatSettingsTest)
#include "tst_formatsettings.moc"
