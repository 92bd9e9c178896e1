/*
 * Asks the user for folders, files and a file extension through the Dialogs seam, and remembers
 * each choice in the settings through StoredChoices. A stored start folder is used only while it
 * still exists; otherwise the chooser opens at its own default. Each asking function runs its
 * dialog and its check for cancelling as separate numbered steps of the caller's guard, and stores
 * a choice only once it is known not to be empty.
 */
#include "app/Browse.h"

#include "app/AllFilesFilter.h"
#include "app/Dialogs.h"
#include "app/StoredChoices.h"
#include "folders/AddFolder.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lw::app {

using namespace lw::folders;

QString BrowseCallback(const QString& startFolder) {
    return lw::paths::IsExistingFolder(startFolder) ? startFolder : QString();
}

QString StoredStartFolder(const QString& key) {
    try {
        // The setting is read with an empty default and passed through BrowseCallback, so a folder
        // that has since been deleted gives empty.
        return BrowseCallback(lw::settings::ReadSetting(key, QString()));
    } catch (const lw::report::Failure&) {
        // A store that cannot be read was said at start: the chooser's own.
        return QString();
    }
}

QString BrowseForFolder(Dialogs& dialogs, const QString& prompt, const QString& startFolder) {
    QString chosen = dialogs.existingFolder(prompt, BrowseCallback(startFolder));
    if (chosen.isEmpty())
        return QString();
    // Trailing separators are removed one at a time, so "/home/a//" becomes "/home/a". A
    // one-character path such as "/" and a drive root such as "C:\" keep theirs.
    chosen = QDir::toNativeSeparators(chosen);
    const QChar sep = lw::paths::Separator();
    while (chosen.size() > 1 && chosen.endsWith(sep) && !IsDriveRoot(chosen))
        chosen.chop(1);
    return chosen;
}

namespace {

// This uses the "lw::app::Form1" context, the same one the QT_TRANSLATE_NOOP markers below give,
// so the extracted texts are found again at run time.
QString Text(const char* source) {
    return QCoreApplication::translate("lw::app::Form1", source);
}

} // namespace

std::optional<FolderToScan> AskFolderToScan(Dialogs& dialogs, StoredChoices& choices,
                                            lw::report::Guard& guard) {
    FolderToScan chosen;
    guard.step(100, [&] {
        // The default offered is the extension stored last, or "*" when none is stored. An empty
        // answer, which Cancel gives, is not stored.
        chosen.extension = dialogs.inputText(
            Text(QT_TRANSLATE_NOOP("lw::app::Form1", "Enter file extension to load:")) +
                QLatin1String("\r\r") +
                Text(QT_TRANSLATE_NOOP("lw::app::Form1", "(* for all files, txt for all txt "
                                                         "files, doc for all doc files, etc.)")),
            lw::settings::ReadSetting(lw::settings::kKeyExtension, QStringLiteral("*")));
        if (!chosen.extension.isEmpty())
            choices.storeInCommand(lw::settings::kKeyExtension, chosen.extension);
    });
    bool stop = false;
    guard.step(102, [&] { stop = chosen.extension.isEmpty(); });
    if (stop)
        return std::nullopt;
    guard.step(104, [&] {
        chosen.folder = BrowseForFolder(
            dialogs, Text(QT_TRANSLATE_NOOP("lw::app::Form1", "Please select folder:")),
            lw::settings::ReadSetting(lw::settings::kKeyLastFolder, QString()));
    });
    guard.step(106, [&] { stop = chosen.folder.isEmpty(); });
    if (stop)
        return std::nullopt;
    // The folder is stored only after the cancel check above, so a cancelled chooser leaves the
    // stored folder as it was.
    guard.step(334, [&] { choices.storeInCommand(lw::settings::kKeyLastFolder, chosen.folder); });
    return chosen;
}

QStringList AskFilesToAdd(Dialogs& dialogs, StoredChoices& choices, lw::report::Guard& guard) {
    QStringList chosen;
    guard.step(112, [&] {
        chosen = dialogs.openFileNames(
            Text(QT_TRANSLATE_NOOP("lw::app::Form1",
                                   "Add File(s) - Hold Ctrl or Shift to select multiple files")),
            AllFilesFilter(), StoredStartFolder(lw::settings::kKeyLastAddFolder));
    });
    bool cancelled = false;
    guard.step(114, [&] { cancelled = chosen.isEmpty(); });
    // No files are returned as well once guard.ended() is true, even if some were chosen.
    if (cancelled || guard.ended())
        return {};
    // The next time the dialog opens where these came from; a store that
    // cannot be written must not keep them from the list.
    guard.step(114, [&] {
        // The folder remembered is the absolute folder of the first chosen file, written with
        // native separators.
        choices.storeInCommand(lw::settings::kKeyLastAddFolder,
                               QDir::toNativeSeparators(QFileInfo(chosen.front()).absolutePath()));
    });
    return chosen;
}

QString ChooseOutputFolder(Dialogs& dialogs, StoredChoices& choices, lw::report::Guard& guard,
                           const QString& inBox) {
    QString chosen;
    guard.step(100, [&] {
        chosen = BrowseForFolder(
            dialogs, Text(QT_TRANSLATE_NOOP("lw::app::Form1", "Please select folder:")),
            !BrowseCallback(inBox).isEmpty()
                ? inBox
                : lw::settings::ReadSetting(lw::settings::kKeyLastFolderDot, QString()));
    });
    bool stop = false;
    guard.step(102, [&] { stop = chosen.isEmpty(); });
    if (stop)
        return QString();
    // A store that cannot be written must not keep the box from its folder.
    guard.step(104, [&] { choices.storeInCommand(lw::settings::kKeyLastFolderDot, chosen); });
    // A root already ends in a separator and is returned as it is, while "/data/out" becomes
    // "/data/out/".
    return chosen.endsWith(lw::paths::Separator()) ? chosen : chosen + lw::paths::Separator();
}

} // namespace lw::app
