#pragma once

// The window's keys beyond its buttons' own Alt+letter keys and the tab
// order of its form.

class QAbstractButton;
class QWidget;

namespace lw::app {

// Ctrl+Enter presses `start` from anywhere in `window`, a text box included.
void SetUpKeys(QWidget& window, QAbstractButton* start);

} // namespace lw::app
