// Renders the main window, as it opens, to a PNG file (the README's picture):
//   render_window OUTPUT.png [COUNT]
// With a COUNT, that many rows are shown first, as typed into the count box.
#include <QApplication>
#include <QPixmap>

#include "Application.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString count = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    TApplication application(argv[0]);
    TForm1 form(Application);
    form.show();
    if (!count.isEmpty())
        form.Edit31->setText(count);
    QApplication::processEvents();
    return form.grab().save(output) ? 0 : 1;
}
