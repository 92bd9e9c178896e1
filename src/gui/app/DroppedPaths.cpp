/*
 * Turns the paths named at start, and the URLs dropped onto the list, into rows for the list,
 * setting aside paths that are missing or whose names are no text here. Files are added as they
 * are, and folders are walked by the caller's FolderScan. A cancelled walk sets a flag that ends
 * the loop over the remaining paths.
 */
#include "app/DroppedPaths.h"

#include "folders/AddFolder.h"
#include "paths/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace lw::app {

namespace {

// A file as it is, whatever its name; a folder with every file below it.
void Gather(const QString& path, GatheredPaths& into, const FolderScan& scan) {
    // A path counts as a folder only when Qt and the file attributes both say so. A negative
    // attribute value makes the path a plain file row.
    const int attributes = lw::folders::FileAttributes(path);
    const bool folder =
        QFileInfo(path).isDir() && attributes >= 0 && (attributes & lw::folders::kAttrDirectory);
    if (!folder) {
        into.rows << path;
        return;
    }
    into.cancelled = !scan(path, [&](const QString& found) { into.rows << found; });
}

} // namespace

GatheredPaths GatherStartPaths(const QStringList& paths, const QHash<QString, QString>& unusable,
                               const FolderScan& scan) {
    GatheredPaths gathered;
    for (const QString& typed : paths) {
        if (gathered.cancelled)
            break;
        // The path is looked up exactly as typed, before any check that it exists.
        if (const auto it = unusable.constFind(typed); it != unusable.constEnd()) {
            gathered.unusable << it.value();
            continue;
        }
        const QFileInfo info(typed);
        if (!info.exists()) {
            gathered.missing << QDir::toNativeSeparators(typed);
            continue;
        }
        Gather(QDir::toNativeSeparators(info.absoluteFilePath()), gathered, scan);
    }
    return gathered;
}

GatheredPaths GatherDroppedUrls(const QList<QUrl>& urls, const FolderScan& scan) {
    GatheredPaths gathered;
    for (const QUrl& url : urls) {
        if (gathered.cancelled)
            break;
        if (!url.isLocalFile())
            continue;
        // A name whose bytes are no text here could never be opened again.
        const QByteArray bytes =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (const QString readable = lw::paths::UnusableName(url.toLocalFile(), bytes);
            !readable.isEmpty())
            gathered.unusable << readable;
        else
            Gather(QDir::toNativeSeparators(url.toLocalFile()), gathered, scan);
    }
    return gathered;
}

} // namespace lw::app
