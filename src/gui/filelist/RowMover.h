#pragma once

// Moving a row of the list with the mouse: the row pressed on follows the
// pointer while the button is held, swapping places with each row it
// passes.

#include <QPersistentModelIndex>

class QPixmap;
class QPoint;
class QTreeWidget;

namespace lw::filelist {

class RowMover {
public:
    explicit RowMover(QTreeWidget& list) : list_(list) {}

    // A row was pressed: it is the one that moves, under `picture` where
    // there is one.
    void pick(const QPixmap& picture);
    void press() { held_ = true; }
    // The button is released: the usual pointer again.
    void release();
    bool held() const { return held_; }
    // The pointer is at `position` of the list's viewport with the button
    // held: the row moves there.
    void moveTo(const QPoint& position);

private:
    QTreeWidget& list_;
    bool held_ = false;
    QPersistentModelIndex moving_;
};

} // namespace lw::filelist
