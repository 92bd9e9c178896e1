#include "app/WindowKeys.h"

#include <QShortcut>
#include <QWidget>

namespace lw::app {

void SetUpKeys(QWidget& window, std::function<void()> start) {
    const QKeyCombination keys[] = {
        QKeyCombination(Qt::ControlModifier, Qt::Key_Return),
        QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter)};
    for (const QKeyCombination key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, start);
    }
}

} // namespace lw::app
