#pragma once

// What a drop onto the list, or the paths named when the program starts,
// add to the list: a file as it is, a folder with every file below it.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace lw::app {

struct GatheredPaths {
    QStringList rows;
    QStringList missing;  // named at start and not there, as named
    QStringList unusable; // names whose bytes are no text here, readable
    // A folder's scan was cancelled: nothing of it all is added.
    bool cancelled = false;
};

// Walks `folder`, passing each file found to `add`; false when the walk was
// cancelled or could not begin.
using FolderScan =
    std::function<bool(const QString& folder, const std::function<void(const QString&)>& add)>;

// `unusable`: the paths given whose bytes are no text here, with a readable
// form of each.
GatheredPaths GatherStartPaths(const QStringList& paths, const QHash<QString, QString>& unusable,
                               const FolderScan& scan);
// The local files of a drop; other URLs are passed over.
GatheredPaths GatherDroppedUrls(const QList<QUrl>& urls, const FolderScan& scan);

} // namespace lw::app
