// The program's start-up sequence, run with a main form chosen by the first
// argument, for tst_startup to watch from outside:
//   startup_probe normal|exception|other|handler|message|texts [further arguments]
// Every message box is reported on standard output, with its buttons' texts, and
// closed; the main form, once shown, is closed too. The texts run reports the
// entries of the count box's context menu, then opens a message box and an error
// box. The exit code is the start-up sequence's result.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "ContextMenu.h"
#include "Entry.h"
#include "GuiEnvironment.h"
#include "Unit1.h"

namespace {
std::string scenario;

void report(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int visibleForms()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TForm*>(w) && w->isVisible())
            ++count;
    return count;
}

class TFailingForm : public TForm {
public:
    explicit TFailingForm(TComponent* AOwner) : TForm(AOwner)
    {
        if (scenario == "exception")
            throw EConvertError(u"Nie można zbudować okna");
        throw 42;
    }
};

// What the handler and message runs do once their main form is shown: run from the
// loop itself, not from inside the watching timer, which must stay free to close
// the box it opens. The other runs do nothing but close the form.
std::function<void()> ActionOnceShown()
{
    if (scenario == "handler")
        return [] {
            Form1->Button1->OnClick = [](TObject*) { throw Exception(u"Błąd w obsłudze"); };
            Form1->Button1->click();
            report(QStringLiteral("after handler"));
        };
    if (scenario == "message")
        return [] {
            Form1->Edit31->setText(QStringLiteral("0"));  // a count of 0: its message box
            report(QStringLiteral("after message"));
        };
    if (scenario == "texts")
        return [] {
            QMenu* menu = openContextMenu(Form1->Edit31);
            QStringList entries{QStringLiteral("menu")};
            for (const QAction* entry : menu ? menu->actions() : QList<QAction*>())
                if (!entry->isSeparator())
                    entries << entryText(entry);
            report(entries.join(u'|'));
            if (menu)
                menu->close();
            Form1->Edit31->setText(QStringLiteral("0"));  // the message box
            Form1->Edit31->setText(QStringLiteral("x"));  // the error box
            report(QStringLiteral("after texts"));
        };
    return {};
}

// Reports and closes message boxes; drives the main form once it is shown, then
// closes it.
void watch()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            const bool ownedByMainForm = Form1 && box->parentWidget() == Form1;
            QStringList buttons;
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text().remove(u'&');
            report(QStringLiteral("box|%1|%2|%3|%4|forms=%5|owner=%6")
                       .arg(box->windowTitle(), box->text())
                       .arg(int(box->icon()))
                       .arg(buttons.join(u','))
                       .arg(visibleForms())
                       .arg(ownedByMainForm ? "main" : "none"));
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (Form1 && Form1->isVisible()) {
            static bool acted = false;
            report(QStringLiteral("shown"));
            if (!acted) {
                acted = true;
                if (const auto action = ActionOnceShown()) {
                    QTimer::singleShot(0, Form1, action);
                    return;
                }
            }
            Form1->close();
        }
    });
    timer->start(10);
}
}  // namespace

int main(int, char* argv[])
{
    scenario = argv[1] ? argv[1] : "normal";
    UseGuiTestEnvironment();
    TApplication application(argv[0]);
    report(QStringLiteral("arguments=%1 direction=%2")
               .arg(QCoreApplication::arguments().size())
               .arg(int(QGuiApplication::layoutDirection())));
    watch();
    int result;
    if (scenario == "normal" || scenario == "handler" || scenario == "message" || scenario == "texts") {
        result = RunApplication(Form1);
    } else {
        TFailingForm* failing = reinterpret_cast<TFailingForm*>(1);
        result = RunApplication(failing);
        report(QStringLiteral("form=%1").arg(failing ? "set" : "null"));
    }
    report(QStringLiteral("returned %1").arg(result));
    return result;
}
