#pragma once
// Shared pieces of the GUI tests: an application set up as the program's, and a
// watcher that reads and closes every message box the code under test opens.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <utility>

#include "Application.h"
#include "GuiEnvironment.h"

// The class library's application, on the offscreen platform, without native
// dialogs, with one watcher for the message boxes of every test.
#define VARNOMET_GUI_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        UseGuiTestEnvironment();                                                                             \
        TApplication application(argv[0]);                                                                   \
        MessageBoxWatcher boxWatcher;                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

// What one message box showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;  // how the text is displayed
    QString shown;                         // the text as its label lays it out
    QStringList buttons;
    bool okIsDefault = false;
    bool modal = false;
    QSize size;
    bool fitsScreen = false;
    // How the box is laid out: its direction, its text label's, that of each
    // paragraph the label lays out, and where the label and the OK button stand.
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    Qt::LayoutDirection labelDirection = Qt::LayoutDirectionAuto;
    QList<Qt::LayoutDirection> paragraphDirections;
    QRect labelGeometry;
    QRect okGeometry;
    // Where the label, as it has just painted itself, shows the cursor position before
    // each character of text (and after the last): x, and the top of its line.
    QList<QPointF> places;
};

// Whether a reader of left-to-right lines meets place a before place b.
inline bool readBefore(QPointF a, QPointF b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); }

// The message boxes a test expects: those shown while this lives. Assert on `seen`
// after the action that opened the boxes has returned.
class ExpectedBoxes {
public:
    ExpectedBoxes()
    {
        Q_ASSERT(!current);
        current = this;
    }
    ~ExpectedBoxes() { current = nullptr; }
    ExpectedBoxes(const ExpectedBoxes&) = delete;
    ExpectedBoxes& operator=(const ExpectedBoxes&) = delete;

    QList<SeenBox> seen;
    QStringList texts() const
    {
        QStringList all;
        for (const SeenBox& box : seen)
            all << box.text;
        return all;
    }

private:
    friend class MessageBoxWatcher;
    static inline ExpectedBoxes* current = nullptr;
};

// Closes each message box as soon as it is shown, after noting what it showed, so
// that no box blocks a test. A box shown while no ExpectedBoxes lives is unexpected:
// it fails the running test at once, through a warning, and again in its cleanup,
// which holds even where warnings are filtered out.
class MessageBoxWatcher : public QObject {
public:
    MessageBoxWatcher()
    {
        connect(&timer_, &QTimer::timeout, this, [this] { closeOpenBox(); });
        timer_.start(5);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && !qobject_cast<QMessageBox*>(now->window()))
                beneath_ = now->window();
        });
    }
    // From init(): before the test's first action.
    static void failOnUnexpectedBoxes()
    {
        unexpected_.clear();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Unexpected message box")));
    }
    // From cleanup().
    static void verifyNoUnexpectedBoxes()
    {
        const QStringList texts = std::exchange(unexpected_, {});
        QVERIFY2(texts.isEmpty(), qPrintable(QStringLiteral("unexpected message boxes: \"%1\"")
                                                 .arg(texts.join(QStringLiteral("\", \"")))));
    }

private:
    void closeOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        s.format = box->textFormat();
        for (QAbstractButton* b : box->buttons())
            s.buttons << b->text().remove(u'&');
        s.okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        s.modal = box->isModal();
        s.size = box->frameGeometry().size();
        s.fitsScreen = box->screen()->availableGeometry().size().expandedTo(s.size)
                       == box->screen()->availableGeometry().size();
        s.direction = box->layoutDirection();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            s.okGeometry = ok->geometry();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            readLabel(*label, s);
        if (ExpectedBoxes::current) {
            ExpectedBoxes::current->seen << s;
        } else {
            unexpected_ << s.text;
            qWarning("Unexpected message box, closed: \"%s\"", qPrintable(s.text));
        }
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
        // A desktop gives the activation back to the window beneath the box, so that
        // the keyboard reaches it again; the offscreen platform leaves none active.
        if (beneath_ && beneath_->isVisible() && !QApplication::activeWindow())
            QApplication::setActiveWindow(beneath_);
    }
    // The label lays its text out in a text document of its own (it is selectable);
    // its layout, right after painting, is what the user sees.
    static void readLabel(QLabel& label, SeenBox& s)
    {
        s.labelDirection = label.layoutDirection();
        s.labelGeometry = label.geometry();
        label.grab();
        QTextDocument* document = label.findChild<QTextDocument*>();
        if (!document)
            return;
        s.shown = document->toPlainText();
        if (document->characterCount() != s.text.size() + 1)
            return;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            s.paragraphDirections << block.layout()->textOption().textDirection();
        for (int i = 0; i <= s.text.size(); ++i) {
            const QTextBlock block = document->findBlock(i);
            const QTextLayout* layout = block.layout();
            const QTextLine line = layout->lineForTextPosition(i - block.position());
            if (!line.isValid()) {
                s.places.clear();
                return;
            }
            s.places << QPointF(line.cursorToX(i - block.position()), layout->position().y() + line.y());
        }
    }
    QTimer timer_;
    QPointer<QWidget> beneath_;  // the window that last had the focus
    static inline QStringList unexpected_;
};

// Replaces a box's whole text as a user would: Ctrl+A, then the keys one by one
// (each key is one change of the text).
inline void typeInto(QWidget* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Replaces a box's whole text in one change: Ctrl+A, then the text pasted with
// Ctrl+V (an empty text is deleted instead).
inline void pasteInto(QWidget* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
