#include "filelist/RowMover.h"

#include "filelist/FileList.h"

#include <QPixmap>
#include <QTreeWidget>

namespace lw::filelist {

void RowMover::pick(const QPixmap& picture) {
    // Without its picture the row still moves, under the usual pointer.
    if (!picture.isNull())
        list_.viewport()->setCursor(QCursor(picture));
    const int current = SelectedIndex(&list_);
    moving_ = current ? QPersistentModelIndex(list_.model()->index(current - 1, 0))
                      : QPersistentModelIndex();
}

void RowMover::release() {
    held_ = false;
    list_.viewport()->setCursor(Qt::ArrowCursor);
}

void RowMover::moveTo(const QPoint& position) {
    QTreeWidget* list = &list_;
    const int target = HitTest(list, position);
    // A moving row that was removed meanwhile moves nothing.
    if (!held_ || target == 0 || !moving_.isValid())
        return;
    const int moving = moving_.row() + 1;
    const QString kept = RowText(list, moving);
    if (kept == RowText(list, target))
        return;
    SetRowText(list, moving, RowText(list, target));
    SetRowText(list, target, kept);
    SelectRow(list, target);
    moving_ = QPersistentModelIndex(list->model()->index(target - 1, 0));
    // Near the list's top or bottom edge the neighbouring row comes into view.
    const int height = list->viewport()->height();
    if (position.y() < height / 4) {
        if (target >= 2)
            EnsureRowVisible(list, target - 1);
    } else if (position.y() >= height - height / 4) {
        if (RowCount(list) >= target + 1)
            EnsureRowVisible(list, target + 1);
    }
}

} // namespace lw::filelist
