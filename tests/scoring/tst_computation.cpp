// The cost and share bands, kept factors, zero divisors and the rounding of Pp, seen
// in the row state after a click (decimal symbol '.').
#include "FloatingPoint.h"
#include "ScoringTestSupport.h"

#include <QtTest>

#include <optional>

#include <cstring>
#include <limits>

using namespace ScoringTest;

namespace {

// Row 1's entries, in read order (k, m, Koszt, P, Pc) as in every test helper.
void SetRow1(FakeScoringWindow& window, const QStringList& entries)
{
    window.SetRow(1, entries[0], entries[1], entries[2], entries[3], entries[4]);
}

}  // namespace

class ComputationTest : public QObject {
    Q_OBJECT

    std::optional<RegionalSymbols> symbols_;

private slots:
    void initTestCase()
    {
        InitFloatingPoint();  // the program's control word, as at start-up
        symbols_.emplace(u'.', 0);
    }
    void cleanupTestCase() { symbols_.reset(); }

    // Row 1's results after a click, some after an earlier click: a factor that no
    // band gives this time is the one of the row's last match.
    void bandsAndKeptFactors_data()
    {
        QTest::addColumn<QStringList>("before");    // k, m, Koszt, P, Pc of an earlier click; empty: none
        QTest::addColumn<QStringList>("entries");   // k, m, Koszt, P, Pc
        QTest::addColumn<QStringList>("expected");  // t, A, u, B, Pp

        const QStringList shareOf08 = {"2", "5", "1500", "140", "140"};  // A 1.25, B 0.8
        const QStringList shareOf09 = {"3", "4", "1500", "100", "100"};  // A 1.25, B 0.9
        const QStringList low = {"1", "1", "1500", "100", "100"};        // A 1.25, B 1
        const QStringList middle = {"1", "1", "4000", "100", "100"};     // A 1, B 1
        const QStringList free = {"1", "1", "0", "100", "100"};          // A 1.5, B 1

        auto row = [](const char* name, QStringList entries, QStringList expected) {
            QTest::newRow(name) << QStringList{} << entries << expected;
        };
        auto after = [](const char* name, QStringList before, QStringList entries, QStringList expected) {
            QTest::newRow(name) << before << entries << expected;
        };
        row("t 10.7, u 0.4", {"2", "5", "1500", "140", "140"},
            {"10.714285714285714", "1.25", "0.4", "0.8", "140"});
        row("t 0", {"1", "1", "0", "100", "100"}, {"0", "1.5", "1", "1", "150"});
        row("t 30 is low", {"1", "1", "3000", "100", "100"}, {"30", "1.25", "1", "1", "125"});
        row("t 30.01", {"1", "1", "3001", "100", "100"}, {"30.01", "1", "1", "1", "100"});
        row("t 60 is middle", {"1", "1", "6000", "100", "100"}, {"60", "1", "1", "1", "100"});
        row("t 60.01", {"1", "1", "6001", "100", "100"}, {"60.01", "0.75", "1", "1", "75"});
        row("u 0.25", {"1", "4", "1500", "100", "100"},
            {"15", "1.25", "0.25", "0.6666666666666666", "83.33333333333333"});
        row("u 0.5", {"2", "4", "1500", "100", "100"}, {"15", "1.25", "0.5", "0.8", "100"});
        row("u 0.75", {"3", "4", "1500", "100", "100"}, {"15", "1.25", "0.75", "0.9", "112.5"});
        row("u 1", {"4", "4", "1500", "100", "100"}, {"15", "1.25", "1", "1", "125"});
        row("t 90, u 1/3", {"1", "3", "9000", "100", "100"},
            {"90", "0.75", "0.3333333333333333", "0.8", "60"});
        row("t 37.5, u 2/3", {"2", "3", "1500", "70", "40"},
            {"37.5", "1", "0.6666666666666666", "0.9", "63"});
        row("fractional P", {"1", "1", "0", "200.5", "100"}, {"0", "1.5", "1", "1", "300.75"});
        row("negative k and m", {"-1", "-4", "1500", "100", "100"},
            {"15", "1.25", "0.25", "0.6666666666666666", "83.33333333333333"});
        row("negative Koszt and Pc", {"1", "1", "-1500", "100", "-100"}, {"15", "1.25", "1", "1", "125"});
        row("t -0 is free", {"1", "1", "0", "100", "-20"}, {"-0", "1.5", "1", "1", "150"});
        row("negative P", {"1", "1", "1500", "-100", "100"}, {"15", "1.25", "1", "1", "-125"});
        row("Koszt below the smallest double", {"1", "1", "1e-400", "100", "10"},
            {"0", "1.5", "1", "1", "150"});

        // Exact quotients just off a bound whose doubles are the bound.
        row("u rounds to 0.75", {"480.78480238631556", "641.046403181754", "1500", "100", "100"},
            {"15", "1.25", "0.75", "0.9", "112.5"});
        row("t rounds to 30", {"1", "1", "8181.902162183499", "100", "272.7300720727833"},
            {"30", "1.25", "1", "1", "125"});
        row("t rounds to 60", {"1", "1", "15613.53163032362", "100", "260.2255271720603"},
            {"60", "1", "1", "1", "100"});

        // Quotients rounded first to 64 bits, then to double: both differ in the last
        // bit from a division made directly in double.
        row("quotients rounded twice", {"1", "2731", "9", "100", "3535"},
            {"0.0025459688826025458", "1.25", "0.00036616623947272064", "0.6666666666666666",
             "83.33333333333333"});

        // Factors kept from the earlier click, zero divisors, overflow.
        row("u 1.25, never matched", {"5", "4", "1500", "100", "100"}, {"15", "1.25", "1.25", "0", "0"});
        after("u 1.25 keeps 0.8", shareOf08, {"5", "4", "1500", "100", "100"},
              {"15", "1.25", "1.25", "0.8", "100"});
        after("u 0 keeps 0.9", shareOf09, {"0", "4", "1500", "100", "100"},
              {"15", "1.25", "0", "0.9", "112.5"});
        row("u -0.25, never matched", {"-1", "4", "1500", "100", "100"}, {"15", "1.25", "-0.25", "0", "0"});
        after("t -10 keeps 1.25", low, {"1", "1", "-100", "100", "10"}, {"-10", "1.25", "1", "1", "125"});
        after("Pc 0, Koszt > 0", free, {"1", "1", "1500", "100", "0"}, {"inf", "0.75", "1", "1", "75"});
        after("Pc 0, Koszt < 0 keeps 1", middle, {"1", "1", "-1500", "100", "0"},
              {"-inf", "1", "1", "1", "100"});
        after("Pc -0, Koszt > 0 keeps 1.25", low, {"1", "1", "100", "100", "-0"},
              {"-inf", "1.25", "1", "1", "125"});
        after("0 / 0 keeps 1.25", low, {"1", "1", "0", "100", "0"}, {"nan", "1.25", "1", "1", "125"});
        after("m 0, k > 0 keeps 1", low, {"2", "0", "1500", "100", "100"}, {"15", "1.25", "inf", "1", "125"});
        after("m 0, k < 0 keeps 0.9", shareOf09, {"-2", "0", "1500", "100", "100"},
              {"15", "1.25", "-inf", "0.9", "112.5"});
        after("0 / 0 keeps 0.8", shareOf08, {"0", "0", "1500", "100", "100"},
              {"15", "1.25", "nan", "0.8", "100"});
        row("the form's first texts", {"1", "1", "0", "0", "0"}, {"nan", "0", "1", "1", "0"});
        row("P beyond a double", {"1", "1", "1500", "1e400", "100"}, {"15", "1.25", "1", "1", "inf"});
        row("P beyond a double, factor 0", {"1", "1", "0", "1e400", "0"}, {"nan", "0", "1", "1", "nan"});
    }

    void bandsAndKeptFactors()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);

        FakeScoringWindow window;
        TPublicationScoring scoring;
        if (!before.isEmpty()) {
            SetRow1(window, before);
            Click(scoring, window, 1);
        }
        SetRow1(window, entries);
        Click(scoring, window, 1);

        const TRowState& row = scoring.Row(1);
        CHECK_DOUBLE(row.CostPerPoint, Decimal(expected[0]));
        CHECK_DOUBLE(row.CostFactor, Decimal(expected[1]));
        CHECK_DOUBLE(row.AuthorShare, Decimal(expected[2]));
        CHECK_DOUBLE(row.ShareFactor, Decimal(expected[3]));
        CHECK_DOUBLE(row.Pp, Decimal(expected[4]));
    }

    // Pp is (P x A) x B in extended, rounded once to double: rounding P x A to
    // double first gives another double, and another text, for these entries.
    void ppRounding_data()
    {
        QTest::addColumn<QStringList>("entries");  // k, m, Koszt, P, Pc (decimal comma)
        QTest::addColumn<QString>("pp");
        QTest::addColumn<QString>("text");

        QTest::newRow("2,9 x 1.5 x 0.9") << QStringList{"3", "4", "0", "2,9", "100"}
                                         << "3.91500000000000003552713678800500929355621337890625"
                                         << "3,92";
        QTest::newRow("0,44 x 1.25 x 0.9") << QStringList{"3", "4", "100", "0,44", "10"}
                                           << "0.49499999999999999555910790149937383830547332763671875"
                                           << "0,49";
        QTest::newRow("0,01 x 0.75 x 2/3") << QStringList{"1", "4", "7000", "0,01", "100"}
                                           << "0.005000000000000000104083408558608425664715468883514404296875"
                                           << "0,01";
    }

    void ppRounding()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, pp);
        QFETCH(QString, text);

        RegionalSymbols comma(u',', 0);
        FakeScoringWindow window;
        SetRow1(window, entries);
        TPublicationScoring scoring;
        Click(scoring, window, 1);

        CHECK_DOUBLE(scoring.Row(1).Pp, Decimal(pp));
        QCOMPARE(window.Box(5), text);
        QCOMPARE(window.Box(32), text);
    }

    // Each row is computed on its own fields alone; rows above the count are left be.
    void rowsAreIndependentOfTheCount()
    {
        FakeScoringWindow window;
        TPublicationScoring scoring;
        window.SetRow(1, "1", "1", "0", "100", "100");
        window.SetRow(2, "1", "1", "0", "100", "100");
        window.SetRow(3, "1", "1", "0", "100", "100");
        window.SetRow(4, "2", "5", "1500", "140", "140");  // B 0.8
        window.SetRow(5, "3", "4", "9000", "100", "100");  // A 0.75, B 0.9
        Click(scoring, window, 5);
        const TRowState row4 = scoring.Row(4);
        const TRowState row5 = scoring.Row(5);

        window.SetRow(1, "2", "5", "1500", "140", "140");
        window.SetRow(2, "1", "1", "0", "100", "100");
        window.SetRow(3, "1", "1", "3000", "100", "100");
        window.SetRow(4, "9", "9", "9", "9", "9");
        Click(scoring, window, 3);
        CHECK_DOUBLE(scoring.Row(1).Pp, 140.0);
        CHECK_DOUBLE(scoring.Row(2).Pp, 150.0);
        CHECK_DOUBLE(scoring.Row(3).Pp, 125.0);
        for (int r : {4, 5}) {
            const TRowState& kept = r == 4 ? row4 : row5;
            QVERIFY(std::memcmp(&scoring.Row(r), &kept, sizeof(TRowState)) == 0);
        }

        // Back to five: row 4's share now lies outside its bands and keeps 0.8.
        window.SetRow(4, "5", "4", "1500", "100", "100");
        Click(scoring, window, 5);
        CHECK_DOUBLE(scoring.Row(4).AuthorShare, 1.25);
        CHECK_DOUBLE(scoring.Row(4).ShareFactor, 0.8);
        CHECK_DOUBLE(scoring.Row(4).Pp, 100.0);
    }

    // Zero divisors and overflow give IEEE values under the masked control word:
    // no message, and the control word is as the click found it.
    void faultsGiveValuesWithoutMessages()
    {
        FakeScoringWindow window;
        TPublicationScoring scoring;
        window.SetRow(1, "1", "1", "0", "0", "0");
        window.SetRow(2, "1", "1", "1500", "1e400", "0");
        window.SetRow(3, "2", "0", "1e400", "100", "1e-400");
        const std::uint16_t controlWord = CurrentControlWord();
        Click(scoring, window, 3);
        QCOMPARE(window.messages, QStringList{});
        QCOMPARE(window.writes, WriteOrder(3));
        QCOMPARE(CurrentControlWord(), controlWord);
        CHECK_DOUBLE(scoring.Row(2).Pp, std::numeric_limits<double>::infinity());
        CHECK_DOUBLE(scoring.Row(3).CostPerPoint, std::numeric_limits<double>::infinity());
    }
};

QTEST_APPLESS_MAIN(ComputationTest)
#include "tst_computation.moc"
