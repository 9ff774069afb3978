#pragma once
// An edit box's context menu, opened as a right click opens it.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

// The menu a right click in the middle of `widget` pops up; null when none opens.
// It stays open until the caller closes it.
inline QMenu* openContextMenu(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// An entry's text as the menu shows it: without the accelerator's "&" and without
// the shortcut after the tab.
inline QString entryText(const QAction* action) { return action->text().section(u'\t', 0, 0).remove(u'&'); }
