#include "folders/AddAll.h"

#include "report/ErrorReport.h"
#include "folders/AddFolder.h"
#include "util/Main.h"

namespace AddFolder {

namespace {

// Runs one step under the guard, or silently without one. False when the
// step failed.
template <class Body> bool Step(lw::Guard* guard, int number, Body&& body) {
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

void CollectFilesInFolderTree(const QString& folder, const QString& extension,
                              const std::function<void(const QString&)>& add, lw::Guard* guard) {
    const QChar sep = Main::Separator();
    QStringList folders;
    // The separator is appended even to a root, which already ends in one;
    // NormalizeBackslashes cleans the paths later.
    Step(guard, 114, [&] { folders = QStringList{folder + sep}; });
    Step(guard, 116, [&] { GetSubDirectories2016(folders, true); });
    const QString pattern = QStringLiteral("*.") + extension;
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
            Step(guard, 132, [&] {
                if (Main::IsExistingFile(path) &&
                    FileAttributes(path) != (kAttrHidden | kAttrArchive))
                    add(Main::NormalizeBackslashes(path));
            });
        }
    }
}

} // namespace AddFolder
