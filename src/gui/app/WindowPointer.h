#pragma once

// The mouse pointer over the main window: the usual arrow, the hand over the
// buttons, and the hourglass over the whole program while it is busy.

#include <QCursor>
#include <QObject>

class QWidget;

namespace lw::app {

enum class WindowPointer { Default, Custom, Hourglass };

class WindowPointers : public QObject {
public:
    explicit WindowPointers(QWidget& window) : window_(window) {}
    // A window that goes away busy leaves no hourglass behind.
    ~WindowPointers() override { set(WindowPointer::Default); }

    // The pointer follows the mouse over `control`: the hand over a button,
    // the arrow elsewhere, and nothing changes over a `neutral` one. Never
    // while the hourglass shows.
    void follow(QWidget* control, bool neutral = false);

    // The hand of the buttons (Custom); the arrow where there is none.
    void setCustom(const QCursor& cursor) { custom_ = cursor; }
    void set(WindowPointer pointer);
    WindowPointer current() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QList<QObject*> neutral_;
    QCursor custom_{Qt::ArrowCursor};
    WindowPointer current_ = WindowPointer::Default;
};

} // namespace lw::app
