#include "folders/AddAll.h"

#include "folders/AddFolder.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QSet>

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
    } catch (const lw::report::Failure&) {
        return false;
    }
}

// The files of one folder that match any of `patterns`, in the order the
// listing of every file gives them.
FileNameArray FilesMatching(const QString& folder, const QStringList& patterns,
                            const std::atomic<bool>* cancel) {
    if (patterns.size() == 1)
        return GetFilesInFolder(folder, patterns.front(), cancel);
    QSet<QString> matched;
    for (const QString& pattern : patterns) {
        const FileNameArray names = GetFilesInFolder(folder, pattern, cancel);
        for (int i = 1; i <= names.upperBound(); ++i)
            matched.insert(names[i]);
    }
    FileNameArray all = GetFilesInFolder(folder, QStringLiteral("*.*"), cancel);
    FileNameArray kept;
    for (int i = 1; i <= all.upperBound(); ++i) {
        if (!matched.contains(all[i]))
            continue;
        if (kept.lowerBound == 0) {
            kept.lowerBound = 1;
            kept.items.clear();
            kept.hiddenArchive.clear();
        }
        kept.items.append(all[i]);
        kept.hiddenArchive.push_back(all.isHiddenArchive(i));
    }
    return kept;
}

} // namespace

QStringList CleanExtensions(const QString& typed) {
    QStringList extensions;
    for (const QString& piece : typed.split(QLatin1Char(','))) {
        const QString extension = CleanExtension(piece);
        if (!extension.isEmpty() && !extensions.contains(extension))
            extensions << extension;
    }
    return extensions;
}

QString CleanExtension(const QString& typed) {
    QString extension = typed.trimmed();
    if (extension.startsWith(QLatin1String("*.")))
        extension.remove(0, 2);
    else if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    return extension;
}

WalkOutcome CollectFilesInFolderTree(const QString& folder, const QString& extension,
                                     const std::function<void(const QString&)>& add,
                                     lw::report::Guard* guard, const WalkControl& control) {
    const QChar sep = lw::paths::Separator();
    const std::atomic<bool>* cancel = control.cancel;
    const auto outcome = [cancel] {
        return CancelSet(cancel) ? WalkOutcome::Cancelled : WalkOutcome::Complete;
    };
    qint64 taken = 0;
    // Checked before the walk: a pattern of nothing would find nothing, and
    // say so only after a long scan.
    QStringList patterns;
    if (!Step(guard, 122, [&] {
            const QStringList cleaned = CleanExtensions(extension);
            if (cleaned.isEmpty())
                throw lw::report::Failure(
                    lw::report::kErrInvalidArgument,
                    QCoreApplication::translate("lw::folders",
                                                "\"%1\" is no file extension: type * for all "
                                                "files, txt for all txt files")
                        .arg(extension));
            // "*" among others takes every file: one listing does.
            if (cleaned.contains(QStringLiteral("*")))
                patterns = QStringList{QStringLiteral("*.*")};
            else
                for (const QString& one : cleaned)
                    patterns << QStringLiteral("*.") + one;
        }))
        return outcome();
    QStringList folders;
    // The separator is appended even to a root, which already ends in one;
    // NormalizeBackslashes cleans the paths later.
    Step(guard, 114, [&] { folders = QStringList{folder + sep}; });
    Step(guard, 116, [&] { GetSubDirectories2016(folders, true, cancel); });
    for (QString entry : folders) {
        if (CancelSet(cancel))
            break;
        Step(guard, 120, [&] { entry.chop(1); });
        FileNameArray names;
        if (!Step(guard, 122, [&] { names = FilesMatching(entry, patterns, cancel); }) && !guard)
            continue;
        for (int i = 1; i <= names.upperBound(); ++i) {
            if (CancelSet(cancel))
                return WalkOutcome::Cancelled;
            const QString& name = names[i];
            bool skip = false;
            Step(guard, 126, [&] { skip = name.startsWith(QLatin1Char('~')); });
            if (skip)
                continue;
            QString path;
            Step(guard, 128, [&] { path = entry + sep + name; });
            // The listing looked at the file just now: it exists, it is a
            // file, and its attribute word is known.
            bool added = false;
            Step(guard, 132, [&] {
                if (!names.isHiddenArchive(i)) {
                    add(lw::paths::NormalizeBackslashes(path));
                    added = true;
                }
            });
            if (added && control.counted)
                control.counted(++taken);
        }
    }
    return outcome();
}

} // namespace lw::folders
