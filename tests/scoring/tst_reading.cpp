// The frame of the click, the reading order, the entry warnings and the catch-all
// (decimal symbol '.').
#include "FloatingPoint.h"
#include "ScoringTestSupport.h"

#include <QtTest>

#include <optional>

#include <cstring>
#include <limits>

using namespace ScoringTest;

namespace {

// Two sets of plausible entries (k < m, P below the limit, no zero divisor) that
// differ in every field, so that the row state shows which click stored a field.
void FillEarlier(FakeScoringWindow& window)
{
    for (int r = 1; r <= 5; ++r)
        window.SetRow(r, "1", QString::number(2 + r), QString::number(100 * r), QString::number(10 + r),
                      QString::number(5 + r));
}
void FillNew(FakeScoringWindow& window)
{
    for (int r = 1; r <= 5; ++r)
        window.SetRow(r, "2", QString::number(3 + r), QString::number(150 * r), QString::number(20 + r),
                      QString::number(7 + r));
}

// The row state after an earlier count-5 click with FillEarlier's entries.
TPublicationScoring EarlierClick(FakeScoringWindow& window)
{
    TPublicationScoring scoring;
    FillEarlier(window);
    Click(scoring, window, 5);
    window.ClearLogs();
    return scoring;
}

// Checks that the first `fresh` fields in read order hold the numbers of the
// window's boxes (this click) and the rest of rows 1 to n what `earlier` held.
void CheckReadFields(const TPublicationScoring& scoring, const TPublicationScoring& earlier,
                     const FakeScoringWindow& window, int n, int fresh)
{
    int index = 0;
    for (int r = 1; r <= 5; ++r) {
        for (int f = 0; f < 5; ++f, ++index) {
            const double actual = scoring.Row(r).*ReadFields[f];
            const double expected = r <= n && index < fresh ? Decimal(window.Box(ReadBox(r, f)))
                                                            : earlier.Row(r).*ReadFields[f];
            const QByteArray what = QStringLiteral("row %1 field %2").arg(r).arg(f).toLatin1();
            QVERIFY2(SameDouble(actual, expected), qPrintable(Describe(what.constData(), actual, expected)));
        }
    }
}

bool SameRow(const TRowState& a, const TRowState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

class ReadingTest : public QObject {
    Q_OBJECT

    std::optional<RegionalSymbols> symbols_;

private slots:
    void initTestCase()
    {
        InitFloatingPoint();
        symbols_.emplace(u'.', 0);
    }
    void cleanupTestCase() { symbols_.reset(); }

    void countOutsideOneToFive_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("6") << 6;
        QTest::newRow("lowest") << std::numeric_limits<std::int32_t>::min();
        QTest::newRow("highest") << std::numeric_limits<std::int32_t>::max();
    }

    void countOutsideOneToFive()
    {
        QFETCH(int, count);
        FakeScoringWindow window;
        TPublicationScoring scoring = EarlierClick(window);
        const TPublicationScoring before = scoring;
        const auto boxes = window.boxes;
        FillNew(window);
        window.SetBox(1, "letters");

        Click(scoring, window, count);
        QVERIFY(window.reads.empty());
        QVERIFY(window.writes.empty());
        QVERIFY(window.messages.isEmpty());
        for (int r = 1; r <= 5; ++r)
            QVERIFY(SameRow(scoring.Row(r), before.Row(r)));
        QCOMPARE(scoring.PublicationCount(), count);
    }

    void freshInstanceDoesNothing()
    {
        FakeScoringWindow window;
        FillNew(window);
        TPublicationScoring scoring;  // count 0 at start
        scoring.Calculate(window);
        QVERIFY(window.reads.empty());
        QVERIFY(window.writes.empty());
        QVERIFY(window.messages.isEmpty());
        QVERIFY(SameRow(scoring.Row(1), TRowState{}));
    }

    // k, m, Koszt, P, Pc of rows 1 to n, by box number; no other box is touched,
    // whatever it holds.
    void readOrder_data()
    {
        QTest::addColumn<int>("count");
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("count %d", n) << n;
    }

    void readOrder()
    {
        QFETCH(int, count);
        FakeScoringWindow window;
        FillNew(window);
        for (int box : {5, 11, 17, 23, 29, 31, 32})
            window.SetBox(box, "no number");
        for (int box = 6 * count + 1; box <= 30; ++box)
            window.SetBox(box, "hidden");
        TPublicationScoring scoring;
        const TPublicationScoring before = scoring;

        Click(scoring, window, count);
        QCOMPARE(window.reads, ReadOrder(count));
        QVERIFY(window.messages.isEmpty());
        QCOMPARE(window.writes, WriteOrder(count));
        CheckReadFields(scoring, before, window, count, 5 * count);
        for (int r = count + 1; r <= 5; ++r)
            QVERIFY(SameRow(scoring.Row(r), before.Row(r)));
    }

    // A failure at any read stops the reading there: the fields before it hold this
    // click's values, the failing one and all after it the earlier ones; one message;
    // results written all the same.
    void failureAtEachRead_data()
    {
        QTest::addColumn<int>("position");  // 0 = row 1's k ... 24 = row 5's Pc
        QTest::addColumn<QString>("how");
        for (int p = 0; p < 25; ++p)
            for (const char* how : {"letters", "empty", "comma", "read throws", "read throws non-Exception"})
                QTest::addRow("read %d, %s", p, how) << p << QString::fromLatin1(how);
    }

    void failureAtEachRead()
    {
        QFETCH(int, position);
        QFETCH(QString, how);
        FakeScoringWindow window;
        TPublicationScoring scoring = EarlierClick(window);
        const TPublicationScoring earlier = scoring;
        FillNew(window);

        const int box = ReadOrder(5)[static_cast<std::size_t>(position)];
        if (how == "letters")
            window.SetBox(box, "abc");
        else if (how == "empty")
            window.SetBox(box, "");
        else if (how == "comma")
            window.SetBox(box, "1,5");  // the wrong decimal symbol
        else {
            window.failingReadBox = box;
            window.readFailure = how == "read throws" ? FakeScoringWindow::ReadFailure::RtlException
                                                      : FakeScoringWindow::ReadFailure::ForeignObject;
        }

        Click(scoring, window, 5);
        const std::vector<int> order = ReadOrder(5);
        QCOMPARE(window.reads, std::vector<int>(order.begin(), order.begin() + position + 1));
        QCOMPARE(window.messages, QStringList{CatchAll});
        QCOMPARE(window.writes, WriteOrder(5));
        CheckReadFields(scoring, earlier, window, 5, position);
    }

    void failureInPLeavesPcUnread()
    {
        FakeScoringWindow window;
        TPublicationScoring scoring = EarlierClick(window);
        FillNew(window);
        window.SetBox(16, "x");  // row 3's P
        Click(scoring, window, 3);
        QCOMPARE(window.reads.back(), 16);
        QVERIFY(std::find(window.reads.begin(), window.reads.end(), 18) == window.reads.end());
        CHECK_DOUBLE(scoring.Row(3).Pc, 8.0);  // the earlier click's Pc of row 3
    }

    // Each case starts from an earlier count-5 click with plausible numbers.
    void warningsAndCatchAll_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("boxes");  // "box=text" over the new plausible entries
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("fresh");  // fields read successfully on this click

        auto row = [](const char* name, int n, QStringList boxes, QStringList messages, int fresh) {
            QTest::newRow(name) << n << boxes << messages << fresh;
        };
        row("k > m", 1, {"1=3", "2=2", "4=100"}, {KWarning}, 5);
        row("k = m", 1, {"1=2", "2=2"}, {}, 5);
        row("k > m in rows 1 and 2, not in 3", 3, {"1=5", "2=4", "7=5", "8=4", "13=3", "14=4"}, {}, 15);
        row("k > m in every row", 3, {"1=5", "2=4", "7=5", "8=4", "13=5", "14=4"}, {KWarning}, 15);
        row("k > m in all but the last of five", 5,
            {"1=9", "2=1", "7=9", "8=1", "13=9", "14=1", "19=9", "20=1"}, {}, 25);
        row("k > m in the last row only", 3, {"13=5", "14=4"}, {}, 15);
        row("P1 = 200", 1, {"4=200"}, {}, 5);
        row("P1 = 200.5", 1, {"4=200.5"}, {PointsWarning}, 5);
        row("P1 beyond a double", 1, {"4=1e400"}, {PointsWarning}, 5);
        row("P2 = 500", 2, {"4=10", "10=500"}, {}, 10);
        row("both warnings", 2, {"1=5", "2=4", "7=5", "8=4", "4=250"}, {KWarning, PointsWarning}, 10);
        row("row 2's m letters", 3, {"8=abc"}, {CatchAll}, 6);
        row("row 1's Pc empty", 2, {"6="}, {CatchAll}, 4);
        row("bad row 1 m and row 3 k", 3, {"2=x", "13=y"}, {CatchAll}, 1);
        row("bad text in a hidden row", 2, {"13=abc", "30="}, {}, 10);
        row("k > m read, then P letters", 2, {"1=5", "2=4", "7=5", "8=4", "10=abc"}, {CatchAll}, 8);
        row("P1 > 200 read, then a failure", 2, {"4=300", "9=abc"}, {CatchAll}, 7);
    }

    void warningsAndCatchAll()
    {
        QFETCH(int, count);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, messages);
        QFETCH(int, fresh);

        FakeScoringWindow window;
        TPublicationScoring scoring = EarlierClick(window);
        const TPublicationScoring earlier = scoring;
        FillNew(window);
        for (const QString& entry : boxes) {
            const auto parts = entry.split('=');
            window.SetBox(parts[0].toInt(), parts[1]);
        }

        Click(scoring, window, count);
        QCOMPARE(window.messages, messages);
        QCOMPARE(window.writes, WriteOrder(count));
        const bool failed = fresh < 5 * count;
        QCOMPARE(window.reads.size(), static_cast<std::size_t>(fresh + (failed ? 1 : 0)));
        CheckReadFields(scoring, earlier, window, count, fresh);
        for (int r = count + 1; r <= 5; ++r)
            QVERIFY(SameRow(scoring.Row(r), earlier.Row(r)));
    }

    void warningFailsToShow_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("k warning") << KWarning << QStringList{CatchAll};
        QTest::newRow("points warning") << PointsWarning << QStringList{KWarning, CatchAll};
    }

    // Showing a warning is inside the catch-all: its failure gives the one message,
    // skips what is left of the warnings, and the results are written.
    void warningFailsToShow()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, messages);
        FakeScoringWindow window;
        window.SetRow(1, "-1", "-2", "0", "250", "100");  // k > m, u 0.5, t 0
        window.failingMessage = failing.toStdU16String();
        TPublicationScoring scoring;
        Click(scoring, window, 1);
        QCOMPARE(window.messages, messages);
        QCOMPARE(window.writes, WriteOrder(1));
        CHECK_DOUBLE(scoring.Row(1).Pp, 300.0);
    }

    // A failure of the catch-all message itself leaves the click: nothing computed,
    // nothing written, the row state as the reading left it.
    void catchAllMessageFails()
    {
        FakeScoringWindow window;
        TPublicationScoring scoring = EarlierClick(window);
        const TPublicationScoring earlier = scoring;
        FillNew(window);
        window.SetBox(9, "abc");  // row 2's Koszt
        window.failingMessage = CatchAll.toStdU16String();

        bool left = false;
        try {
            Click(scoring, window, 2);
        } catch (const Exception& e) {
            left = true;
            QCOMPARE(QString::fromStdU16String(e.Message), QString("the message cannot be shown"));
        }
        QVERIFY(left);
        QVERIFY(window.writes.empty());
        QVERIFY(window.messages.isEmpty());
        CheckReadFields(scoring, earlier, window, 2, 7);
        for (int r = 1; r <= 2; ++r) {
            CHECK_DOUBLE(scoring.Row(r).CostPerPoint, earlier.Row(r).CostPerPoint);
            CHECK_DOUBLE(scoring.Row(r).AuthorShare, earlier.Row(r).AuthorShare);
            CHECK_DOUBLE(scoring.Row(r).Pp, earlier.Row(r).Pp);
        }
    }

    // First click of a run with row 1's k unreadable: the rest of the row is still 0,
    // so Koszt / Pc and k / m are 0 / 0; both factors keep 0 and Pp is 0.
    void firstClickWithUnreadableK()
    {
        FakeScoringWindow window;
        window.SetRow(1, "letters", "1", "0", "0", "0");
        TPublicationScoring scoring;
        Click(scoring, window, 1);
        QCOMPARE(window.messages, QStringList{CatchAll});
        QCOMPARE(window.reads, std::vector<int>{1});
        const TRowState& row = scoring.Row(1);
        QVERIFY(std::isnan(row.CostPerPoint));
        QVERIFY(std::isnan(row.AuthorShare));
        CHECK_DOUBLE(row.CostFactor, 0.0);
        CHECK_DOUBLE(row.ShareFactor, 0.0);
        CHECK_DOUBLE(row.Pp, 0.0);
        QCOMPARE(window.Box(5), QString("0.00"));
        QCOMPARE(window.Box(32), QString("0.00"));
    }

    void twoClicksWithUnchangedBoxesReadTheSame()
    {
        FakeScoringWindow window;
        FillNew(window);
        window.SetRow(2, "2,5", "1", "2", "3", "4");  // fails at row 2's k both times
        TPublicationScoring scoring;
        Click(scoring, window, 3);
        const TPublicationScoring first = scoring;
        Click(scoring, window, 3);
        for (int r = 1; r <= 5; ++r)
            QVERIFY(SameRow(scoring.Row(r), first.Row(r)));
    }
};

QTEST_APPLESS_MAIN(ReadingTest)
#include "tst_reading.moc"
