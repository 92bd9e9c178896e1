/*
 * Filters a line edit's drag and drop so that one local folder, and nothing else carrying URLs,
 * can be dropped on it. DroppedFolder picks the folder out of the drag's data, and eventFilter
 * accepts or refuses each drag step from that. Only the drop itself hands the folder to the
 * callback. Drags without URLs pass on to the box untouched.
 */
#include "app/FolderDrop.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace lw::app {

// With the box as its parent, the filter lives as long as the box does.
FolderDrop::FolderDrop(QLineEdit* box, std::function<void(const QString&)> take)
    : QObject(box), box_(box), take_(std::move(take)) {
    box->installEventFilter(this);
}

QString FolderDrop::DroppedFolder(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // Several URLs, or one that is not local, are refused alike.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString path = urls.front().toLocalFile();
    // A dropped file yields empty, so it is refused like a remote URL.
    return QFileInfo(path).isDir() ? QDir::toNativeSeparators(path) : QString();
}

bool FolderDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Text dragged in is the box's own business; files are not text.
        if (!drop->mimeData() || !drop->mimeData()->hasUrls())
            return false;
        const QString folder = DroppedFolder(drop->mimeData());
        // Returning true after ignore swallows the event, so the box cannot type the URLs into its
        // text. A read-only box refuses even a real folder.
        if (folder.isEmpty() || box_->isReadOnly()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Enter and move only accept, so that the pointer shows the drop is allowed. The callback
        // runs once, on the drop.
        if (event->type() == QEvent::Drop)
            take_(folder);
        return true;
    }
    default:
        return false;
    }
}

} // namespace lw::app
