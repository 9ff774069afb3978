// The fair yardstick: the main form's window written in plain Qt, by hand, with
// no class library and no form description. The same controls, captions, fonts
// and places as ui/Unit1.ui, so that the difference to our start-up path
// is what our layer and our description cost over Qt itself. Ends as soon as it
// has been shown.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <array>

#include "QuitWhenShown.h"

namespace {

QFont tahoma(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("sans-serif")});
    font.setPixelSize(pixelSize);
    return font;
}

QLabel* label(QWidget* parent, int x, int y, const char* caption, const QFont* font = nullptr)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setTextFormat(Qt::PlainText);
    if (font)
        label->setFont(*font);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit* edit(QWidget* parent, int x, int y, int width, const QFont& font, const char* text = "")
{
    auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setFont(font);
    edit->setGeometry(x, y, width, 27);
    return edit;
}

}  // namespace

int main(int, char* argv[])
{
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    // Debian's fonts-wine installs Tahoma outside fontconfig's folders; the program
    // adds it the same way.
    const QString tahomaPath = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahomaPath))
        QFontDatabase::addApplicationFont(tahomaPath);

    QWidget window;
    window.setFixedSize(493, 652);
    window.setWindowTitle(QStringLiteral("Varnomet"));
    window.setFont(tahoma(11));  // the credit line keeps the window's font
    const QFont text = tahoma(16);
    const QFont prompt = tahoma(19);

    // The count box and its prompt.
    label(&window, 24, 24, "Podaj liczbę publikacji:", &prompt);
    edit(&window, 225, 24, 65, text);

    // Five publication rows of six boxes, Edit1 to Edit30, under their headings.
    // The window opens with no row shown, as the program's does.
    struct Column {
        int x, width;
        const char* heading;
        const char* text;
        bool enabled;
    };
    const std::array<Column, 6> columns{{{16, 40, "k", "1", true},
                                         {80, 40, "m", "1", true},
                                         {136, 80, "Koszt [zł]", "0", true},
                                         {319, 65, "P", "0", true},
                                         {416, 65, "Pp", "0", false},
                                         {230, 65, "Pc", "0", true}}};
    const std::array<int, 6> headingX{32, 93, 140, 345, 438, 250};
    for (std::size_t c = 0; c < columns.size(); ++c)
        label(&window, headingX[c], 79, columns[c].heading, &text);
    for (int row = 0; row < 5; ++row)
        for (const Column& column : columns) {
            QLineEdit* box = edit(&window, column.x, 104 + 40 * row, column.width, text, column.text);
            box->setEnabled(column.enabled);
            box->hide();
        }

    // The sum, Edit32, on lime. (The rows' colours are left out: no row is shown.)
    label(&window, 216, 387, "Suma punktów", &text);
    QLineEdit* sum = edit(&window, 362, 384, 65, text);
    QPalette lime = sum->palette();
    lime.setColor(QPalette::Base, QColor(0, 255, 0));
    sum->setPalette(lime);

    // The legend.
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(8, 428, 473, 169);
    label(panel, 8, 8, "k - liczba autorów artykułu z Brunavii", &text);
    label(panel, 8, 33, "m - liczba wszystkich współautorów", &text);
    label(panel, 8, 58, "Koszt - całkowity koszt publikacji [zł]", &text);
    label(panel, 8, 80, "Pc - Całkowita liczba punktów za publikację wg MEiN", &text);
    label(panel, 8, 103, "P - Liczba punktów wg kryteriów ewaluacji (ostatnia kolumna)", &text);
    label(panel, 8, 128, "Pp - Liczba punktów za publikację dla Pracownika wg ZR 115/22", &text);

    auto* button = new QPushButton(QStringLiteral("OBLICZ"), &window);
    button->setFont(text);
    button->setGeometry(377, 603, 104, 41);

    label(&window, 8, 631, "Autor programu: zespół Varnomet");

    QuitWhenShown quit([&window] { return &window; });
    window.show();
    return app.exec();
}
