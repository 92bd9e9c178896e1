#pragma once

// Where the main window opens and how big: the place and size it had when it
// was closed, else its designed size centred; always on the screen, title bar
// included, whatever the screen's size and scale.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace lw::app {

// `wanted` (the window without its frame) moved and shrunk until it and
// `frame` around it lie within `available`; never smaller than `minimum`.
QRect FitOnScreen(QRect wanted, const QSize& minimum, const QRect& available,
                  const QMargins& frame);

// Gives the window its stored place and size, or `designed` centred on the
// primary screen, fitted to the screen it lands on.
void PlaceWindow(QWidget& window, const QSize& designed);
// Stores the window's place and size for the next start; a store that cannot
// be written keeps nothing.
void KeepWindowPlace(const QWidget& window);

} // namespace lw::app
