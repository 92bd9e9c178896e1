/*
 * Asks the dialog for a folder, starting at `startFolder` only when that exists. It converts the
 * answer to native separators and drops trailing separators except on a drive root, so "/data/"
 * becomes "/data" while "/" stays.
 */
#include "folders/Browse.h"

#include "folders/AddFolder.h"
#include "report/Dialogs.h"
#include "util/Main.h"

#include <QDir>

namespace AddFolder {

QString BrowseCallback(const QString& startFolder) {
    try {
        return Main::IsExistingFolder(startFolder) ? startFolder : QString();
    } catch (...) {
        return QString();
    }
}

QString BrowseForFolder(Dialogs& dialogs, const QString& prompt, const QString& startFolder) {
    QString chosen = dialogs.existingFolder(prompt, BrowseCallback(startFolder));
    if (chosen.isEmpty())
        return QString();
    chosen = QDir::toNativeSeparators(chosen);
    const QChar sep = Main::Separator();
    while (chosen.size() > 1 && chosen.endsWith(sep) && !IsDriveRoot(chosen))
        chosen.chop(1);
    return chosen;
}

} // namespace AddFolder
