#include "folders/AddFolder.h"
#include "folders/AddFolderPlatform.h"
#include "folders/UnusableNames.h"
#include "report/Locations.h"

#include "paths/Paths.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

namespace lw::folders {

lw::report::Failure PathFailure(const QString& path, const std::error_code& error) {
    return lw::report::Failure(lw::report::CodeForSystemError(error), path,
                               QString::fromLocal8Bit(error.message()));
}

namespace {

// Hidden system folders, without and with the reparse-point bit: the walk
// leaves them out. The test is on the whole word, not on bits.
constexpr int kHiddenSystemFolder = kAttrDirectory | kAttrSystem | kAttrHidden;
constexpr int kHiddenSystemLink = kHiddenSystemFolder | kAttrReparsePoint;

// NTFS keeps a folder's names ordered by their upper-case form, one UTF-16
// unit at a time, and lists them in that order; Linux lists them unsorted.
QString NtfsKey(const QString& name) {
    QString key = name;
    for (QChar& c : key) {
        const char32_t upper = QChar::toUpper(char32_t(c.unicode()));
        if (upper <= 0xFFFF)
            c = QChar(char16_t(upper));
    }
    return key;
}

struct Listed {
    QString key; // NtfsKey(name)
    QString name;
    bool link = false;
};

void SortAsNtfs(std::vector<Listed>& entries) {
    std::sort(entries.begin(), entries.end(), [](const Listed& a, const Listed& b) {
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
}

// Wildcard match of an upper-cased name against an upper-cased pattern: "*"
// any run, "?" any one character. Only the pattern has wildcards: a "*" or
// "?" in a name (Linux allows both) is a character like any other.
bool WildcardMatch(QStringView name, QStringView pattern) {
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool MatchesPattern(QStringView nameKey, QStringView patternKey) {
    if (WildcardMatch(nameKey, patternKey))
        return true;
    // As on Windows, a closing ".*" also takes names without a dot, so that
    // "*.*" lists every file.
    return patternKey.endsWith(QLatin1String(".*")) && !nameKey.contains(u'.') &&
           WildcardMatch(nameKey, patternKey.chopped(2));
}

QString RealLocation(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

bool IsRootLocation(const QString& real) {
    return !real.isEmpty() && QFileInfo(real).isRoot();
}

QString JoinLocation(const QString& real, const QString& name) {
    return real.endsWith(u'/') ? real + name : real + u'/' + name;
}

// What the walk needs to know of one folder.
struct FolderObject {
    int attributes = 0;
    bool isRoot = false;
};

FolderObject GetFolder(const QString& path, const QString& real) {
    std::error_code error;
    const int word = AttributeWord(path, error);
    if (word < 0)
        throw PathFailure(path, error);
    return {word, IsRootLocation(real)};
}

bool Accepts(const FolderObject& folder) {
    return folder.isRoot ||
           (folder.attributes != kHiddenSystemFolder && folder.attributes != kHiddenSystemLink);
}

// The sub-folders of `folder` (links to folders included) in NTFS order.
// Throws when the folder cannot be listed.
std::vector<Listed> ListSubFolders(const QString& folder, const std::atomic<bool>* cancel) {
    std::vector<Listed> found;
    for (FolderEntry& entry : ReadFolder(folder, false, cancel)) {
        if (!entry.folder)
            continue;
        if (!entry.unusable.isEmpty())
            UnusableNames::Note(folder, entry.unusable);
        else
            found.push_back({NtfsKey(entry.name), std::move(entry.name), entry.link});
    }
    SortAsNtfs(found);
    return found;
}

// One walk's record of where its folders really lie. A link can lead back to
// one of its own parents, or to a folder that is reached another way too; a
// folder whose real location the result already holds is not added again, so
// link loops end and no folder is listed twice. A link into the tree being
// walked is not followed at all: the folder it names is listed under its own
// path, whichever name the platform lists first.
struct WalkState {
    QHash<QString, QString> location; // folder path as listed -> real location
    QSet<QString> taken;              // real locations of the folders kept
    QStringList trees;                // real locations of the folders the walk began with
    bool started = false;
    const std::atomic<bool>* cancel = nullptr;

    bool cancelled() const { return CancelSet(cancel); }

    bool inWalkedTree(const QString& real) const {
        for (const QString& tree : trees) {
            if (real.compare(tree, kPathCase) == 0)
                return true;
            const QString inside = tree.endsWith(u'/') ? tree : tree + u'/';
            if (real.startsWith(inside, kPathCase))
                return true;
        }
        return false;
    }

    QString locationOf(const QString& path) {
        const auto it = location.constFind(path);
        if (it != location.cend())
            return *it;
        const QString real = RealLocation(path);
        location.insert(path, real);
        return real;
    }
};

// Answers how many of the entries `folders` held at the start are still
// there; the entries after them were added by this call.
qsizetype Walk(QStringList& folders, bool recurse, WalkState& state) {
    lw::report::Guard guard(lw::report::loc::kGetSubDirectories2016);
    const QChar sep = lw::paths::Separator();
    QStringList fresh;

    if (state.cancelled())
        return folders.size();
    guard.step(100, [&] {
        for (const QString& entry : folders) {
            if (state.cancelled())
                return;
            if (state.location.contains(entry))
                continue;
            const QString real = RealLocation(entry);
            state.location.insert(entry, real);
            if (!real.isEmpty()) {
                state.taken.insert(real);
                if (!state.started)
                    state.trees.append(real);
            }
        }
        state.started = true;
    });
    guard.step(104, [&] { fresh.clear(); });

    // Once the first folder is being listed, failures no longer show: a
    // folder that cannot be read just drops out of the result.
    bool silent = false;
    const auto step = [&](int number, auto&& body) {
        if (silent) {
            body();
            return true;
        }
        return guard.step(number, body);
    };

    for (qsizetype i = 0; i < folders.size() && !state.cancelled();) {
        const QString p = folders.at(i);
        const auto visit = [&] {
            bool exists = false;
            if (!step(108, [&] { exists = lw::paths::IsExistingFolder(p); }) || !exists)
                return;
            bool tooLong = true;
            if (!step(110, [&] { tooLong = p.size() >= kPathLimit; }) || tooLong)
                return;
            FolderObject folder;
            if (!step(112, [&] { folder = GetFolder(p, state.locationOf(p)); }))
                return;
            bool accepted = false;
            if (!step(116, [&] { accepted = Accepts(folder); }) || !accepted)
                return;

            silent = true;
            const std::vector<Listed> subFolders = ListSubFolders(p, state.cancel);
            const QString real = state.locationOf(p);
            for (const Listed& sub : subFolders) {
                if (state.cancelled())
                    return;
                const QString& name = sub.name;
                if (name.size() >= kPathLimit || HasUnusableCharacters(name) ||
                    name.contains(u'?') || name == QLatin1String(".") ||
                    name == QLatin1String(".."))
                    continue;
                const QString path = p + name + sep;
                const QString subReal =
                    sub.link || real.isEmpty() ? RealLocation(path) : JoinLocation(real, name);
                if (!subReal.isEmpty()) {
                    if (state.taken.contains(subReal) || (sub.link && state.inWalkedTree(subReal)))
                        continue;
                    // Only a folder that will be kept claims its location: a
                    // hidden link must not hide the folder it points to.
                    bool keep = false;
                    try {
                        keep = Accepts(GetFolder(path, subReal));
                    } catch (const lw::report::Failure&) {
                        // It claims nothing; the walk reports it when it
                        // gets there.
                    }
                    if (keep)
                        state.taken.insert(subReal);
                }
                state.location.insert(path, subReal);
                fresh.append(path);
            }
        };

        bool drop = false;
        try {
            visit();
        } catch (...) {
            // Only failures under the silent guard get here.
            const int code = lw::report::CurrentFailure().code();
            drop = code == lw::report::kErrPermissionDenied || code == lw::report::kErrPathNotFound;
        }
        if (drop) {
            const qsizetype at = folders.indexOf(p);
            if (at >= 0) {
                folders.removeAt(at);
                if (at <= i)
                    continue;
            }
        }
        ++i;
    }
    const qsizetype kept = folders.size();

    qsizetype ownEntries = fresh.size();
    guard.step(150, [&] {
        if (!fresh.isEmpty() && recurse && !state.cancelled())
            ownEntries = Walk(fresh, true, state);
    });

    folders.reserve(folders.size() + fresh.size());
    for (qsizetype j = 0; j < fresh.size() && !state.cancelled(); ++j) {
        QString& q = fresh[j];
        if (j >= ownEntries) {
            // Checked and kept by the deeper call just now.
            guard.step(160, [&] { folders.append(std::move(q)); });
            continue;
        }
        bool exists = false;
        guard.step(154, [&] { exists = lw::paths::IsExistingFolder(q); });
        if (!exists)
            continue;
        bool accepted = false;
        guard.step(158, [&] { accepted = Accepts(GetFolder(q, state.locationOf(q))); });
        if (accepted)
            guard.step(160, [&] { folders.append(q); });
    }
    return kept;
}

} // namespace

int FileAttributes(const QString& path) {
    try {
        std::error_code error;
        return AttributeWord(path, error);
    } catch (const lw::report::Failure&) {
        // A question: no attributes to be had is its answer.
        return -1;
    }
}

bool IsDriveRoot(const QString& path) {
    try {
        return IsRootLocation(RealLocation(path));
    } catch (const lw::report::Failure&) {
        // A question: a path that cannot be followed is no drive's root.
        return false;
    }
}

bool HasUnusableCharacters(const QString& name) {
    for (const QChar c : name) {
        const int code = NameCharacterCode(c);
        if (code < 32 || (code >= 127 && code <= 159) || code == '?')
            return true;
    }
    return false;
}

void GetSubDirectories2016(QStringList& folders, bool recurse, const std::atomic<bool>* cancel) {
    WalkState state;
    state.cancel = cancel;
    Walk(folders, recurse, state);
}

FileNameArray GetFilesInFolder(const QString& folder, const QString& pattern,
                               const std::atomic<bool>* cancel) {
    const QChar sep = lw::paths::Separator();
    QString f = folder;
    if (!f.endsWith(sep))
        f += sep;

    const QString patternKey = NtfsKey(pattern);
    std::vector<Listed> found;
    // Like a wildcard search, a folder that is not there finds nothing.
    std::vector<FolderEntry> entries = ReadFolder(f, true, cancel);
    // Regular files only (links to them included): no folders, and no pipes
    // or devices, which are not text files and may block when opened.
    for (FolderEntry& entry : entries) {
        if (!entry.regular && !entry.dangling)
            continue;
        QString key = NtfsKey(entry.name);
        if (!KeepsFileName(entry.name))
            continue;
        if (!MatchesPattern(key, patternKey))
            continue;
        // A link that leads nowhere is said, not left out in silence.
        if (entry.dangling) {
            UnusableNames::Note(f, entry.unusable.isEmpty() ? QFile::encodeName(entry.name)
                                                            : entry.unusable);
            continue;
        }
        if (!entry.unusable.isEmpty())
            UnusableNames::Note(f, entry.unusable);
        else
            found.push_back({std::move(key), std::move(entry.name), entry.link});
    }
    SortAsNtfs(found);

    QStringList names;
    std::vector<bool> hiddenArchive;
    names.reserve(qsizetype(found.size()));
    for (const Listed& entry : found) {
        if (CancelSet(cancel))
            break;
        const std::optional<bool> word34 = IsHiddenArchive(f, entry.name, entry.link);
        if (!word34)
            continue;
        hiddenArchive.push_back(*word34);
        names.append(entry.name);
    }
    FileNameArray result;
    if (names.isEmpty())
        return result;
    names.squeeze();
    result.lowerBound = 1;
    result.items = std::move(names);
    result.hiddenArchive = std::move(hiddenArchive);
    return result;
}

} // namespace lw::folders
