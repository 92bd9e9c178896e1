#pragma once

// The folder chooser that "Add All File(s) In Folder" and "..." open.

#include <QString>

class Dialogs;

namespace lw::app {

// The folder the chooser opens on: the start folder while it exists, else the
// chooser's own default. Never fails.
QString BrowseCallback(const QString& startFolder);

// The folder stored under `key` while it exists, else empty; a store that
// cannot be read gives empty too.
QString StoredStartFolder(const QString& key);

// The chosen folder without a trailing separator, except for a root, which
// keeps its own ("/", "C:\"); the empty text when the user cancelled.
QString BrowseForFolder(Dialogs& dialogs, const QString& prompt, const QString& startFolder);

} // namespace lw::app
