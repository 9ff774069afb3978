// The count box without a window: the publication count, its two warnings, and the
// rows it shows and hides, box by box (decimal symbol ',').
#include "FloatingPoint.h"
#include "ScoringTestSupport.h"

#include <QtTest>

#include <limits>
#include <optional>

using namespace ScoringTest;

namespace {

constexpr int Lowest = std::numeric_limits<std::int32_t>::min();
constexpr int CountBox = 31;

// Rows whose six boxes are all shown; a row half shown comes out negative.
QList<int> ShownRows(const FakeScoringWindow& window)
{
    QList<int> rows;
    for (int r = 1; r <= 5; ++r) {
        int shown = 0;
        for (int box = 6 * r - 5; box <= 6 * r; ++box)
            shown += window.shown[static_cast<std::size_t>(box)];
        if (shown == 6)
            rows << r;
        else if (shown != 0)
            rows << -r;
    }
    return rows;
}

QList<int> RowsUpTo(int n)
{
    QList<int> rows;
    for (int r = 1; r <= n; ++r)
        rows << r;
    return rows;
}

// The thirty calls of a count n from 1 to 5: Edit1 to Edit30 in ascending number,
// shown up to row n, hidden after it.
std::vector<int> VisibilityCalls(int n)
{
    std::vector<int> calls;
    for (int box = 1; box <= 30; ++box)
        calls.push_back(box <= 6 * n ? box : -box);
    return calls;
}

}  // namespace

class CountBoxTest : public QObject {
    Q_OBJECT

    std::optional<RegionalSymbols> symbols_;
    // Each test starts from a fresh window whose count box said 3: rows 1 to 3
    // shown, the logs empty.
    FakeScoringWindow window;
    TPublicationScoring scoring;

private slots:
    void initTestCase()
    {
        InitFloatingPoint();
        symbols_.emplace(u',', u'\u00a0');
    }
    void cleanupTestCase() { symbols_.reset(); }
    void init()
    {
        window = FakeScoringWindow();
        scoring = TPublicationScoring();
        window.SetBox(CountBox, "3");
        scoring.CountBoxChanged(window);
        window.ClearLogs();
    }

    // Each text follows the count 3.
    void countFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("rows");
        const QList<int> unchanged = RowsUpTo(3);
        const auto row = [](const char* text, int count, const QStringList& messages,
                            const QList<int>& rows) {
            QTest::newRow(text) << QString::fromUtf8(text) << count << messages << rows;
        };
        const QStringList none;
        const QStringList zero{MessageTexts::NoPublications};
        const QStringList tooMany{MessageTexts::TooManyPublications};
        row("3", 3, none, RowsUpTo(3));  // the same count again: thirty calls again
        row("1", 1, none, RowsUpTo(1));
        row("2,7", 2, none, RowsUpTo(2));
        row("5,99", 5, none, RowsUpTo(5));
        row(" 4 ", 4, none, RowsUpTo(4));
        row("2,9999999999999999", 2, none, RowsUpTo(2));  // truncated from the extended value
        row("0", 0, zero, unchanged);
        row("0,5", 0, zero, unchanged);
        row("-0,7", 0, zero, unchanged);
        row(",", 0, zero, unchanged);
        row("6", 6, tooMany, unchanged);
        row("25", 25, tooMany, unchanged);
        row("1e1", 10, tooMany, unchanged);
        row("2147483647", 2147483647, tooMany, unchanged);
        row("2147483648", Lowest, none, unchanged);
        row("1e12", Lowest, none, unchanged);
        row("1e10", Lowest, none, unchanged);
        row("-1e10", Lowest, none, unchanged);
        row("-2147483649", Lowest, none, unchanged);
        row("-2147483648", Lowest, none, unchanged);
        row("-1", -1, none, unchanged);
        row("-1,5", -1, none, unchanged);
    }

    void countFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, expectedCount);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, rows);

        window.SetBox(CountBox, text);
        scoring.CountBoxChanged(window);
        QCOMPARE(scoring.PublicationCount(), expectedCount);
        QCOMPARE(window.messages, messages);
        QCOMPARE(window.reads, std::vector<int>{CountBox});
        QVERIFY(window.writes.empty());
        const bool rowsChange = expectedCount >= 1 && expectedCount <= 5;
        QCOMPARE(window.visibility, rowsChange ? VisibilityCalls(expectedCount) : std::vector<int>{});
        QCOMPARE(ShownRows(window), rows);
        // An out-of-range count leaves no fault behind in the floating-point unit.
        QCOMPARE(CurrentExceptionFlags(), 0);
        QCOMPARE(CurrentControlWord(), ProgramControlWord);
    }

    // A text that is no number leaves with the conversion's error: the count, the
    // rows and the messages as they were.
    void aTextThatIsNoNumberChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", "-", "abc", "2.5", "3 3", "+", "1e"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void aTextThatIsNoNumberChangesNothing()
    {
        QFETCH(QString, text);

        window.SetBox(CountBox, text);
        QString message;
        try {
            scoring.CountBoxChanged(window);
        } catch (const EConvertError& e) {
            message = QString::fromStdU16String(e.Message);
        }
        QCOMPARE(message, MessageTexts::NotANumber(text));
        QCOMPARE(scoring.PublicationCount(), 3);
        QVERIFY(window.messages.isEmpty());
        QVERIFY(window.visibility.empty());
        QCOMPARE(ShownRows(window), RowsUpTo(3));
    }

    // Whatever the window throws leaves the call as it is, at once.
    void aFailingReadLeavesTheCountAsItWas()
    {
        window.SetBox(CountBox, "1");
        window.failingReadBox = CountBox;
        window.readFailure = FakeScoringWindow::ReadFailure::ForeignObject;
        QVERIFY_THROWS_EXCEPTION(int, scoring.CountBoxChanged(window));
        QCOMPARE(scoring.PublicationCount(), 3);
        QVERIFY(window.messages.isEmpty());
        QVERIFY(window.visibility.empty());
    }

    // The count is stored before its message; a failing message leaves the call with
    // the count stored and no row changed.
    void aFailingMessageLeavesTheCountStored_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("expectedCount");
        QTest::newRow("0") << "0" << MessageTexts::NoPublications << 0;
        QTest::newRow("6") << "6" << MessageTexts::TooManyPublications << 6;
    }

    void aFailingMessageLeavesTheCountStored()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, expectedCount);
        window.SetBox(CountBox, text);
        window.failingMessage = message.toStdU16String();
        QVERIFY_THROWS_EXCEPTION(Exception, scoring.CountBoxChanged(window));
        QCOMPARE(scoring.PublicationCount(), expectedCount);
        QVERIFY(window.visibility.empty());
        QCOMPARE(ShownRows(window), RowsUpTo(3));
    }

    // A failing show or hide leaves the call there: the boxes before it have their
    // new state, it and the boxes after it the old one.
    void aFailingHideLeavesAtOnce()
    {
        window.SetBox(CountBox, "1");
        window.failingVisibilityBox = 8;  // row 2's m
        QVERIFY_THROWS_EXCEPTION(Exception, scoring.CountBoxChanged(window));
        QCOMPARE(scoring.PublicationCount(), 1);
        QCOMPARE(window.visibility, (std::vector<int>{1, 2, 3, 4, 5, 6, -7, -8}));
        QVERIFY(!window.shown[7]);
        for (int box = 8; box <= 18; ++box)
            QVERIFY2(window.shown[static_cast<std::size_t>(box)], qPrintable(QString::number(box)));
    }

    // The click reads the count that the box last gave, whatever came between.
    void theClickComputesTheRowsOfTheLastCount()
    {
        for (int r = 1; r <= 5; ++r)
            window.SetRow(r, "1", "1", "0", "100", "100");
        window.SetBox(CountBox, "");
        QVERIFY_THROWS_EXCEPTION(EConvertError, scoring.CountBoxChanged(window));
        scoring.Calculate(window);
        QCOMPARE(window.writes, WriteOrder(3));
        QCOMPARE(window.Box(32), QStringLiteral("450,00"));

        window.ClearLogs();
        window.SetBox(CountBox, "0");
        scoring.CountBoxChanged(window);
        scoring.Calculate(window);
        QVERIFY(window.reads == std::vector<int>{CountBox});
        QVERIFY(window.writes.empty());
    }
};

QTEST_APPLESS_MAIN(CountBoxTest)
#include "tst_countbox.moc"
