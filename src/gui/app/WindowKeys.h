#pragma once

// The window's keys beyond its buttons' own Alt+letter keys and the tab
// order of its form.

#include <functional>

class QWidget;

namespace lw::app {

// Ctrl+Enter calls `start` from anywhere in `window`, a text box included.
void SetUpKeys(QWidget& window, std::function<void()> start);

} // namespace lw::app
