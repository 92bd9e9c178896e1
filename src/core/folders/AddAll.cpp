#include "folders/AddAll.h"

#include "folders/AddFolder.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"

namespace lw::folders {

namespace {

// Runs one step under the guard, or silently without one. False when the
// step failed.
template <class Body> bool Step(lw::report::Guard* guard, int number, Body&& body) {
    if (guard)
        return guard->step(number, std::forward<Body>(body));
    try {
        body();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

QString CleanExtension(const QString& typed) {
    QString extension = typed.trimmed();
    if (extension.startsWith(QLatin1String("*.")))
        extension.remove(0, 2);
    else if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    return extension;
}

void CollectFilesInFolderTree(const QString& folder, const QString& extension,
                              const std::function<void(const QString&)>& add,
                              lw::report::Guard* guard) {
    const QChar sep = lw::paths::Separator();
    // Checked before the walk: a pattern of nothing would find nothing, and
    // say so only after a long scan.
    QString pattern;
    if (!Step(guard, 122, [&] {
            const QString cleaned = CleanExtension(extension);
            if (cleaned.isEmpty())
                throw lw::report::Failure(
                    lw::report::kErrInvalidArgument,
                    QLatin1Char('"') + extension +
                        QLatin1String("\" is no file extension: type * for all "
                                      "files, txt for all txt files"));
            pattern = QStringLiteral("*.") + cleaned;
        }))
        return;
    QStringList folders;
    // The separator is appended even to a root, which already ends in one;
    // NormalizeBackslashes cleans the paths later.
    Step(guard, 114, [&] { folders = QStringList{folder + sep}; });
    Step(guard, 116, [&] { GetSubDirectories2016(folders, true); });
    for (QString entry : folders) {
        Step(guard, 120, [&] { entry.chop(1); });
        FileNameArray names;
        if (!Step(guard, 122, [&] { names = GetFilesInFolder(entry, pattern); }) && !guard)
            continue;
        for (int i = 1; i <= names.upperBound(); ++i) {
            const QString& name = names[i];
            bool skip = false;
            Step(guard, 126, [&] { skip = name.startsWith(QLatin1Char('~')); });
            if (skip)
                continue;
            QString path;
            Step(guard, 128, [&] { path = entry + sep + name; });
            // The listing looked at the file just now: it exists, it is a
            // file, and its attribute word is known.
            Step(guard, 132, [&] {
                if (!names.isHiddenArchive(i))
                    add(lw::paths::NormalizeBackslashes(path));
            });
        }
    }
}

} // namespace lw::folders
