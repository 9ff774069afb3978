// "OBLICZ" on the real form, typed and clicked as a user would.
#include "FormFixture.h"
#include "MessageTexts.h"
#include "Pixels.h"

class ClickTest : public FormFixture {
    Q_OBJECT

    // One row as typed, column by column on screen (k, m, Koszt, Pc, P); the
    // arguments come in read order, as in every test helper.
    void typeRow(int row, const QString& k, const QString& m, const QString& koszt, const QString& p,
                 const QString& pc)
    {
        const int first = 6 * row - 5;
        typeInto(form->EditBox(first), k);
        typeInto(form->EditBox(first + 1), m);
        typeInto(form->EditBox(first + 2), koszt);
        typeInto(form->EditBox(first + 5), pc);
        typeInto(form->EditBox(first + 3), p);
    }
    // Two rows whose points are 140,00 and 150,00, summing to 290,00.
    void typeTwoRows()
    {
        typeInto(form->Edit31, QStringLiteral("2"));
        typeRow(1, "2", "5", "1500", "140", "140");
        typeRow(2, "1", "1", "0", "100", "100");
    }
    QString text(int box) const { return form->EditBox(box)->text(); }

    // Where a written box shows its text from: the caret at the start and the first
    // glyph inside the box, not scrolled out to the left. Empty when it is so.
    QString shownFromItsStart(int box) const
    {
        TEdit* edit = form->EditBox(box);
        edit->grab();  // lays the box out as it is painted
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect inside = edit->contentsRect();
        if (edit->cursorPosition() != 0 || caret.center().x() < inside.left()
            || caret.center().x() > inside.left() + 8)
            return QStringLiteral("Edit%1 shows \"%2\" from x %3 with the caret at %4")
                .arg(box)
                .arg(edit->text())
                .arg(caret.center().x())
                .arg(edit->cursorPosition());
        return QString();
    }

private slots:
    void init() { openForm(); }
    void cleanup() { closeForm(); }

    void twoFilledRows()
    {
        typeTwoRows();
        ExpectedBoxes boxes;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join(u'|')));
        QCOMPARE(text(5), QStringLiteral("140,00"));
        QCOMPARE(text(11), QStringLiteral("150,00"));
        QCOMPARE(text(32), QStringLiteral("290,00"));
    }

    void extendedSumAndGrouping()
    {
        typeInto(form->Edit31, QStringLiteral("2"));
        typeRow(1, "1", "1", "400", "20,49", "10");
        typeRow(2, "1", "1", "700", "17,18", "10");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(text(5), QStringLiteral("20,49"));
        QCOMPARE(text(11), QStringLiteral("12,88"));
        QCOMPARE(text(32), QStringLiteral("33,37"));

        typeInto(form->Edit31, QStringLiteral("5"));
        for (int row = 1; row <= 5; ++row)
            typeRow(row, "1", "1", "0", "200", "1");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(text(29), QStringLiteral("300,00"));
        QCOMPARE(text(32), QStringLiteral("1\u00a0500,00"));
    }

    void aClickAfterTheCountWentFromFourToTwo()
    {
        typeInto(form->Edit31, QStringLiteral("4"));
        for (int row = 1; row <= 4; ++row)
            typeRow(row, "1", "1", "0", QString::number(10 * row), "100");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(text(17), QStringLiteral("45,00"));
        QCOMPARE(text(32), QStringLiteral("150,00"));

        typeInto(form->Edit31, QStringLiteral("2"));
        typeInto(form->Edit4, QStringLiteral("100"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(text(5), QStringLiteral("150,00"));
        QCOMPARE(text(11), QStringLiteral("30,00"));
        QCOMPARE(text(32), QStringLiteral("180,00"));
        typeInto(form->Edit31, QStringLiteral("4"));
        QCOMPARE(text(17), QStringLiteral("45,00"));
        QCOMPARE(text(23), QStringLiteral("60,00"));
        QCOMPARE(text(32), QStringLiteral("180,00"));
    }

    void aClickWithTheInitialTexts()
    {
        typeInto(form->Edit31, QStringLiteral("1"));
        ExpectedBoxes boxes;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // 0 / 0 is no number: the cost factor keeps its first 0, and no fault shows.
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join(u'|')));
        QCOMPARE(text(5), QStringLiteral("0,00"));
        QCOMPARE(text(32), QStringLiteral("0,00"));
    }

    void anUnreadableEntryGivesOneMessageAndResultsAllTheSame()
    {
        typeTwoRows();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        typeInto(form->Edit12, QStringLiteral("abc"));
        typeInto(form->Edit10, QStringLiteral("50"));
        ExpectedBoxes boxes;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{MessageTexts::CatchAll});
        QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.seen[0].title, ToQString(Application->Title()));
        QCOMPARE(text(11), QStringLiteral("75,00"));  // Pc of the earlier click
        QCOMPARE(text(32), QStringLiteral("215,00"));
    }

    void bothWarningsInTheirOrder()
    {
        typeInto(form->Edit31, QStringLiteral("2"));
        typeRow(1, "3", "2", "0", "250", "100");
        typeRow(2, "2", "1", "0", "10", "100");
        ExpectedBoxes boxes;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList({MessageTexts::KWarning, MessageTexts::PointsWarning}));
        // k / m above 1 matches no share band: the factor keeps its first 0.
        QCOMPARE(text(5), QStringLiteral("0,00"));
        QCOMPARE(text(11), QStringLiteral("0,00"));
    }

    void resultsWiderThanTheirBoxesShowTheirFirstDigits()
    {
        // 13025,38 gives 19 538,07 per row: wider than a Pp box, as is the sum.
        typeInto(form->Edit31, QStringLiteral("3"));
        for (int row = 1; row <= 3; ++row)
            typeRow(row, "1", "1", "0", "13025,38", "1");
        ExpectedBoxes boxes;  // P above Pc: each click warns once
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{MessageTexts::PointsWarning});
        QCOMPARE(text(11), QStringLiteral("19\u00a0538,07"));
        QCOMPARE(text(32), QStringLiteral("58\u00a0614,21"));
        for (int box : {5, 11, 17, 32})
            QCOMPARE(shownFromItsStart(box), QString());

        // A second click with another count writes the boxes again: the sum now in
        // the exponent form.
        typeInto(form->Edit31, QStringLiteral("5"));
        for (int row = 1; row <= 5; ++row)
            typeRow(row, "1", "1", "0", "13400000", "1");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(text(29), QStringLiteral("20\u00a0100\u00a0000,00"));
        QCOMPARE(text(32), QStringLiteral("1,005E08"));
        for (int box : {5, 11, 17, 23, 29, 32})
            QCOMPARE(shownFromItsStart(box), QString());
    }

    // A result is drawn in the grey-text colour of disabled text, which stands out
    // from the Pp box's colour; the box itself stays disabled and keeps its colour.
    void resultsCanBeReadInTheirBoxes()
    {
        typeTwoRows();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(text(11), QStringLiteral("150,00"));
        const QImage window = form->grab().toImage();
        const QColor boxColour = ColourFromIdentifier(QStringLiteral("clGradientInactiveCaption"));
        const QColor grayText(109, 109, 109);
        for (int box : {5, 11}) {
            TEdit* pp = form->EditBox(box);
            QVERIFY(!pp->isEnabled());
            // Inside the box's frame.
            const QRect inside =
                pp->rect().adjusted(3, 3, -3, -3).translated(pp->mapTo(form.get(), QPoint()));
            QCOMPARE(lightestPixel(window, inside), boxColour);
            const QColor textColour = darkestPixel(window, inside);
            QCOMPARE(textColour, grayText);
            QVERIFY2(contrastRatio(textColour, boxColour) >= 4.0,
                     qPrintable(QString::number(contrastRatio(textColour, boxColour))));
        }
    }

    void keyboardOnlyUse()
    {
        // Count, then Tab through row 1 and press the button with Space.
        typeInto(form->Edit31, QStringLiteral("1"));
        form->Edit1->setFocus(Qt::TabFocusReason);
        for (const char* value : {"3", "4", "100"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(value));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));  // P
        form->Edit6->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->Edit6, QStringLiteral("10"));  // Pc
        form->Button1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Button1, Qt::Key_Space);
        QCOMPARE(text(5), QStringLiteral("1,13"));
    }
};

VARNOMET_GUI_TEST_MAIN(ClickTest)
#include "tst_click.moc"
