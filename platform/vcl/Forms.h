#pragma once
// A form: a fixed-size top-level window built from its Qt Designer description.
#include <QWidget>

#include <map>

#include "Classes.h"
#include "Controls.h"

class TApplication;

// What the description sets beyond Qt's own properties, as dynamic properties of
// each control (the names of the class library's settings):
//   Icon        the window's icon: a file of bare square RGBA pixels (form only)
//   Color       a colour identifier: clBtnFace, clWindow, clInfoBk, clCream, ...
//   FontName    the font's family
//   FontHeight  the character height in pixels at 96 dpi, negative as in -16
//   TabOrder    the control's place in the Tab cycle
//   OnChange, OnClick   the name of the form's method that handles the event
// The form itself carries ClientWidth and ClientHeight; its window has a close box
// only and cannot be resized.
class TForm : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TForm(TComponent* AOwner);

signals:
    void Closed();

protected:
    // Builds the form from its description (uic's setupUi), then applies the
    // settings above and binds the events to the methods published by name.
    template <class TDescription>
    void LoadDescription(TDescription& description)
    {
        description.setupUi(this);
        ApplyDescription();
    }

    // Makes a handler known by the name the description uses for it.
    void Publish(const QString& name, TNotifyEvent handler);

    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyDescription();
    void ApplyIcon(const QString& path);
    void ApplyColour(QWidget* control, const QString& identifier);
    void ApplyFont(QWidget* control);
    void ApplyTabOrder();
    void BindEvents();
    TNotifyEvent PublishedMethod(const QString& name) const;

    std::map<QString, TNotifyEvent> published_;
};

// The colour that a class-library colour identifier names, from the palette for the
// system colours. Raises Exception for an unknown identifier.
QColor ColourFromIdentifier(const QString& identifier);
