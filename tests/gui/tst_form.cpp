// The main window as the user first sees it: layout, texts, colours, fonts, focus
// and keyboard, and the error box for a failing event handler.
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include <cmath>
#include <memory>

#include "ContextMenu.h"
#include "Dialogs.h"
#include "GuiTest.h"
#include "MessageTexts.h"
#include "Pixels.h"
#include "Unit1.h"

namespace {
struct Geometry {
    int left, top, width, height;
};

// Looks up a control of the form by its object name. A missing name ends the whole run through
// qFatal, so a renamed control stops every test at once instead of handing a null widget to the
// checks.
QWidget* control(TForm1& form, const char* name)
{
    auto* found = form.findChild<QWidget*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Device pixels per logical pixel, as the run sets them.
qreal scaleFactor()
{
    // When QT_SCALE_FACTOR is unset the scale is 1.0; when it is set, its text is read as a
    // double.
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                                        : 1.0;
}

// Whether Tahoma is present is decided by the font file in Wine's font folder; the tests that
// measure Tahoma's lines and baselines skip without it.
bool systemHasTahoma() { return QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")); }

// The lowest row of a picture with dark pixels in it; -1 for none.
int lowestDarkRow(const QImage& picture)
{
    // Scans from the bottom row upward and, within a row, from left to right; the first pixel
    // whose grey level is below 128 gives its row. On a picture 20 rows high whose lowest ink is
    // in row 15, rows 19 to 16 are passed over and 15 is returned.
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                return y;
    return -1;
}

// Figures of Tahoma as Windows measures it, in device pixels, for a font size in
// logical pixels, with 1 and with 1.5 device pixels to a logical one.
struct TahomaFigure {
    // fontPixels is the font size in logical pixels, atOne the figure at scale 1, and
    // atOneAndAHalf the figure at scale 1.5.
    int fontPixels, atOne, atOneAndAHalf;
};

// Picks a figure by font size and by the run's scale. Any scale other than 1 or 1.5, and any size
// missing from the table, ends the run with qFatal. For example, 16 px looked up in tahomaLines at
// scale 1.5 gives 29.
int tahomaFigure(const TahomaFigure (&figures)[3], int fontPixels)
{
    const qreal scale = scaleFactor();
    if (scale != 1.0 && scale != 1.5)
        qFatal("Tahoma's figures are known at scales 1 and 1.5 only, not %g", scale);
    for (const TahomaFigure& f : figures)
        if (f.fontPixels == fontPixels)
            return scale == 1.0 ? f.atOne : f.atOneAndAHalf;
    qFatal("no Tahoma figure for %d px", fontPixels);
}

// Ascent + descent of a line: 16 px scales 2049 + 423 units of 2048 to 16 + 3,
// 24 px (16 at 1.5) to 24 + 5.
const TahomaFigure tahomaLines[] = {{11, 13, 20}, {16, 19, 29}, {19, 23, 35}};
// The ascent alone: the baseline's distance from the top of the line.
const TahomaFigure tahomaBaselines[] = {{11, 11, 17}, {16, 16, 24}, {19, 19, 29}};
}  // namespace

// Unlike the click and count tests, this class is a plain QObject that owns the form itself. The
// form is built in init and destroyed in cleanup, so each test function starts from a fresh form
// with rows hidden and nothing typed.
class FormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    void showForm()
    {
        // Set before the form is built, so that any message box shown while it is constructed also
        // counts as unexpected.
        MessageBoxWatcher::failOnUnexpectedBoxes();
        form = std::make_unique<TForm1>(Application);
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        // The focus, Tab and key tests need the window active; without this wait their key clicks
        // could reach no widget.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Shows the six boxes of each of the first rows, all of them hidden at start: showRows(2)
    // shows Edit1 to Edit12.
    void showRows(int rows)
    {
        for (int box = 1; box <= 6 * rows; ++box)
            form->EditBox(box)->Show();
    }

    // Presses Tab, or Shift+Tab, on whichever widget holds the focus, and records the focus after
    // each press. The result has one name per step and leaves out the widget the cycle started
    // from.
    QStringList tabCycle(int steps, bool backwards = false)
    {
        QStringList visited;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << focusName();
        }
        return visited;
    }

private slots:
    void init() { showForm(); }
    // The form is closed and freed before the box check, so that a message box shown while closing
    // is caught as well.
    void cleanup()
    {
        form->close();
        form.reset();
        MessageBoxWatcher::verifyNoUnexpectedBoxes();
    }

    void windowIsAFixedDialogCaptionedVarnomet()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Varnomet"));
        // The size equals both the minimum and the maximum, so the window cannot be resized.
        QCOMPARE(form->size(), QSize(493, 652));
        QCOMPARE(form->minimumSize(), QSize(493, 652));
        QCOMPARE(form->maximumSize(), QSize(493, 652));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->windowIcon().isNull());
        // value(0) gives an invalid size when the icon has no sizes, so the comparison fails
        // instead of indexing an empty list.
        QCOMPARE(form->windowIcon().availableSizes().value(0), QSize(128, 128));
    }

    // The title bar shows the program's icon in its own colours: the window's icon,
    // decoded, is the icon file's picture. Both are compared as a pixmap holds them,
    // premultiplied by alpha; a faint edge pixel may round one step apart.
    void windowIconShowsTheIconFilesPixels()
    {
        // ICON_PNG is the icon file's path as a macro; converting both images to the premultiplied
        // format makes their pixels comparable with each other.
        const QImage expected =
            QImage(QStringLiteral(ICON_PNG)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(expected.size(), QSize(128, 128));
        const QImage shown = form->windowIcon()
                                 .pixmap(expected.size(), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), expected.size());
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        // Stops at the first pixel where any channel differs by more than one step, and reports
        // both colours as eight hex digits.
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb want = expected.pixel(x, y), got = shown.pixel(x, y);
                if (!near(qAlpha(got), qAlpha(want)) || !near(qRed(got), qRed(want))
                    || !near(qGreen(got), qGreen(want)) || !near(qBlue(got), qBlue(want)))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): #%3 shown, #%4 in the file")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16, QChar(u'0'))
                                         .arg(want, 8, 16, QChar(u'0'))));
            }
    }

    void rowBoxesAreHiddenAndEverythingElseShown()
    {
        for (int box = 1; box <= 30; ++box) {
            // Checks both the form's own Visible flag and Qt's isVisible, so the two cannot
            // disagree about a hidden box.
            QVERIFY2(!form->EditBox(box)->Visible(), qPrintable(QString::number(box)));
            QVERIFY(!form->EditBox(box)->isVisible());
        }
        for (const char* name : {"Edit31", "Edit32", "Label1", "Label2", "Label3", "Label4", "Label5",
                                 "Label14", "Label6", "Label13", "Panel1", "Label7", "Label8", "Label9",
                                 "Label12", "Label10", "Label11", "Button1", "Label15"})
            QVERIFY2(control(*form, name)->isVisible(), name);
        // No count has been typed yet, so the scoring starts with zero publications.
        QCOMPARE(form->Scoring().PublicationCount(), 0);
    }

    // A box number the form does not have says which it is, in an error the error
    // box can show.
    void anEditBoxTheFormDoesNotHaveIsNamed()
    {
        // 0, -1 and 33 lie outside the form's boxes Edit1 to Edit32, while 32, the sum box, is
        // found.
        for (int number : {0, -1, 33}) {
            QString message;
            try {
                form->EditBox(number);
            } catch (const Exception& e) {
                // If nothing is thrown the message stays empty and the comparison below fails.
                message = QString::fromStdU16String(e.Message);
            }
            QCOMPARE(message, QStringLiteral("The form has no edit box Edit%1").arg(number));
        }
        QCOMPARE(form->EditBox(32), form->Edit32);
    }

    // Builds one row per control with its expected position, size, starting text and font size. A
    // width of -1 marks a label whose width is left unchecked.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPixels");
        // Row tops are 40 px apart, one entry for each of the five rows.
        const int rowTop[] = {104, 144, 184, 224, 264};
        // k, m, Koszt, P, Pp, Pc in box-number order
        const Geometry columns[] = {{16, 0, 40, 27},  {80, 0, 40, 27},  {136, 0, 80, 27},
                                    {319, 0, 65, 27}, {416, 0, 65, 27}, {230, 0, 65, 27}};
        // Starting texts follow the order of the column table: k and m show 1, the other four show
        // 0.
        const char* texts[] = {"1", "1", "0", "0", "0", "0"};
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 6; ++column) {
                // The box number is 6 × row + column + 1, with both counted from 0: row 1, column
                // 3 gives Edit10, the P box of the second row.
                const QString name = QStringLiteral("Edit%1").arg(6 * row + column + 1);
                const Geometry& g = columns[column];
                QTest::newRow(qPrintable(name)) << name << g.left << rowTop[row] << g.width << g.height
                                                << QString::fromLatin1(texts[column]) << 16;
            }
        // The count box and the sum box start empty.
        QTest::newRow("Edit31") << "Edit31" << 225 << 24 << 65 << 27 << "" << 16;
        QTest::newRow("Edit32") << "Edit32" << 362 << 384 << 65 << 27 << "" << 16;
        QTest::newRow("Button1") << "Button1" << 377 << 603 << 104 << 41 << "OBLICZ" << 16;
        QTest::newRow("Panel1") << "Panel1" << 8 << 428 << 473 << 169 << "" << 11;
        // Labels size themselves to their captions: their widths are not checked, and
        // their heights are a line of their font, rounded up to whole logical pixels.
        struct LabelRow {
            const char* name;
            int left, top, fontPixels;
            const char16_t* caption;
        };
        const LabelRow labels[] = {
            {"Label1", 32, 79, 16, u"k"},
            {"Label2", 93, 79, 16, u"m"},
            {"Label3", 140, 79, 16, u"Koszt [zł]"},
            {"Label14", 250, 79, 16, u"Pc"},
            {"Label4", 345, 79, 16, u"P"},
            {"Label5", 438, 79, 16, u"Pp"},
            {"Label13", 24, 24, 19, u"Podaj liczbę publikacji:"},
            {"Label6", 216, 387, 16, u"Suma punktów"},
            {"Label7", 8, 8, 16, u"k - liczba autorów artykułu z Brunavii"},
            {"Label8", 8, 33, 16, u"m - liczba wszystkich współautorów"},
            {"Label9", 8, 58, 16, u"Koszt - całkowity koszt publikacji [zł]"},
            {"Label12", 8, 80, 16, u"Pc - Całkowita liczba punktów za publikację wg MEiN"},
            {"Label10", 8, 103, 16, u"P - Liczba punktów wg kryteriów ewaluacji (ostatnia kolumna)"},
            {"Label11", 8, 128, 16, u"Pp - Liczba punktów za publikację dla Pracownika wg ZR 115/22"},
            {"Label15", 8, 631, 11, nullptr},
        };
        for (const LabelRow& l : labels) {
            const int line = tahomaFigure(tahomaLines, l.fontPixels);
            // Rounds up to whole logical pixels: a 16 px line is 29 device pixels at scale 1.5,
            // which gives ceil(19.33) = 20 logical pixels; at scale 1 it gives 19.
            const int height = static_cast<int>(std::ceil(line / scaleFactor()));
            // A null caption, which only Label15 has, makes layout check just that its text is not
            // empty.
            QTest::newRow(l.name) << QString::fromLatin1(l.name) << l.left << l.top << -1 << height
                                  << (l.caption ? QString::fromUtf16(l.caption) : QString()) << l.fontPixels;
        }
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, text);
        QFETCH(int, fontPixels);
        QWidget* w = control(*form, qPrintable(name));
        QCOMPARE(w->pos(), QPoint(left, top));
        // Width and height are compared together only for controls with a fixed size; a label's
        // height is checked last, and only with Tahoma present.
        if (width >= 0)
            QCOMPARE(w->size(), QSize(width, height));
        // qobject_cast gives null for other kinds of widget, so each text check applies only to
        // edit boxes, labels or buttons.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            QCOMPARE(edit->text(), text);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // isNull, not isEmpty, tells a caption left unchecked apart from one that is expected
            // to be empty.
            if (!text.isNull())
                QCOMPARE(label->text(), text);
            else
                QVERIFY(!label->text().isEmpty());
            // The whole caption is readable.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        }
        if (auto* button = qobject_cast<QPushButton*>(w))
            QCOMPARE(button->text(), text);
        QCOMPARE(w->font().pixelSize(), fontPixels);
        // Both the requested pixel size and the size of the font actually resolved must match.
        QCOMPARE(QFontInfo(w->font()).pixelSize(), fontPixels);
        if (width < 0) {
            // The skip comes after every other check has passed, so without Tahoma only the
            // label's height goes untested.
            if (!systemHasTahoma())
                QSKIP("no Tahoma here: the label's line is another font's");
            QCOMPARE(w->height(), height);
        }
    }

    // A caption sits on the baseline of its font's line as Windows measures it: the
    // lowest ink of letters without descenders is the row just above the baseline.
    void captionsSitOnTheWindowsBaseline_data()
    {
        // Rows with no name build a label of their own, at font sizes the form has no "m" caption
        // for.
        QTest::addColumn<QString>("name");  // a label of the form, or none for a label of its own
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label2") << "Label2" << 16 << "m";
        QTest::newRow("Label14") << "Label14" << 16 << "Pc";
        QTest::newRow("19 px") << "" << 19 << "m";
        QTest::newRow("11 px") << "" << 11 << "m";
    }

    void captionsSitOnTheWindowsBaseline()
    {
        QFETCH(QString, name);
        QFETCH(int, fontPixels);
        QFETCH(QString, caption);
        if (!systemHasTahoma())
            QSKIP("no Tahoma here: the baseline is another font's");
        // The own label exists in every case; for a named row, label is pointed at the form's
        // control instead.
        TLabel own;
        QLabel* label = &own;
        if (name.isEmpty()) {
            // The own label takes Label13's font at the chosen size, so that it has the same
            // family as the form's captions.
            QFont font = form->Label13->font();
            font.setPixelSize(fontPixels);
            own.setFont(font);
            own.setText(caption);
            own.adjustSize();
        } else {
            label = qobject_cast<QLabel*>(control(*form, qPrintable(name)));
        }
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->font().pixelSize(), fontPixels);
        const QImage picture = label->grab().toImage();
        // The grab is in device pixels, so its height is the label's height times the scale,
        // rounded.
        QCOMPARE(picture.height(), qRound(label->height() * scaleFactor()));
        // "m" and "Pc" have no descenders, so the lowest ink sits one row above the baseline: 16
        // px at scale 1 gives a baseline of 16, so row 15 is expected.
        QCOMPARE(lowestDarkRow(picture), tahomaFigure(tahomaBaselines, fontPixels) - 1);
    }

    // Run again with QT_SCALE_FACTOR=1.5: the window and everything in it, fonts
    // included, is drawn 1.5 times as large in device pixels.
    void scalesWithPixelDensity()
    {
        const qreal scale = scaleFactor();
        QCOMPARE(form->devicePixelRatioF(), scale);
        const QPixmap picture = form->grab();
        // At scale 1.5 the window measures qRound(739.5) = 740 by 978 device pixels, and the
        // button qRound(156) by qRound(61.5) = 156 by 62.
        QCOMPARE(picture.width(), qRound(493 * scale));
        QCOMPARE(picture.height(), qRound(652 * scale));
        const QPixmap button = form->Button1->grab();
        QCOMPARE(button.size(), QSize(qRound(104 * scale), qRound(41 * scale)));
        // The font's pixel size stays 19 in logical pixels; only its drawing scales.
        QCOMPARE(QFontInfo(form->Label13->font()).pixelSize(), 19);
    }

    void formTextsAreInTahomaWhenTheSystemHasIt()
    {
        if (!systemHasTahoma())
            QSKIP("no Tahoma here: the default sans-serif font is used");
        for (const char* name : {"Label13", "Edit31", "Button1", "Label15", "Label7"})
            QCOMPARE(QFontInfo(control(*form, name)->font()).family(), QStringLiteral("Tahoma"));
    }

    void legendLinesLieOnThePanel()
    {
        // The six legend captions are children of Panel1, so their positions in the layout table
        // are relative to the panel.
        for (const char* name : {"Label7", "Label8", "Label9", "Label12", "Label10", "Label11"})
            QCOMPARE(control(*form, name)->parentWidget(), control(*form, "Panel1"));
    }

    void coloursFollowTheDescription()
    {
        const QColor cream(255, 251, 240), lime(0, 255, 0);
        const QColor window = QApplication::palette().color(QPalette::Base);
        const QColor info = QApplication::palette().color(QPalette::ToolTipBase);
        // Within each row, the k and m boxes take the Base role, Koszt takes ToolTipBase, P and Pc
        // are cream, and Pp is disabled with a fixed colour.
        for (int row = 0; row < 5; ++row) {
            const int first = 6 * row;
            QCOMPARE(form->EditBox(first + 1)->palette().color(QPalette::Base), window);
            QCOMPARE(form->EditBox(first + 2)->palette().color(QPalette::Base), window);
            QCOMPARE(form->EditBox(first + 3)->palette().color(QPalette::Base), info);
            QCOMPARE(form->EditBox(first + 4)->palette().color(QPalette::Base), cream);
            QCOMPARE(form->EditBox(first + 6)->palette().color(QPalette::Base), cream);
            TEdit* pp = form->EditBox(first + 5);
            QVERIFY(!pp->isEnabled());
            // A disabled Pp box keeps its colour.
            QCOMPARE(pp->palette().color(QPalette::Disabled, QPalette::Base),
                     ColourFromIdentifier(QStringLiteral("clGradientInactiveCaption")));
        }
        QCOMPARE(form->Edit32->palette().color(QPalette::Base), lime);
        // The form's window colour is the palette's Button colour, not its Window colour.
        QCOMPARE(form->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    }

    // The form takes the desktop's colours by their roles, told apart here by a
    // palette that gives each role its own colour: this desktop's shares some.
    void coloursFollowTheDesktopsRoles()
    {
        const QPalette desktop = QApplication::palette();
        // The scope guard restores the desktop palette even when a comparison below ends the test
        // early.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
        QPalette distinct = desktop;
        const QColor button(200, 10, 10), window(10, 200, 10), base(10, 10, 200), info(200, 200, 10);
        distinct.setColor(QPalette::Button, button);
        distinct.setColor(QPalette::Window, window);
        distinct.setColor(QPalette::Base, base);
        distinct.setColor(QPalette::ToolTipBase, info);
        QApplication::setPalette(distinct);
        // A second form is built after the palette changes, because the fixture's form took its
        // colours from the old palette.
        const TForm1 other(Application);
        QCOMPARE(other.palette().color(QPalette::Window), button);
        QCOMPARE(other.Edit1->palette().color(QPalette::Base), base);
        QCOMPARE(other.Edit3->palette().color(QPalette::Base), info);
    }

    // Disabled entries of an edit box's context menu are drawn in the grey-text
    // colour, enabled ones in the window-text colour.
    void disabledMenuEntriesAreInTheGrayTextColour()
    {
        // With text on the clipboard only Paste can be used, which gives the one enabled entry
        // counted below.
        QGuiApplication::clipboard()->setText(QStringLiteral("1"));  // Paste enabled, the rest not
        QMenu* menu = openContextMenu(form->Edit31);
        QVERIFY(menu);
        // The menu is closed on every way out of the test, a failed check included.
        const auto close = qScopeGuard([menu] { menu->close(); });
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage picture = menu->grab().toImage();
        const QColor grayText(109, 109, 109);
        int disabled = 0, enabled = 0;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            // The darkest pixel of an entry's rectangle is taken as its text colour, and the
            // lightest as its background.
            const QColor shown = darkestPixel(picture, menu->actionGeometry(entry));
            const QColor background = lightestPixel(picture, menu->actionGeometry(entry));
            if (entry->isEnabled()) {
                ++enabled;
                QCOMPARE(shown, QApplication::palette().color(QPalette::Active, QPalette::WindowText));
            } else {
                ++disabled;
                QVERIFY2(shown == grayText, qPrintable(entryText(entry) + u' ' + shown.name()));
                QVERIFY2(contrastRatio(shown, background) >= 4.0, qPrintable(entryText(entry)));
            }
        }
        QCOMPARE(enabled, 1);
        QCOMPARE(disabled, 6);
    }

    void firstFocusIsTheButtonAndTabCyclesOverTheVisibleBoxes()
    {
        // With all rows hidden, Tab passes only over the count box, the sum box and the button;
        // the hidden boxes are skipped.
        QCOMPARE(focusName(), QStringLiteral("Button1"));
        QCOMPARE(tabCycle(3), QStringList({"Edit31", "Edit32", "Button1"}));
        QCOMPARE(tabCycle(3, true), QStringList({"Edit32", "Edit31", "Button1"}));
    }

    void tabCycleWithTwoRowsShown()
    {
        showRows(2);
        form->Edit1->setFocus(Qt::TabFocusReason);
        // Within each shown row Tab visits k, m, Koszt and P; the button comes after row 1, then
        // the count box and the sum box, then the Pc boxes, and back to Edit1. The Pp boxes are
        // never visited.
        const QStringList expected = {"Edit2",  "Edit3",  "Edit4",  "Button1", "Edit7",  "Edit8", "Edit9",
                                      "Edit10", "Edit31", "Edit32", "Edit6",   "Edit12", "Edit1"};
        QCOMPARE(tabCycle(expected.size()), expected);
        // The forward cycle ends on Edit1. Reversed, the list starts with Edit1, so that name is
        // dropped from the front and put last, where the backward cycle ends.
        QStringList backwards = expected;
        std::reverse(backwards.begin(), backwards.end());
        backwards.removeFirst();
        backwards << "Edit1";
        QCOMPARE(tabCycle(backwards.size(), true), backwards);
    }

    void tabCycleWithAllRowsShown()
    {
        showRows(5);
        form->Edit1->setFocus(Qt::TabFocusReason);
        const QStringList expected = {"Edit2",  "Edit3",  "Edit4",  "Button1", "Edit7",  "Edit8",  "Edit9",
                                      "Edit10", "Edit13", "Edit14", "Edit15",  "Edit16", "Edit19", "Edit20",
                                      "Edit21", "Edit22", "Edit25", "Edit26",  "Edit27", "Edit28", "Edit31",
                                      "Edit32", "Edit6",  "Edit12", "Edit18",  "Edit24", "Edit30", "Edit1"};
        QCOMPARE(tabCycle(expected.size()), expected);
    }

    void tabSelectsTheWholeTextAClickDoesNot()
    {
        showRows(1);
        form->Edit3->setText(QStringLiteral("1500"));
        form->Edit2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Edit2, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Edit3"));
        QCOMPARE(form->Edit3->selectedText(), QStringLiteral("1500"));

        // A click into another box places the caret where it was clicked.
        form->Edit4->setText(QStringLiteral("2000"));
        // The click lands 4 px from the box's left edge, which is before the first digit, so the
        // caret goes to position 0.
        QTest::mouseClick(form->Edit4, Qt::LeftButton, {}, QPoint(4, form->Edit4->height() / 2));
        QCoreApplication::processEvents();  // a selection made after the click counts too
        QCOMPARE(focusName(), QStringLiteral("Edit4"));
        QVERIFY(!form->Edit4->hasSelectedText());
        QCOMPARE(form->Edit4->cursorPosition(), 0);
    }

    // Shift+click into a box without the focus selects from the box's own caret to
    // where it was clicked, not from the start of its text.
    void aShiftClickSelectsFromTheBoxsCaret()
    {
        showRows(1);
        TEdit* box = form->Edit3;
        box->setText(QStringLiteral("123456"));
        box->setCursorPosition(5);
        // A point 20 px into the text must fall strictly between the start and the caret at 5.
        // Only then does the check tell a selection from the caret apart from one made from the
        // start of the text.
        const QPoint point(box->contentsRect().left() + 20, box->height() / 2);
        const int clicked = box->cursorPositionAt(point);
        QVERIFY2(clicked > 0 && clicked < 5, qPrintable(QString::number(clicked)));
        QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, point);
        QCoreApplication::processEvents();
        QCOMPARE(focusName(), QStringLiteral("Edit3"));
        QCOMPARE(box->selectionStart(), clicked);
        // The selection runs from the clicked position up to the old caret at 5.
        QCOMPARE(box->selectedText(), box->text().mid(clicked, 5 - clicked));
    }

    // Focus given to a box from code selects its whole text, as Tab does.
    void focusFromCodeSelectsTheWholeText()
    {
        showRows(1);
        form->Edit3->setText(QStringLiteral("1500"));
        form->Edit3->setFocus();
        QCOMPARE(focusName(), QStringLiteral("Edit3"));
        QCOMPARE(form->Edit3->selectedText(), QStringLiteral("1500"));
    }

    // OBLICZ is no default button, with the focus on it neither (a push button that
    // may become one does so on focus), so it is never drawn with the default frame.
    void theButtonIsNoDefaultButtonWithTheFocusNeither()
    {
        // The button stays non-default whether the focus comes from Tab or from the mouse.
        for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
            form->Edit31->setFocus(Qt::TabFocusReason);
            QVERIFY(!form->Button1->isDefault());
            form->Button1->setFocus(reason);
            QCOMPARE(focusName(), QStringLiteral("Button1"));
            QVERIFY(!form->Button1->isDefault());
            QVERIFY(!form->Button1->autoDefault());
        }
    }

    void enterAndEscapeNeverPressTheButton()
    {
        int presses = 0;
        // The click handler is replaced by a counter, so each press is counted without running the
        // calculation.
        form->Button1->OnClick = [&](TObject*) { ++presses; };
        showRows(1);
        // Return, keypad Enter and Escape are sent to a row box, the count box and the sum box in
        // turn.
        for (QWidget* target : {static_cast<QWidget*>(form->Edit1), static_cast<QWidget*>(form->Edit31),
                                static_cast<QWidget*>(form->Edit32)}) {
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QCOMPARE(presses, 0);
        QVERIFY(form->isVisible());
        // With the focus on it, the button is pressed from the keyboard.
        form->Button1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Button1, Qt::Key_Escape);
        QCOMPARE(presses, 0);
        QTest::keyClick(form->Button1, Qt::Key_Space);
        QTest::keyClick(form->Button1, Qt::Key_Return);
        QTest::keyClick(form->Button1, Qt::Key_Enter, Qt::KeypadModifier);
        // Escape does not press the button; Space, Return and keypad Enter press it once each,
        // which gives 3.
        QCOMPARE(presses, 3);
        QVERIFY(form->isVisible());
    }

    void aPpBoxTakesNeitherFocusNorTypingButTheSumBoxDoes()
    {
        showRows(1);
        // Clicking the disabled Pp box leaves the focus where it was, so the typed 7 goes to that
        // widget and Pp keeps its 0.
        QTest::mouseClick(form->Edit5, Qt::LeftButton);
        QVERIFY(QApplication::focusWidget() != form->Edit5);
        QWidget* focusBefore = QApplication::focusWidget();
        QTest::keyClicks(focusBefore, "7");
        QCOMPARE(QApplication::focusWidget(), focusBefore);
        QCOMPARE(form->Edit5->text(), QStringLiteral("0"));
        QTest::mouseClick(form->Edit32, Qt::LeftButton);
        QCOMPARE(focusName(), QStringLiteral("Edit32"));
        QTest::keyClicks(form->Edit32, "12,5");
        QCOMPARE(form->Edit32->text(), QStringLiteral("12,5"));
    }

    void aFailingHandlerShowsTheErrorBoxAndTheProgramGoesOn()
    {
        int calls = 0;
        // The first call throws an Exception carrying a message; the second throws a plain int,
        // which has no message and so gives an empty error text.
        form->Button1->OnClick = [&](TObject*) {
            if (++calls == 1)
                throw Exception(u"Coś poszło nie tak");
            throw 42;
        };
        ExpectedBoxes boxes;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(calls, 2);
        QCOMPARE(boxes.seen.size(), 2);
        const SeenBox& first = boxes.seen[0];
        // The box adds a full stop after the exception's message.
        QCOMPARE(first.text, QStringLiteral("Coś poszło nie tak."));
        QCOMPARE(first.title, ToQString(Application->Title()));
        QCOMPARE(first.icon, QMessageBox::Critical);
        QCOMPARE(first.format, Qt::PlainText);
        QCOMPARE(first.buttons, QStringList({"OK"}));
        QVERIFY(first.modal);
        QCOMPARE(boxes.seen[1].text, QString());
        QCOMPARE(boxes.seen[1].icon, QMessageBox::Critical);
        QVERIFY(form->isVisible());
    }

    void messageBoxHasNoIconAndOneDefaultOk()
    {
        ExpectedBoxes boxes;
        ShowMessage(MessageTexts::NoPublications.toStdU16String());
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, MessageTexts::NoPublications);
        QCOMPARE(boxes.seen[0].title, ToQString(Application->Title()));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.seen[0].format, Qt::PlainText);
        QCOMPARE(boxes.seen[0].buttons, QStringList({"OK"}));
        QVERIFY(boxes.seen[0].okIsDefault);
        QVERIFY(boxes.seen[0].modal);
    }

    void rowAndSumBoxesTakeTextOfAnyLength()
    {
        showRows(1);
        const QString text = QString(40000, u'x');
        for (TEdit* box : {form->Edit1, form->Edit6, form->Edit32}) {
            pasteInto(box, text);
            QCOMPARE(box->text().size(), text.size());
        }
    }

    // The full stop goes by the message, after the closing mark.
    void errorBoxIsolatesAQuotedTextBeforeItsFullStop()
    {
        ExpectedBoxes boxes;
        // Run {8, 3} covers "abc" at positions 8 to 10 of "Nie ma 'abc"; it is wrapped in isolate
        // marks and a full stop is added. In the second text the run is "ab!", which ends in "!",
        // so no full stop is added.
        ShowErrorBox(u"Nie ma 'abc", TextRun{8, 3});
        ShowErrorBox(u"Nie ma: ab!", TextRun{8, 3});
        QCOMPARE(boxes.texts(), QStringList({QString::fromUtf16(u"Nie ma '\u2068abc\u2069."),
                                             QString::fromUtf16(u"Nie ma: \u2068ab!\u2069")}));
    }

    // Under a right-to-left desktop both boxes still read and stand as under a
    // left-to-right one.
    void boxesLayOutLeftToRightOnARightToLeftDesktop()
    {
        const auto showBoth = [] {
            ShowMessage(MessageTexts::NoPublications.toStdU16String());
            ShowErrorBox(u"Nie ma 'abc'", TextRun{8, 3});
        };
        ExpectedBoxes boxes;
        showBoth();
        // The desktop's direction is restored before the comparisons, so a failing one cannot
        // leave the application right-to-left.
        const Qt::LayoutDirection desktop = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        showBoth();
        QGuiApplication::setLayoutDirection(desktop);
        QCOMPARE(boxes.seen.size(), 4);
        // Boxes 0 and 1 were shown under left-to-right and boxes 2 and 3 under right-to-left; each
        // pair must match in direction, geometry and character places.
        for (int i : {0, 1}) {
            const SeenBox& leftToRight = boxes.seen[i];
            const SeenBox& rightToLeft = boxes.seen[i + 2];
            QCOMPARE(rightToLeft.direction, Qt::LeftToRight);
            QCOMPARE(rightToLeft.labelDirection, Qt::LeftToRight);
            QCOMPARE(rightToLeft.paragraphDirections, QList<Qt::LayoutDirection>{Qt::LeftToRight});
            QCOMPARE(rightToLeft.labelGeometry, leftToRight.labelGeometry);
            QCOMPARE(rightToLeft.okGeometry, leftToRight.okGeometry);
            QCOMPARE(rightToLeft.places.size(), rightToLeft.text.size() + 1);
            QCOMPARE(rightToLeft.places, leftToRight.places);
        }
    }
};

VARNOMET_GUI_TEST_MAIN(FormTest)
#include "tst_form.moc"
