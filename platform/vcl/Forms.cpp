/*
 * Turns the extra settings of a form's description into Qt settings once setupUi has built the
 * widgets. ApplyDescription runs the steps in a fixed order: window size and flags, icon, colours,
 * fonts, label sizes, tab order, then event binding. Event handlers are looked up by the names
 * registered through Publish, so every name the description uses must be published before
 * LoadDescription runs. Unknown colours, an unreadable or non-square icon, unknown handler names
 * and events set on the wrong kind of control all raise Exception.
 */
#include "Forms.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Application.h"

// System colours are read from the Active group of the application palette at call time; the
// others are fixed RGB values, and any other identifier throws.
QColor ColourFromIdentifier(const QString& identifier)
{
    const QPalette palette = QApplication::palette();
    if (identifier == u"clBtnFace")
        return palette.color(QPalette::Active, QPalette::Button);
    if (identifier == u"clWindowText")
        return palette.color(QPalette::Active, QPalette::WindowText);
    if (identifier == u"clWindow")
        return palette.color(QPalette::Active, QPalette::Base);
    if (identifier == u"clInfoBk")
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    // Qt's palette has neither of these two: their usual shades.
    if (identifier == u"clGradientInactiveCaption")
        return QColor(215, 228, 242);  // the gradient of an inactive title bar
    if (identifier == u"clGrayText")
        return QColor(109, 109, 109);  // the text of disabled controls and menu entries
    if (identifier == u"clCream")
        return QColor(255, 251, 240);
    if (identifier == u"clLime")
        return QColor(0, 255, 0);
    throw Exception(u"Unknown colour " + ToUnicodeString(identifier));
}

// The owner is ignored: the form has no Qt parent and is a top-level window.
TForm::TForm(TComponent*) : TControl<QWidget>(nullptr) {}

// Publishing the same name again replaces the earlier handler.
void TForm::Publish(const QString& name, TNotifyEvent handler) { published_[name] = std::move(handler); }

TNotifyEvent TForm::PublishedMethod(const QString& name) const
{
    const auto found = published_.find(name);
    if (found == published_.end())
        throw Exception(u"Method " + ToUnicodeString(name) + u" not found");
    return found->second;
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Closed is emitted only if the event is still accepted after the base handler, so a refused
    // close does not report one.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void TForm::ApplyDescription()
{
    // The window: fixed client size, a close box only, placed by the window system.
    const int width = property("ClientWidth").toInt();
    const int height = property("ClientHeight").toInt();
    setFixedSize(width, height);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    ApplyIcon(property("Icon").toString());
    ApplyColour(this, property("Color").toString());
    // findChildren reaches every descendant, not just direct children; controls without a Color
    // property keep their palette.
    const auto controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QVariant colour = control->property("Color");
        if (colour.isValid())
            ApplyColour(control, colour.toString());
        ApplyFont(control);
    }
    // The form's font last: it then reaches only the controls without a font of
    // their own, and no text is laid out twice.
    ApplyFont(this);
    for (QWidget* control : controls)
        if (auto* label = dynamic_cast<QLabel*>(control))
            label->adjustSize();  // labels size themselves to their captions
    ApplyTabOrder();
    BindEvents();
}

void TForm::ApplyIcon(const QString& path)
{
    // The icon is kept as bare square RGBA pixels: decoding an image file would
    // load every image-format plugin before the window could open.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(u"Cannot read the icon " + ToUnicodeString(path));
    const QByteArray pixels = file.readAll();
    // The side is the rounded square root of the pixel count; for example, 16384 bytes give 4096
    // pixels and side 64, and 64*64*4 matches. A 101-byte file gives side 5, and 100 does not
    // equal 101, so it throws; an empty file gives side 0.
    const int side = static_cast<int>(std::lround(std::sqrt(pixels.size() / 4.0)));
    if (side == 0 || qsizetype(side) * side * 4 != pixels.size())
        throw Exception(u"The icon " + ToUnicodeString(path) + u" is not square RGBA");
    // The QImage only views the bytes of pixels; the pixmap is made while that buffer is still
    // alive.
    const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), side, side, side * 4,
                         QImage::Format_RGBA8888);
    setWindowIcon(QIcon(QPixmap::fromImage(picture)));
}

void TForm::ApplyColour(QWidget* control, const QString& identifier)
{
    const QColor colour = ColourFromIdentifier(identifier);
    QPalette palette = control->palette();
    // An edit box's colour is its background, kept when it is disabled.
    const QPalette::ColorRole role = dynamic_cast<QLineEdit*>(control) ? QPalette::Base : QPalette::Window;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    control->setPalette(palette);
    // Only Window-role controls need their background filled; an edit box paints its own Base.
    control->setAutoFillBackground(role == QPalette::Window);
}

void TForm::ApplyFont(QWidget* control)
{
    const QVariant name = control->property("FontName");
    const QVariant height = control->property("FontHeight");
    if (!name.isValid() && !height.isValid())
        return;  // the parent's font
    QFont font = control->font();
    if (name.isValid())
        font.setFamilies({name.toString(), QStringLiteral("sans-serif")});
    if (height.isValid())
        font.setPixelSize(std::abs(height.toInt()));
    control->setFont(font);
}

void TForm::ApplyTabOrder()
{
    std::vector<std::pair<int, QWidget*>> ordered;
    for (QWidget* control : findChildren<QWidget*>()) {
        const QVariant order = control->property("TabOrder");
        // Controls without TabOrder, or that never take Tab focus, stay out of the chain.
        if (order.isValid() && control->focusPolicy() & Qt::TabFocus)
            ordered.emplace_back(order.toInt(), control);
    }
    // Equal TabOrder numbers keep the order in which findChildren listed them.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Consecutive pairs are chained, so a, b, c gives a then b, then b then c.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1].second, ordered[i].second);
}

void TForm::BindEvents()
{
    // Any handler name that was not published makes PublishedMethod throw, which stops the form
    // from being built.
    for (QWidget* control : findChildren<QWidget*>()) {
        const QVariant onChange = control->property("OnChange");
        if (onChange.isValid()) {
            auto* edit = dynamic_cast<TEdit*>(control);
            if (!edit)
                throw Exception(u"OnChange on a control that is no edit box");
            edit->OnChange = PublishedMethod(onChange.toString());
        }
        const QVariant onClick = control->property("OnClick");
        if (onClick.isValid()) {
            auto* button = dynamic_cast<TButton*>(control);
            if (!button)
                throw Exception(u"OnClick on a control that is no button");
            button->OnClick = PublishedMethod(onClick.toString());
        }
    }
}
