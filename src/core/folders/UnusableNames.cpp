/*
 * Gathers, per thread, readable paths of names the scan had to leave out. Each UnusableNames
 * object becomes the current collector when built and restores the previous one when destroyed, so
 * the objects stack and notes go to the innermost one. With no collector alive, notes are dropped.
 * Paths are kept once, in the order first noted.
 */
#include "folders/UnusableNames.h"

#include "paths/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lw::folders {

namespace {

// thread_local: scans on other threads each keep their own chain of collectors.
thread_local UnusableNames* g_current = nullptr;

} // namespace

UnusableNames::UnusableNames() : previous_(g_current) {
    g_current = this;
}

// Objects must end in reverse order of creation, as scoped locals do, for the previous collector
// to be restored correctly.
UnusableNames::~UnusableNames() {
    g_current = previous_;
}

void UnusableNames::Note(const QString& folder, const QByteArray& name) {
    if (!g_current)
        return;
    QString path = folder;
    const QChar sep = paths::Separator();
    if (!path.endsWith(sep))
        path += sep;
    path += paths::ReadableName(name);
    if (!g_current->paths_.contains(path))
        g_current->paths_.append(path);
}

void UnusableNames::NoteReadable(const QStringList& readablePaths) {
    if (!g_current)
        return;
    for (const QString& path : readablePaths)
        if (!g_current->paths_.contains(path))
            g_current->paths_.append(path);
}

report::Failure UnusableNameFailure(const QString& readablePath) {
    // A link whose target is missing gets its own message naming the target; any other path is
    // treated as an undecodable name.
    if (const QFileInfo link(readablePath); link.isSymLink() && !link.exists())
        return report::Failure(
            report::kErrFileNotFound, readablePath,
            QCoreApplication::translate("lw::folders",
                                        "A link that leads nowhere (to %1); it was left out")
                .arg(link.symLinkTarget()));
    return report::Failure(
        report::kErrPathFileAccess, readablePath,
        QCoreApplication::translate("lw::folders",
                                    "The name is not valid UTF-8, so no file can be opened "
                                    "by it here (its odd bytes are shown as \\xNN); it "
                                    "was left out"));
}

} // namespace lw::folders
