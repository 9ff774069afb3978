// The yardstick: a bare Qt window of the main form's size, ending as soon as it
// has been shown.
#include <QApplication>
#include <QWidget>

#include "QuitWhenShown.h"

int main(int, char* argv[])
{
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    QWidget window;
    window.setFixedSize(493, 652);
    window.setWindowTitle(QStringLiteral("Varnomet"));
    QuitWhenShown quit([&window] { return &window; });
    window.show();
    return app.exec();
}
