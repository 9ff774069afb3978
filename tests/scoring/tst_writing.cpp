// The Pp boxes and the sum box, with a comma as decimal symbol and a no-break space
// as grouping symbol.
#include "FloatingPoint.h"
#include "ScoringTestSupport.h"

#include <QtTest>

#include <optional>

using namespace ScoringTest;

namespace {

constexpr char16_t Grouping = u'\u00A0';

// Fills rows from "k m Koszt P Pc" strings (read order).
void FillRows(FakeScoringWindow& window, const QStringList& rows)
{
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList e = rows[r - 1].split(' ');
        window.SetRow(r, e[0], e[1], e[2], e[3], e[4]);
    }
}

QStringList PpTexts(const FakeScoringWindow& window, int n)
{
    QStringList texts;
    for (int r = 1; r <= n; ++r)
        texts << window.Box(6 * r - 1);
    return texts;
}

}  // namespace

class WritingTest : public QObject {
    Q_OBJECT

    std::optional<RegionalSymbols> symbols_;

private slots:
    void initTestCase()
    {
        InitFloatingPoint();
        symbols_.emplace(u',', Grouping);
    }
    void cleanupTestCase() { symbols_.reset(); }

    void texts_data()
    {
        QTest::addColumn<QStringList>("rows");  // "k m Koszt P Pc" per row
        QTest::addColumn<QStringList>("pp");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QStringList>("messages");

        const QString row140 = "2 5 1500 140 140";
        const QString grouped1500 = QString("1") + QChar(Grouping) + "500,00";
        QTest::newRow("one row") << QStringList{row140} << QStringList{"140,00"} << "140,00" << QStringList{};
        QTest::newRow("two rows") << QStringList{row140, "1 1 0 100 100"} << QStringList{"140,00", "150,00"}
                                  << "290,00" << QStringList{};
        QTest::newRow("grouped sum") << QStringList(5, "1 1 0 200 1") << QStringList(5, "300,00")
                                     << grouped1500 << QStringList{};
        QTest::newRow("1.125 half away from zero")
            << QStringList{"3 4 100 1 10"} << QStringList{"1,13"} << "1,13" << QStringList{};
        // 17,18 x 0.75 lies just below 12.885; the extended sum just below 33.375,
        // which a sum rounded to double would reach.
        QTest::newRow("extended sum") << QStringList{"1 1 400 20,49 10", "1 1 700 17,18 10"}
                                      << QStringList{"20,49", "12,88"} << "33,37" << QStringList{};
        // Row 1 first: the two large Pp cancel before 1,5 is added. From the last row
        // up, 1,5 is lost against -1,5E20 even in extended precision and the sum is 0.
        QTest::newRow("sum from row 1 down")
            << QStringList{"1 1 0 1e20 1", "1 1 0 -1e20 1", "1 1 0 1 1"}
            << QStringList{"1,5E20", "-1,5E20", "1,50"} << "1,50" << QStringList{PointsWarning};
        QTest::newRow("negative Pp") << QStringList{row140, "1 1 0 -10 1"} << QStringList{"140,00", "-15,00"}
                                     << "125,00" << QStringList{};
        QTest::newRow("exponent form") << QStringList{"1 1 0 100000000 1"} << QStringList{"1,5E08"}
                                       << "1,5E08" << QStringList{PointsWarning};
        QTest::newRow("infinities") << QStringList{"1 1 1500 1e400 100", "1 1 1500 -1e400 100"}
                                    << QStringList{"INF", "-INF"} << "NAN" << QStringList{PointsWarning};
        QTest::newRow("infinity times factor 0")
            << QStringList{"1 1 0 1e400 0", "1 1 0 100 100"} << QStringList{"NAN", "150,00"} << "NAN"
            << QStringList{PointsWarning};
        QTest::newRow("0 / 0 on the first click")
            << QStringList{"1 1 0 0 0"} << QStringList{"0,00"} << "0,00" << QStringList{};
        QTest::newRow("Pc 0") << QStringList{"1 1 1500 100 0"} << QStringList{"75,00"} << "75,00"
                              << QStringList{};
    }

    void texts()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, pp);
        QFETCH(QString, sum);
        QFETCH(QStringList, messages);

        const int n = static_cast<int>(rows.size());
        FakeScoringWindow window;
        FillRows(window, rows);
        TPublicationScoring scoring;
        Click(scoring, window, n);
        QCOMPARE(window.messages, messages);
        QCOMPARE(window.writes, WriteOrder(n));
        QCOMPARE(PpTexts(window, n), pp);
        QCOMPARE(window.Box(32), sum);
    }

    // After count 4, a click with count 2 rewrites rows 1 and 2 and the sum only.
    void lowerCountKeepsHiddenTexts()
    {
        FakeScoringWindow window;
        FillRows(window, QStringList(4, "1 1 0 100 100"));
        TPublicationScoring scoring;
        Click(scoring, window, 4);
        QCOMPARE(window.Box(32), QString("600,00"));

        FillRows(window, {"2 5 1500 140 140", "2 5 1500 140 140", "1 1 1500 1 1", "1 1 1500 1 1"});
        Click(scoring, window, 2);
        QCOMPARE(PpTexts(window, 4), (QStringList{"140,00", "140,00", "150,00", "150,00"}));
        QCOMPARE(window.Box(32), QString("280,00"));
    }

    // An unreadable Pc on row 2: the results are written all the same, row 2's from
    // the Pc of the click before.
    void catchAllStillWrites()
    {
        FakeScoringWindow window;
        FillRows(window, {"2 5 1500 140 140", "1 1 0 100 100"});
        TPublicationScoring scoring;
        Click(scoring, window, 2);
        window.ClearLogs();

        FillRows(window, {"2 5 1500 140 140", "1 1 1500 100 abc"});
        Click(scoring, window, 2);
        QCOMPARE(window.messages, QStringList{CatchAll});
        QCOMPARE(PpTexts(window, 2), (QStringList{"140,00", "125,00"}));  // 1500 / 100: cost factor 1.25
        QCOMPARE(window.Box(32), QString("265,00"));
    }

    // A failed write leaves the click: the boxes before it show the new texts, the
    // failing one and the later ones (the sum box included) their old texts.
    void writeFailureLeavesLaterBoxes()
    {
        FakeScoringWindow window;
        FillRows(window, QStringList(4, "1 1 0 100 100"));
        TPublicationScoring scoring;
        Click(scoring, window, 4);
        window.ClearLogs();

        FillRows(window, QStringList(4, "2 5 1500 140 140"));
        window.failingWriteBox = 17;
        bool left = false;
        try {
            Click(scoring, window, 4);
        } catch (const Exception& e) {
            left = true;
            QCOMPARE(QString::fromStdU16String(e.Message), QString("the box cannot be written"));
        }
        QVERIFY(left);
        QCOMPARE(window.writes, (std::vector<int>{5, 11, 17}));
        QCOMPARE(PpTexts(window, 4), (QStringList{"140,00", "140,00", "150,00", "150,00"}));
        QCOMPARE(window.Box(32), QString("600,00"));
        for (int r = 1; r <= 4; ++r)
            CHECK_DOUBLE(scoring.Row(r).Pp, 140.0);  // the whole computation was done
    }
};

QTEST_APPLESS_MAIN(WritingTest)
#include "tst_writing.moc"
