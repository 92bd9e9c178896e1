#include "app/Browse.h"

#include "app/Dialogs.h"
#include "folders/AddFolder.h"
#include "paths/Paths.h"
#include "settings/Settings.h"

#include <QDir>

namespace lw::app {

using namespace lw::folders;

QString BrowseCallback(const QString& startFolder) {
    return lw::paths::IsExistingFolder(startFolder) ? startFolder : QString();
}

QString StoredStartFolder(const QString& key) {
    try {
        return BrowseCallback(lw::settings::ReadSetting(key, QString()));
    } catch (...) {
        return QString();
    }
}

QString BrowseForFolder(Dialogs& dialogs, const QString& prompt, const QString& startFolder) {
    QString chosen = dialogs.existingFolder(prompt, BrowseCallback(startFolder));
    if (chosen.isEmpty())
        return QString();
    chosen = QDir::toNativeSeparators(chosen);
    const QChar sep = lw::paths::Separator();
    while (chosen.size() > 1 && chosen.endsWith(sep) && !IsDriveRoot(chosen))
        chosen.chop(1);
    return chosen;
}

} // namespace lw::app
