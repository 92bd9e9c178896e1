#include "app/WindowPlace.h"

#include "report/ErrorReport.h"
#include "settings/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace lw::app {

namespace {

// The frame a window manager puts around the window, before it has one: the
// style's title bar and a thin border.
QMargins ExpectedFrame(const QWidget& window) {
    const QMargins known(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    if (window.isVisible() && !known.isNull())
        return known;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {4, std::max(title, 24) + 4, 4, 4};
}

QRect StoredPlace() {
    try {
        const QStringList parts =
            lw::settings::ReadSetting(lw::settings::kKeyWindowPlace, QString())
                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 4)
            return {};
        int numbers[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            numbers[i] = parts[i].toInt(&ok);
            if (!ok)
                return {};
        }
        const QRect place(numbers[0], numbers[1], numbers[2], numbers[3]);
        return place.width() > 0 && place.height() > 0 ? place : QRect();
    } catch (const lw::report::Failure&) {
        // A store that cannot be read: the designed place.
        return {};
    }
}

} // namespace

QRect FitOnScreen(QRect wanted, const QSize& minimum, const QRect& available,
                  const QMargins& frame) {
    const QSize room = available.marginsRemoved(frame).size();
    wanted.setSize(wanted.size().boundedTo(room).expandedTo(minimum));
    QRect outer = wanted.marginsAdded(frame);
    // Off an edge: back in, the title bar first.
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    return outer.marginsRemoved(frame);
}

void PlaceWindow(QWidget& window, const QSize& designed) {
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    QRect wanted = StoredPlace();
    const QScreen* screen = wanted.isValid() ? QGuiApplication::screenAt(wanted.center()) : nullptr;
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The designed size, or what the texts of the language shown need.
        QRect centred(QPoint(), designed.expandedTo(minimum));
        centred.moveCenter(screen->availableGeometry().center());
        wanted = centred;
    }
    const QMargins frame = ExpectedFrame(window);
    const QRect place = FitOnScreen(wanted, minimum, screen->availableGeometry(), frame);
    window.resize(place.size());
    // A window's position is its frame's.
    window.move(place.topLeft() - QPoint(frame.left(), frame.top()));
}

void KeepWindowPlace(const QWidget& window) {
    const QRect place = window.geometry();
    try {
        lw::settings::WriteSetting(lw::settings::kKeyWindowPlace, QStringLiteral("%1 %2 %3 %4")
                                                                      .arg(place.x())
                                                                      .arg(place.y())
                                                                      .arg(place.width())
                                                                      .arg(place.height()));
    } catch (const lw::report::Failure&) {
        // The program is ending; a place not kept is no reason for a box.
    }
}

} // namespace lw::app
