/*
 * Gives the main window its bold fonts and background colour. Both functions walk the window's
 * children with findChildren at the time of the call, so widgets added afterwards keep the font
 * and colours they already had.
 */
#include "app/WindowLook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPushButton>

namespace lw::app {

namespace {

QFont WindowFont(qreal pointSize) {
    // Where Arial is missing, the desktop's own family rather than whatever
    // the font matcher puts in its place.
    const QString arial = QStringLiteral("Arial");
    QFont font(QFontDatabase::hasFamily(arial) ? arial : QApplication::font().family());
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

} // namespace

void SetUpFonts(QWidget& window) {
    window.setFont(WindowFont(9));
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // Buttons get 11.25 points against 9 for the rest of the window; a button with a shortcut
        // gets a tip of the form "tip (key)", with the key in the desktop's own notation.
        button->setFont(WindowFont(11.25));
        if (!button->shortcut().isEmpty())
            button->setToolTip(
                QCoreApplication::translate("lw::app::Form1", "%1 (%2)")
                    .arg(button->toolTip(), button->shortcut().toString(QKeySequence::NativeText)));
    }
}

void PaintBackground(QWidget& window, const QColor& color) {
    QList<QWidget*> surfaces{&window};
    for (QGroupBox* frame : window.findChildren<QGroupBox*>())
        surfaces << frame;
    for (QWidget* surface : surfaces) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, color);
        surface->setPalette(palette);
        // Without autoFillBackground a widget does not paint its Window colour, so the palette
        // change alone would not show.
        surface->setAutoFillBackground(true);
    }
}

} // namespace lw::app
