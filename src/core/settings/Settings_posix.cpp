#include "settings/SettingsPlatform.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace lw::settings {

// Qt keeps a write it could not save in the store it shares between objects
// and tries it again whenever another object is made, which then reports the
// failed write as its own status. So a write that cannot succeed is not
// handed to Qt: the file must open for writing, and its folder must take the
// lock file and the temporary copy that Qt writes beside it.
bool StoreTakesWrites(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!QFileInfo(info.absolutePath()).isDir())
        return true; // Qt makes the folder; let it try
    if (info.exists() && !QFile(fileName).open(QIODevice::ReadWrite))
        return false;
    QTemporaryFile probe(info.absolutePath() + QLatin1String("/.lineweft-XXXXXX"));
    return probe.open();
}

} // namespace lw::settings
