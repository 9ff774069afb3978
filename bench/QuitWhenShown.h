#pragma once
// Closes a window as soon as the window system first shows it (its first Expose
// event), from the event loop, so that the program's own shutdown path runs.
// Both benchmark programs stop the same way, so the comparison stays fair.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>

class QuitWhenShown : public QObject {
public:
    // window() names the widget to watch; it may not exist yet when this is made.
    explicit QuitWhenShown(std::function<QWidget*()> window) : window_(std::move(window))
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A window that never shows fails the run instead of hanging it.
        QTimer::singleShot(10000, this, [] {
            std::fprintf(stderr, "window not shown within 10 s\n");
            std::_Exit(1);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Expose) {
            QWidget* widget = window_();
            auto* handle = widget ? widget->windowHandle() : nullptr;
            if (handle && watched == handle && handle->isExposed()) {
                done_ = true;
                QTimer::singleShot(0, widget, [widget] { widget->close(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<QWidget*()> window_;
    bool done_ = false;
};
