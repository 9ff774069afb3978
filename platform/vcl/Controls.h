#pragma once
// The controls the form is made of, as thin layers over Qt's widgets. Each takes
// its class-library settings (colour, font, tab order, event) from the form
// description; see TForm::LoadDescription.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Classes.h"

// Show, Hide and Visible as the form uses them: Visible is the control's own flag,
// whatever its parent's state.
template <class TWidget>
class TControl : public TWidget {
public:
    using TWidget::TWidget;
    void Show() { this->setVisible(true); }
    void Hide() { this->setVisible(false); }
    bool Visible() const { return !this->isHidden(); }
};

// A single-line edit box. OnChange fires after every change of its text.
class TEdit : public TControl<QLineEdit> {
public:
    explicit TEdit(QWidget* parent = nullptr);
    UnicodeString Text() const { return ToUnicodeString(text()); }
    // Text written by the program is shown from its first character on, as far as
    // the box is wide; the caret goes to the start.
    void SetText(const UnicodeString& value);
    TNotifyEvent OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A one-line caption. It is as high as a line of its font as the Windows platform
// measures it, and its text sits on that line's baseline, where the form's layout
// expects it; fonts without Windows figures keep Qt's line.
class TLabel : public TControl<QLabel> {
public:
    explicit TLabel(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize WithWindowsLine(QSize size) const;
};

// A raised one-pixel bevel around other controls; never takes the focus.
class TPanel : public TControl<QFrame> {
public:
    explicit TPanel(QWidget* parent = nullptr);
};

// A push button that is neither a default nor a cancel button: Enter and Escape
// in other controls never press it. OnClick fires when it is pressed.
class TButton : public TControl<QPushButton> {
public:
    explicit TButton(QWidget* parent = nullptr);
    TNotifyEvent OnClick;

protected:
    // Enter presses the button while it has the focus, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
};
