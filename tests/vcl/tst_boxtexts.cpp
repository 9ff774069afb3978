// What the message and error boxes make of a text, and the application title that
// captions them: functions of the class library that need no window.
#include <QRegularExpression>
#include <QtTest>

#include <utility>

#include "Application.h"
#include "Classes.h"
#include "Dialogs.h"

// Each _data slot adds named rows, and the slot of the same name runs once per row, fetching its
// columns and comparing the library function's result with them.
class BoxTextsTest : public QObject {
    Q_OBJECT

private slots:
    // As the rows expect, the box shows at most 600 characters and 15 lines and then appends an
    // ellipsis; it also inserts zero-width spaces as break hints, which shownText removes before
    // comparing.
    void shownText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("visible");  // what the box shows, break hints removed
        QTest::newRow("short stays") << "Nie może być 0."
                                     << "Nie może być 0.";
        // 2000 letters are cut to the first 600, with the ellipsis appended.
        const QString longLine = QString(2000, u'a');
        QTest::newRow("cut after the limit") << longLine << QString(600, u'a') + u'…';
        QString manyLines;
        for (int i = 1; i <= 30; ++i)
            manyLines += QStringLiteral("%1\n").arg(i);
        QStringList first;
        for (int i = 1; i <= 15; ++i)
            first << QString::number(i);
        QTest::newRow("cut after fifteen lines") << manyLines << first.join(u'\n') + u'…';
        // Every other break the box makes counts as a line too; a carriage return
        // and a line feed together are one.
        QStringList thirty;
        for (int i = 1; i <= 30; ++i)
            thirty << QString::number(i);
        const std::pair<const char*, QString> lineBreaks[] = {
            {"CR", QStringLiteral("\r")},
            {"CR LF", QStringLiteral("\r\n")},
            {"line separator", QStringLiteral("\u2028")},
            {"paragraph separator", QStringLiteral("\u2029")}};
        for (const auto& [name, lineBreak] : lineBreaks) {
            // addRow puts the break's name into the row tag, giving one row per kind, and the
            // expected text keeps that same break between the kept lines.
            QTest::addRow("cut after fifteen lines, %s", name)
                << thirty.join(lineBreak) << thirty.mid(0, 15).join(lineBreak) + u'…';
        }
        // 599 letters and an emoji: the pair of halves at 599/600 stays whole.
        const QString emoji = QString::fromUtf16(u"\U0001F600");
        // A cut at 600 code units would split the surrogate pair, so 601 units come before the
        // ellipsis and the cc is dropped.
        QTest::newRow("no half character")
            << QString(599, u'b') + emoji + QStringLiteral("cc") << QString(599, u'b') + emoji + u'…';
    }

    void shownText()
    {
        QFETCH(QString, text);
        QFETCH(QString, visible);
        // The text goes into a library string and back; the run check needs the break hints still
        // in place, so it runs before they are removed.
        QString shown = ToQString(ShownText(ToUnicodeString(text)));
        // No run of more than 40 characters without a break opportunity.
        for (const QString& run : shown.split(QRegularExpression(QStringLiteral("[ \n\u200b]"))))
            QVERIFY(run.size() <= 41);
        // remove changes shown in place, which is why it comes only after the run check.
        QCOMPARE(shown.remove(u'\u200b'), visible);
    }

    // A text the user gave is isolated paragraph by paragraph and balanced. A box
    // too small for it cuts only that text, to the room the words around it leave,
    // with the "…" inside its isolate; the words after it are shown whole.
    void shownTextIsolatesTheQuotedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("visible");  // break hints removed
        // Unicode first strong isolate, pop directional isolate and right-to-left isolate, the
        // marks from which the expected texts are built.
        const QChar fsi(0x2068), pdi(0x2069), rli(0x2067);
        const QString tail = QStringLiteral("' x");
        // start and length place the quoted text within the whole text in UTF-16 units: abc starts
        // at 1, after the quote, and is 3 long.
        QTest::newRow("isolated") << "'abc' x" << 1 << 3 << QStringLiteral("'") + fsi + "abc" + pdi + tail;
        // An empty quoted text gets no isolate marks at all.
        QTest::newRow("nothing typed, no marks") << "'' x" << 1 << 0 << "'' x";
        const QString many(700, u'x');
        // 600 characters in all: 4 of the words around it, 596 of the text.
        QTest::newRow("fills its room") << u'\'' + QString(596, u'x') + tail << 1 << 596
                                        << QStringLiteral("'") + fsi + QString(596, u'x') + pdi + tail;
        // 597 characters against a room of 596: 596 are kept, and the ellipsis goes before the
        // closing PDI.
        QTest::newRow("one character over its room")
            << u'\'' + QString(597, u'x') + tail << 1 << 597
            << QStringLiteral("'") + fsi + QString(596, u'x') + u'…' + pdi + tail;
        const QString emoji = QString::fromUtf16(u"\U0001F600");
        // 595 letters, the two-unit emoji and y make 598; a cut at 596 would halve the emoji, so
        // the emoji is kept whole and y is dropped.
        QTest::newRow("no half character at the end of its room")
            << u'\'' + QString(595, u'x') + emoji + "y" + tail << 1 << 598
            << QStringLiteral("'") + fsi + QString(595, u'x') + emoji + u'…' + pdi + tail;
        QTest::newRow("cut inside it") << u'\'' + many + tail << 1 << 700
                                       << QStringLiteral("'") + fsi + QString(596, u'x') + u'…' + pdi + tail;
        // The user's own RLI counts against the room, leaving 595 letters, and the isolate it
        // opens gets a PDI of its own before the outer one.
        QTest::newRow("cut inside an isolate of its own")
            << u'\'' + rli + many + tail << 1 << 701
            << QStringLiteral("'") + fsi + rli + QString(595, u'x') + u'…' + pdi + pdi + tail;
        // Twenty lines go in; the expected text keeps fifteen, each in its own isolate because a
        // line feed ends a paragraph, with the ellipsis inside the fifteenth.
        QStringList lines, isolatedLines;
        for (int i = 1; i <= 20; ++i) {
            lines << QString::number(i);
            if (i <= 15)
                isolatedLines << fsi + QString::number(i) + (i == 15 ? QStringLiteral("…") : QString()) + pdi;
        }
        const QString joined = lines.join(u'\n');
        QTest::newRow("cut after fifteen lines inside it")
            << u'\'' + joined + tail << 1 << int(joined.size()) << u'\'' + isolatedLines.join(u'\n') + tail;
        QString fourteenBreaks;
        for (int i = 0; i < 14; ++i)
            fourteenBreaks += QStringLiteral("\nb");
        // The 14 lines that follow the quoted text leave it one of the 15, so it shows only 1 and
        // the ellipsis.
        QTest::newRow("one line left by the words around it")
            << u'\'' + joined + u'\'' + fourteenBreaks << 1 << int(joined.size())
            << u'\'' + fsi + "1…" + pdi + u'\'' + fourteenBreaks;
        // The words around it, on lines of their own, leave it 13 of the 15 lines.
        QTest::newRow("cut after the lines the words around it leave")
            << "a\n'" + joined + "'\nb" << 3 << int(joined.size())
            << "a\n'" + isolatedLines.mid(0, 12).join(u'\n') + u'\n' + fsi + "13…" + pdi + "'\nb";
        // The expected text treats each of the four characters between the letters as a paragraph
        // end: each letter gets its own isolate, and the separators stay outside; length 9 covers
        // all nine units.
        const QString paragraphs = QString::fromUtf16(u"a\u2029b\rc\u001cd\ufdd0e");
        QString isolatedParagraphs;
        for (QChar c : paragraphs)
            isolatedParagraphs += c.isLetter() ? QString(fsi) + c + pdi : QString(c);
        QTest::newRow("paragraph by paragraph")
            << u'\'' + paragraphs + tail << 1 << 9 << u'\'' + isolatedParagraphs + tail;
        // Words of the program's own too long for a box: the whole text is cut, and
        // what it shows of the user's text is still isolated.
        QTest::newRow("after the cut") << QString(650, u'a') + "'b'" << 651 << 1 << QString(600, u'a') + u'…';
        // The marks take no room: 'b' and the space are 4 characters, so 596 letters fill the 600.
        QTest::newRow("before the cut")
            << "'b' " + QString(650, u'a') << 1 << 1
            << QStringLiteral("'") + fsi + "b" + pdi + "' " + QString(596, u'a') + u'…';
        // The quoted text itself crosses the limit: the quote and 599 b's make 600, the ellipsis
        // closes inside the isolate, and nothing after it is shown.
        QTest::newRow("inside the cut") << u'\'' + QString(700, u'b') + "' " + QString(700, u'a') << 1 << 700
                                        << QStringLiteral("'") + fsi + QString(599, u'b') + u'…' + pdi;
    }

    void shownTextIsolatesTheQuotedText()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, visible);
        const TextRun quoted{std::size_t(start), std::size_t(length)};
        // Only the break hints are removed here; the run check belongs to shownText alone.
        QCOMPARE(ToQString(ShownText(ToUnicodeString(text), quoted)).remove(u'\u200b'), visible);
    }

    // As the rows expect, the title is the last path part up to its first full stop, with the
    // first letter as given and the rest in lower case; slash and backslash both separate the
    // parts.
    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/Varnomet"
                               << "Varnomet";
        QTest::newRow("windows upper case") << "C:\\Program Files\\VARNOMET.EXE"
                                            << "Varnomet";
        QTest::newRow("lower case stays") << "/opt/varnomet"
                                          << "varnomet";
        QTest::newRow("first full stop on") << "/x/My.App.v2.exe"
                                            << "My";
        // Only the last path part is searched for the full stop, so the dot in a.b does not cut
        // the name.
        QTest::newRow("folder with a dot") << "/home/a.b/ProGRAM"
                                           << "Program";
        QTest::newRow("non-ASCII") << "/x/ŁÓDŹ.exe"
                                   << "Łódź";
        QTest::newRow("one letter") << "/x/v"
                                    << "v";
        QTest::newRow("two letters") << "C:\\AB.exe"
                                     << "Ab";
        // A full stop at the very start leaves nothing before it, so the title is empty.
        QTest::newRow("leading dot") << "/x/.hidden"
                                     << "";
    }

    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ToQString(ApplicationTitleFromPath(path)), title);
    }

    // A full stop is appended unless the message is empty or its last character's code is at or
    // below the full stop's: comma, space and ! are below and get none, while slash, digits and
    // letters are above and get one.
    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("letter") << "abc"
                                << "abc.";
        QTest::newRow("quote") << "'x' is not a valid floating point value"
                               << "'x' is not a valid floating point value.";
        QTest::newRow("full stop kept") << "Koniec."
                                        << "Koniec.";
        QTest::newRow("comma is below full stop") << "a,"
                                                  << "a,";
        QTest::newRow("space") << "a "
                               << "a ";
        QTest::newRow("slash is above") << "a/"
                                        << "a/.";
        QTest::newRow("digit") << "12"
                               << "12.";
        QTest::newRow("exclamation is below") << "Uwaga!"
                                              << "Uwaga!";
        QTest::newRow("Polish letter") << "żółć"
                                       << "żółć.";
    }

    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ToQString(ErrorBoxText(ToUnicodeString(message))), shown);
    }
};

// QTEST_APPLESS_MAIN builds a main that creates no application object, which these window-free
// functions do not need.
QTEST_APPLESS_MAIN(BoxTextsTest)
#include "tst_boxtexts.moc"
