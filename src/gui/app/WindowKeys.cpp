#include "app/WindowKeys.h"

#include <QAbstractButton>
#include <QShortcut>

namespace lw::app {

void SetUpKeys(QWidget& window, QAbstractButton* start) {
    const QKeyCombination keys[] = {
        QKeyCombination(Qt::ControlModifier, Qt::Key_Return),
        QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter)};
    for (const QKeyCombination key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, start, [start] {
            if (start->isEnabled())
                start->click();
        });
    }
}

} // namespace lw::app
