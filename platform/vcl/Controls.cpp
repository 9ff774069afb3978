#include "Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>
#include <limits>

#include "Application.h"
#include "WindowsLine.h"

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent)
{
    // Any text is accepted, however long.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            Application->CallGuarded([this] { OnChange(this); });
    });
}

void TEdit::SetText(const UnicodeString& value)
{
    // QLineEdit leaves the caret after the last character and scrolls to it, so a
    // result wider than its box would show only its end.
    setText(ToQString(value));
    setCursorPosition(0);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Entering the box from the keyboard or from code selects the whole text; a
    // click places the caret, and coming back to the window keeps the selection.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

TLabel::TLabel(QWidget* parent) : TControl<QLabel>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
}

// The line is measured in device pixels, as the font is drawn there, and rounded
// up to whole logical pixels so that no caption is clipped: with 1.5 device pixels
// to a logical one, the 29-device-pixel line of a 16-pixel font takes 20 logical.
QSize TLabel::WithWindowsLine(QSize size) const
{
    const qreal ratio = devicePixelRatioF();
    if (const auto line = WindowsLineOf(font(), ratio))
        size.setHeight(static_cast<int>(std::ceil(line->height / ratio)) + contentsMargins().top()
                       + contentsMargins().bottom());
    return size;
}

QSize TLabel::sizeHint() const { return WithWindowsLine(QLabel::sizeHint()); }

QSize TLabel::minimumSizeHint() const { return WithWindowsLine(QLabel::minimumSizeHint()); }

void TLabel::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    const auto line = WindowsLineOf(font(), ratio);
    if (!line) {
        QLabel::paintEvent(event);
        return;
    }
    // The baseline lies the Windows ascent below the top, on a device pixel boundary.
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    painter.drawText(QPointF(area.left(), area.top() + line->ascent / ratio), text());
}

TPanel::TPanel(QWidget* parent) : TControl<QFrame>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

TButton::TButton(QWidget* parent) : TControl<QPushButton>(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application->CallGuarded([this] { OnClick(this); });
    });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
