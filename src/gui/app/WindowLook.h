#pragma once

// The main window's look: its bold fonts and the background of its surfaces.

#include <QColor>

class QWidget;

namespace lw::app {

// The window's bold fonts, Arial where the desktop has it and the desktop's
// own family elsewhere; a button whose key is not in its caption names it
// in its tip.
void SetUpFonts(QWidget& window);

// The window and its frames drawn on `color` (the old skin's colour
// change); without it they keep the desktop's colours.
void PaintBackground(QWidget& window, const QColor& color);

} // namespace lw::app
