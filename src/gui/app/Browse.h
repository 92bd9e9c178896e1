#pragma once

// The folder chooser that "Add All File(s) In Folder" and "..." open.

#include <QString>
#include <QStringList>

#include <optional>

namespace lw::report {
class Guard;
}

namespace lw::app {

class Dialogs;
class StoredChoices;

// The folder the chooser opens on: the start folder while it exists, else the
// chooser's own default. Never fails.
QString BrowseCallback(const QString& startFolder);

// The folder stored under `key` while it exists, else empty; a store that
// cannot be read gives empty too.
QString StoredStartFolder(const QString& key);

// The chosen folder without a trailing separator, except for a root, which
// keeps its own ("/", "C:\"); the empty text when the user cancelled.
QString BrowseForFolder(Dialogs& dialogs, const QString& prompt, const QString& startFolder);

// "Add All File(s) In Folder": the extension asked for and the folder
// chosen, each remembered; none when either was cancelled. Each step is
// reported under `guard`.
struct FolderToScan {
    QString extension;
    QString folder;
};
std::optional<FolderToScan> AskFolderToScan(Dialogs& dialogs, StoredChoices& choices,
                                            lw::report::Guard& guard);

// "Add File(s)": the files chosen, the dialog opening where the last ones
// came from, which is remembered; none when it was cancelled or failed.
QStringList AskFilesToAdd(Dialogs& dialogs, StoredChoices& choices, lw::report::Guard& guard);

// "...": the output folder chosen, remembered and ending in a separator;
// empty when cancelled. The chooser opens at `inBox` while it is a folder,
// else at the one chosen last.
QString ChooseOutputFolder(Dialogs& dialogs, StoredChoices& choices, lw::report::Guard& guard,
                           const QString& inBox);

} // namespace lw::app
