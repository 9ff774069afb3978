// The count box: the publication count, its warnings and the rows it shows.
#include "FloatingPoint.h"
#include "FormFixture.h"
#include "MessageTexts.h"

namespace {
const QString& TooMany = MessageTexts::TooManyPublications;
const QString& Zero = MessageTexts::NoPublications;
constexpr int Lowest = -2147483647 - 1;
const QChar Isolate(0x2068);     // first strong isolate
const QChar IsolateEnd(0x2069);  // pop directional isolate

const QChar BreakHint(0x200b);  // zero width space: where the box may wrap a long run

QString notANumber(const QString& shown) { return MessageTexts::NotANumberBox(shown); }
QString isolated(const QString& typed) { return Isolate + typed + IsolateEnd; }
// The error box's words after the typed text: the closing quote to the full stop.
QString afterTheTypedText() { return notANumber(QString()).mid(1); }
}

class CountTest : public FormFixture {
    Q_OBJECT

    // Rows whose six boxes are all shown; fails on a row half shown.
    QList<int> shownRows() const
    {
        QList<int> rows;
        for (int row = 1; row <= 5; ++row) {
            int shown = 0;
            for (int box = 6 * row - 5; box <= 6 * row; ++box)
                shown += form->EditBox(box)->Visible();
            if (shown == 6)
                rows << row;
            else if (shown != 0)
                rows << -row;
        }
        return rows;
    }
    static QList<int> rowsUpTo(int n)
    {
        QList<int> rows;
        for (int row = 1; row <= n; ++row)
            rows << row;
        return rows;
    }
    int32_t count() const { return form->Scoring().PublicationCount(); }

private slots:
    void init() { openForm(); }
    void cleanup() { closeForm(); }

    // Each text is pasted into the count box at once, after the count 3. The rule
    // itself has its table of cases in the scoring tests; here each of its outcomes
    // once, on the real boxes and in the real message and error boxes.
    void countFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("rows");
        const QList<int> unchanged = rowsUpTo(3);
        QTest::newRow("3") << "3" << 3 << QStringList() << rowsUpTo(3);
        QTest::newRow("1") << "1" << 1 << QStringList() << rowsUpTo(1);
        QTest::newRow("5,99") << "5,99" << 5 << QStringList() << rowsUpTo(5);
        QTest::newRow("0") << "0" << 0 << QStringList{Zero} << unchanged;
        QTest::newRow("6") << "6" << 6 << QStringList{TooMany} << unchanged;
        QTest::newRow("2147483648") << "2147483648" << Lowest << QStringList() << unchanged;
        QTest::newRow("-1") << "-1" << -1 << QStringList() << unchanged;
        const auto error = [](const char* text) {
            return QStringList{notANumber(isolated(QString::fromUtf8(text)))};
        };
        QTest::newRow("empty") << "" << 3 << QStringList{notANumber("")} << unchanged;
        QTest::newRow("lone minus") << "-" << 3 << error("-") << unchanged;
        QTest::newRow("letters") << "abc" << 3 << error("abc") << unchanged;
        QTest::newRow("point, not comma") << "2.5" << 3 << error("2.5") << unchanged;
        QTest::newRow("markup shown as typed") << "<b>2</b>" << 3 << error("<b>2</b>") << unchanged;
    }

    void countFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, expectedCount);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, rows);
        pasteInto(form->Edit31, QStringLiteral("3"));
        QCOMPARE(count(), 3);

        ExpectedBoxes boxes;
        pasteInto(form->Edit31, text);
        QCOMPARE(boxes.texts(), messages);
        for (const SeenBox& box : boxes.seen) {
            QCOMPARE(box.icon, box.text.endsWith(u"value.") ? QMessageBox::Critical : QMessageBox::NoIcon);
            // Markup in the typed text is shown as typed.
            QCOMPARE(box.format, Qt::PlainText);
            QCOMPARE(box.shown, box.text);
        }
        QCOMPARE(count(), expectedCount);
        QCOMPARE(shownRows(), rows);
        QCOMPARE(form->Edit31->text(), text);
    }

    // Direction marks and right-to-left letters in the typed text stay inside it:
    // the box shows the text as typed, isolated (with an isolate mark more for each
    // unmatched one of its own, and line by line), laid out left to right, and the
    // program's words read in order after it. A paste too long for the box is cut
    // inside its isolate, and the words after it are still shown whole.
    void aTypedTextCannotReorderTheErrorBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const QString& typed, const QString& shown) {
            QTest::newRow(name) << typed << shown;
        };
        const QString rlo = QString::fromUtf16(u"\u202e"), rli = QString::fromUtf16(u"\u2067");
        const QString abc = QStringLiteral("abc");
        row("override without its end", rlo + abc, isolated(rlo + abc));
        row("isolate without its end", rli + abc, Isolate + rli + abc + IsolateEnd + IsolateEnd);
        row("isolate end without its start", IsolateEnd + rlo + abc,
            Isolate + isolated(IsolateEnd + rlo + abc));
        const QString hebrew = QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd 12");
        row("Hebrew first", hebrew, isolated(hebrew));
        const QString arabic = QString::fromUtf16(u"\u0645\u0631\u062d\u0628\u0627 abc");
        row("Arabic first", arabic, isolated(arabic));
        const QString lone = QString(QChar(0xD800)) + abc;
        row("lone surrogate", lone, isolated(lone));
        const QString nul = QString(QChar(0)) + abc;
        row("NUL", nul, isolated(nul));
        // A new line ends every isolate: each line is isolated on its own.
        row("override after a line break", QStringLiteral("x\n") + rlo + abc,
            isolated("x") + u'\n' + isolated(rlo + abc));
        // 600 characters in all: the program's 39 and 561 of the paste.
        row("a long paste on one line", u'3' + QString(99999, u'x'),
            isolated(u'3' + QString(560, u'x') + u'…'));
        // Lines that a line feed or a carriage return ends, each line isolated on
        // its own: 50 000 typed, 15 shown.
        const auto isolatedLines = [&](const char* name, QChar lineBreak) {
            QString typed = QStringLiteral("3"), shown = isolated("3");
            for (int line = 2; line <= 50000; ++line) {
                typed += lineBreak + QStringLiteral("x");
                if (line <= 15)
                    shown += lineBreak + isolated(line < 15 ? QStringLiteral("x") : QStringLiteral("x…"));
            }
            row(name, typed, shown);
        };
        isolatedLines("a long paste of many lines", u'\n');
        isolatedLines("a long paste of lines ended by carriage returns", u'\r');
        // Lines that the line separator ends, which does not end the isolate.
        const QString separatedLine = QStringLiteral("\u2028x");
        row("a long paste of lines ended by line separators", u'3' + separatedLine.repeated(49999),
            isolated(u'3' + separatedLine.repeated(14) + u'…'));
    }

    void aTypedTextCannotReorderTheErrorBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ExpectedBoxes boxes;
        pasteInto(form->Edit31, typed);
        QCOMPARE(form->Edit31->text(), typed);
        QCOMPARE(boxes.seen.size(), 1);
        const SeenBox& box = boxes.seen[0];
        QCOMPARE(QString(box.text).remove(BreakHint), notANumber(shown));
        QVERIFY2(box.fitsScreen,
                 qPrintable(QStringLiteral("%1x%2").arg(box.size.width()).arg(box.size.height())));
        QCOMPARE(box.direction, Qt::LeftToRight);
        QCOMPARE(box.labelDirection, Qt::LeftToRight);
        QVERIFY(!box.paragraphDirections.isEmpty());
        for (Qt::LayoutDirection direction : box.paragraphDirections)
            QCOMPARE(direction, Qt::LeftToRight);

        QCOMPARE(box.places.size(), box.text.size() + 1);
        // The typed text stands between the quotes...
        QVERIFY(box.text.endsWith(afterTheTypedText()));
        const qsizetype closingQuote = box.text.size() - afterTheTypedText().size();
        for (qsizetype i = 1; i <= closingQuote; ++i)
            QVERIFY2(readBefore(box.places[0], box.places[i])
                         && !readBefore(box.places[closingQuote], box.places[i]),
                     qPrintable(QString::number(i)));
        // ...and the program's words follow it, in their order.
        qsizetype previous = closingQuote;
        for (const char* word : {"is", "not", "a", "valid", "floating", "point", "value", "."}) {
            const qsizetype at = box.text.indexOf(QLatin1String(word), previous + 1);
            QVERIFY(at > previous);
            QVERIFY2(readBefore(box.places[previous], box.places[at]), word);
            previous = at;
        }
    }

    void typingTenKeyByKey()
    {
        ExpectedBoxes boxes;
        QTest::keyClick(form->Edit31, Qt::Key_1);
        QCOMPARE(count(), 1);
        QCOMPARE(shownRows(), rowsUpTo(1));
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join(u'|')));
        QTest::keyClick(form->Edit31, Qt::Key_0);
        QCOMPARE(count(), 10);
        QCOMPARE(boxes.texts(), QStringList{TooMany});
        QCOMPARE(shownRows(), rowsUpTo(1));

        // Until the count is 1 to 5 again, a click does nothing at all.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(form->Edit5->text(), QStringLiteral("0"));
        QCOMPARE(form->Edit32->text(), QString());
    }

    void deletingTheCountKeepsItAndItsRows()
    {
        pasteInto(form->Edit31, QStringLiteral("3"));
        ExpectedBoxes boxes;
        pasteInto(form->Edit31, QString());
        QCOMPARE(boxes.texts(), QStringList{notANumber("")});
        QCOMPARE(count(), 3);
        QCOMPARE(shownRows(), rowsUpTo(3));
        for (int box : {4, 10, 16, 6, 12, 18})  // P = 100, Pc = 100: Pp 150 each
            form->EditBox(box)->setText(QStringLiteral("100"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit17->text(), QStringLiteral("150,00"));
        QCOMPARE(form->Edit32->text(), QStringLiteral("450,00"));
    }

    void threeThenZeroKeepsTheRowsAndStopsTheClick()
    {
        pasteInto(form->Edit31, QStringLiteral("3"));
        ExpectedBoxes boxes;
        pasteInto(form->Edit31, QStringLiteral("0"));
        QCOMPARE(boxes.texts(), QStringList{Zero});
        QCOMPARE(shownRows(), rowsUpTo(3));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(form->Edit32->text(), QString());
    }

    void hiddenRowsKeepWhatWasTyped()
    {
        typeInto(form->Edit31, QStringLiteral("4"));
        typeInto(form->Edit19, QStringLiteral("7"));
        typeInto(form->Edit24, QStringLiteral("abc"));
        typeInto(form->Edit13, QStringLiteral("2"));
        typeInto(form->Edit31, QStringLiteral("2"));
        QCOMPARE(shownRows(), rowsUpTo(2));
        typeInto(form->Edit31, QStringLiteral("4"));
        QCOMPARE(shownRows(), rowsUpTo(4));
        QCOMPARE(form->Edit19->text(), QStringLiteral("7"));
        QCOMPARE(form->Edit24->text(), QStringLiteral("abc"));
        QCOMPARE(form->Edit13->text(), QStringLiteral("2"));
        QCOMPARE(form->Edit23->text(), QStringLiteral("0"));
    }

    void typingMinusTwoKeyByKey()
    {
        pasteInto(form->Edit31, QStringLiteral("2"));
        ExpectedBoxes boxes;
        typeInto(form->Edit31, QStringLiteral("-2"));
        // Ctrl+A then "-" replaces the text: the lone sign is no number.
        QCOMPARE(boxes.texts(), QStringList{notANumber(isolated("-"))});
        QCOMPARE(count(), -2);
        QCOMPARE(shownRows(), rowsUpTo(2));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(form->Edit32->text(), QString());
    }

    void anOutOfRangeCountLeavesNoFaultBehind()
    {
        for (const char* big : {"1e10", "-1e10", "2147483648"}) {
            pasteInto(form->Edit31, QString::fromLatin1(big));
            QCOMPARE(count(), Lowest);
            QCOMPARE(CurrentExceptionFlags(), 0);
            QCOMPARE(CurrentControlWord() & 0x0F3F, 0x033F);  // all masked, 64-bit, nearest
            ExpectedBoxes boxes;
            pasteInto(form->Edit31, QStringLiteral("3"));
            QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join(u'|')));
            QCOMPARE(count(), 3);
            QCOMPARE(shownRows(), rowsUpTo(3));
        }
    }

    void aCountBoxTextOfAnyLength()
    {
        // No length limit: forty thousand characters stay in the box and count.
        const QString padded = QStringLiteral(" 5") + QString(39998, u' ');
        pasteInto(form->Edit31, padded);
        QCOMPARE(form->Edit31->text().size(), padded.size());
        QCOMPARE(count(), 5);

        // A huge number is no number; its error box still fits the screen.
        const QString digits(40000, u'9');
        ExpectedBoxes boxes;
        pasteInto(form->Edit31, digits);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].text.startsWith(QStringLiteral("'") + Isolate + QStringLiteral("999")));
        // Cut inside the typed text, within its isolate; the words after it whole.
        QVERIFY(boxes.seen[0].text.endsWith(QStringLiteral("…") + IsolateEnd + afterTheTypedText()));
        QVERIFY2(
            boxes.seen[0].fitsScreen,
            qPrintable(
                QStringLiteral("%1x%2").arg(boxes.seen[0].size.width()).arg(boxes.seen[0].size.height())));
        QCOMPARE(count(), 5);
        QCOMPARE(form->Edit31->text(), digits);

        // Lines ended by CR LF: fifteen of them shown, the last with the words.
        QString lines = QStringLiteral("3");
        for (int line = 2; line <= 20000; ++line)
            lines += QStringLiteral("\r\nx");
        pasteInto(form->Edit31, lines);
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[1].shown.count(u'\n'), 14);
        QVERIFY(boxes.seen[1].text.endsWith(QStringLiteral("x…") + IsolateEnd + afterTheTypedText()));
        QVERIFY(boxes.seen[1].fitsScreen);
    }
};

VARNOMET_GUI_TEST_MAIN(CountTest)
#include "tst_count.moc"
