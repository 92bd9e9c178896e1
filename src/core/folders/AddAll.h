#pragma once

// Every file of a folder and its sub-folders that the list takes, in the
// order the list receives them: the folder's own files first, then those of
// each sub-folder, breadth first. Used by "Add All File(s) In Folder", by a
// folder dropped onto the list and by the command line.

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace lw::report {
class Guard;
}

namespace lw::folders {

// The extension in what the user typed: without surrounding blanks and
// without a leading "*." or ".", so that "*.txt", ".txt" and " txt " all
// mean "txt". Empty when nothing is left.
QString CleanExtension(const QString& typed);
// Several extensions typed in one, split at commas ("txt, md" or "*.txt,*.md"),
// each cleaned; the pieces that clean to nothing are dropped.
QStringList CleanExtensions(const QString& typed);

// `extension` as typed: the file pattern is "*." + each of
// CleanExtensions(extension) ("*" takes every file), and a folder's files come
// in the listing's order whatever the order of the extensions; what cleans to
// nothing is a failure and nothing is listed. Names beginning with "~", files that cannot be
// opened and files that are hidden + archive and nothing else are left out;
// each path passes through NormalizeBackslashes before `add` receives it.
//
// With a guard, failures are reported under the steps of the Add All command
// and the walk goes on; without one, a folder that fails is skipped silently.
//
// `control` lets another thread follow the walk and end it; see WalkControl.
enum class WalkOutcome { Complete, Cancelled };

struct WalkControl {
    // Set from any thread: the walk ends at the next directory entry it
    // looks at, and answers Cancelled. What `add` received by then is only
    // part of the tree, for the caller to drop.
    const std::atomic<bool>* cancel = nullptr;
    // After each file `add` took: how many it has taken so far.
    std::function<void(qint64)> counted;
};

WalkOutcome CollectFilesInFolderTree(const QString& folder, const QString& extension,
                                     const std::function<void(const QString&)>& add,
                                     lw::report::Guard* guard = nullptr,
                                     const WalkControl& control = {});

} // namespace lw::folders
