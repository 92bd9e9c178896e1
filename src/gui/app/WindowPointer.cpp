#include "app/WindowPointer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

namespace lw::app {

void WindowPointers::set(WindowPointer pointer) {
    // Called on every mouse move; the window's cursor changes only when needed.
    if (pointer == current_)
        return;
    // The hourglass covers every control of the window, not just the one that
    // happens to be under the mouse, so it is the application's override.
    if (current_ == WindowPointer::Hourglass)
        QGuiApplication::restoreOverrideCursor();
    current_ = pointer;
    switch (pointer) {
    case WindowPointer::Default:
        window_.unsetCursor();
        break;
    case WindowPointer::Custom:
        window_.setCursor(custom_);
        break;
    case WindowPointer::Hourglass:
        window_.setCursor(Qt::WaitCursor);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        break;
    }
}

void WindowPointers::follow(QWidget* control, bool neutral) {
    // The hover rules need mouse moves without a pressed button.
    control->setMouseTracking(true);
    control->installEventFilter(this);
    if (neutral)
        neutral_ << control;
}

bool WindowPointers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove ||
        static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
        return QObject::eventFilter(watched, event);
    if (current_ != WindowPointer::Hourglass && !neutral_.contains(watched))
        set(qobject_cast<QPushButton*>(watched) ? WindowPointer::Custom : WindowPointer::Default);
    // A hover belongs to the control under the pointer alone; passed on to
    // the frame or the window it would undo the rule just applied.
    return true;
}

} // namespace lw::app
