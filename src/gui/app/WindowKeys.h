#pragma once

// The window's keys beyond its buttons' own Alt+letter keys and the tab
// order of its form.

#include <QList>

#include <functional>

class QWidget;

namespace lw::app {

// Ctrl+Enter calls `start` from anywhere in `window`, a text box included;
// Ctrl+Z calls `undo` outside `textBoxes`, which keep it for their own undo.
void SetUpKeys(QWidget& window, std::function<void()> start, std::function<void()> undo,
               const QList<QWidget*>& textBoxes);

} // namespace lw::app
