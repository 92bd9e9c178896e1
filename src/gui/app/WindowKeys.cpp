/*
 * Wires the window's two keyboard shortcuts as QShortcut children of the window, which Qt deletes
 * along with it.
 */
#include "app/WindowKeys.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace lw::app {

void SetUpKeys(QWidget& window, std::function<void()> start, std::function<void()> undo,
               const QList<QWidget*>& textBoxes) {
    const QKeyCombination keys[] = {
        QKeyCombination(Qt::ControlModifier, Qt::Key_Return),
        QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter)};
    for (const QKeyCombination key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        // WindowShortcut makes Ctrl+Enter fire whichever child has focus, a text box included; the
        // keypad's Enter carries KeypadModifier, hence the second combination.
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, start);
    }
    QObject::connect(new QShortcut(QKeySequence::Undo, &window), &QShortcut::activated, &window,
                     [textBoxes, undo] {
                         // Focus in a listed box, or inside one, makes this do nothing, leaving
                         // Ctrl+Z to that box.
                         const QWidget* focus = QApplication::focusWidget();
                         for (const QWidget* box : textBoxes)
                             if (focus && (focus == box || box->isAncestorOf(focus)))
                                 return;
                         undo();
                     });
}

} // namespace lw::app
