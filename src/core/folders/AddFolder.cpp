#include "folders/AddFolder.h"
#include "report/Locations.h"

#include "engine/CodePage.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace lw::folders {

namespace fs = std::filesystem;

namespace {

// Longest path the platform handles; a folder path this long or longer is
// kept but not looked into, a name this long is skipped.
#ifdef Q_OS_WIN
constexpr qsizetype kPathLimit = 260;
#else
constexpr qsizetype kPathLimit = 4096;
#endif

// Hidden system folders, without and with the reparse-point bit: the walk
// leaves them out. The test is on the whole word, not on bits.
constexpr int kHiddenSystemFolder = kAttrDirectory | kAttrSystem | kAttrHidden;
constexpr int kHiddenSystemLink = kHiddenSystemFolder | kAttrReparsePoint;

lw::report::Failure PathFailure(const QString& path, const std::error_code& error) {
    return lw::report::Failure(lw::report::CodeForSystemError(error),
                               QDir::toNativeSeparators(path) + QLatin1String(": ") +
                                   QString::fromLocal8Bit(error.message()));
}

void YieldToEventLoop() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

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

int AttributeWord(const QString& path, std::error_code& error) {
#ifdef Q_OS_WIN
    const DWORD word =
        GetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
    if (word == INVALID_FILE_ATTRIBUTES) {
        error = std::error_code(int(GetLastError()), std::system_category());
        return -1;
    }
    return int(word);
#else
    // A trailing separator would make the look-up follow a link.
    QString own = path;
    while (own.size() > 1 && own.endsWith(u'/'))
        own.chop(1);
    const fs::path fsPath = lw::paths::FsPath(own);
    const fs::file_status status = fs::symlink_status(fsPath, error);
    if (error || !fs::exists(status)) {
        if (!error)
            error = std::make_error_code(std::errc::no_such_file_or_directory);
        return -1;
    }
    const bool link = fs::is_symlink(status);
    std::error_code targetError;
    const bool folder =
        link ? fs::is_directory(fs::status(fsPath, targetError)) : fs::is_directory(status);
    int word = folder ? kAttrDirectory : kAttrArchive;
    // The permission bits, not what the caller may do: root may write anything.
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        word |= kAttrReadOnly;
    const QString name = own.mid(own.lastIndexOf(u'/') + 1);
    if (name.startsWith(u'.') && name != QLatin1String(".") && name != QLatin1String("..")) {
        word |= kAttrHidden;
        if (folder)
            word |= kAttrSystem;
    }
    if (link)
        word |= kAttrReparsePoint;
    return word;
#endif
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

// One entry of a folder as the listing gives it.
struct Entry {
    QString name;
    bool regular = false; // a regular file, or a link to one
    bool folder = false;  // a folder, or a link to one
    bool link = false;
};

// The entries of `folder`, each looked at once: by the type the listing
// gives, and by a look-up only for a link (where it leads) or where the file
// system gives no type. Names whose bytes are no text in the file-name
// encoding are left out: they could never be opened again by their text.
// Throws when the folder cannot be read; with `missingIsEmpty`, a folder that
// is not there holds nothing.
std::vector<Entry> ReadFolder(const QString& folder, bool missingIsEmpty) {
    std::vector<Entry> entries;
#ifdef Q_OS_WIN
    std::error_code error;
    fs::directory_iterator it(lw::paths::FsPath(folder), error);
    if (error) {
        if (missingIsEmpty &&
            (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory))
            return {};
        throw PathFailure(folder, error);
    }
    for (const fs::directory_iterator end; it != end;) {
        std::error_code typeError;
        Entry entry;
        entry.name = QString::fromStdWString(it->path().filename().wstring());
        entry.regular = it->is_regular_file(typeError);
        entry.folder = it->is_directory(typeError);
        entry.link = it->is_symlink(typeError);
        entries.push_back(std::move(entry));
        it.increment(error);
        if (error)
            throw PathFailure(folder, error);
    }
#else
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (missingIsEmpty && (errno == ENOENT || errno == ENOTDIR))
            return {};
        throw PathFailure(folder, std::error_code(errno, std::generic_category()));
    }
    const int fd = ::dirfd(dir);
    for (;;) {
        errno = 0;
        const dirent* item = ::readdir(dir);
        if (!item) {
            const int error = errno;
            ::closedir(dir);
            if (error)
                throw PathFailure(folder, std::error_code(error, std::generic_category()));
            break;
        }
        const char* raw = item->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        unsigned char type = item->d_type;
        struct stat st {};
        if (type == DT_UNKNOWN && ::fstatat(fd, raw, &st, AT_SYMLINK_NOFOLLOW) == 0)
            type = S_ISREG(st.st_mode)   ? DT_REG
                   : S_ISDIR(st.st_mode) ? DT_DIR
                   : S_ISLNK(st.st_mode) ? DT_LNK
                                         : DT_UNKNOWN;
        Entry entry;
        entry.link = type == DT_LNK;
        entry.regular = type == DT_REG;
        entry.folder = type == DT_DIR;
        if (entry.link && ::fstatat(fd, raw, &st, 0) == 0) {
            entry.regular = S_ISREG(st.st_mode);
            entry.folder = S_ISDIR(st.st_mode);
        }
        if (!entry.regular && !entry.folder)
            continue;
        const QByteArray bytes(raw);
        entry.name = QFile::decodeName(bytes);
        if (QFile::encodeName(entry.name) != bytes)
            continue;
        entries.push_back(std::move(entry));
    }
#endif
    return entries;
}

// The sub-folders of `folder` (links to folders included) in NTFS order.
// Throws when the folder cannot be listed.
std::vector<Listed> ListSubFolders(const QString& folder) {
    std::vector<Listed> found;
    for (Entry& entry : ReadFolder(folder, false))
        if (entry.folder)
            found.push_back({NtfsKey(entry.name), std::move(entry.name), entry.link});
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

    bool inWalkedTree(const QString& real) const {
#ifdef Q_OS_WIN
        constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
        constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
        for (const QString& tree : trees) {
            if (real.compare(tree, cs) == 0)
                return true;
            const QString inside = tree.endsWith(u'/') ? tree : tree + u'/';
            if (real.startsWith(inside, cs))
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

    guard.step(100, [&] {
        for (const QString& entry : folders) {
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

    for (qsizetype i = 0; i < folders.size();) {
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
            step(114, YieldToEventLoop);
            bool accepted = false;
            if (!step(116, [&] { accepted = Accepts(folder); }) || !accepted)
                return;

            silent = true;
            const std::vector<Listed> subFolders = ListSubFolders(p);
            const QString real = state.locationOf(p);
            for (const Listed& sub : subFolders) {
                YieldToEventLoop();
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
                    } catch (...) {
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
        if (!fresh.isEmpty() && recurse)
            ownEntries = Walk(fresh, true, state);
    });

    folders.reserve(folders.size() + fresh.size());
    for (qsizetype j = 0; j < fresh.size(); ++j) {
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
        guard.step(156, YieldToEventLoop);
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
    } catch (...) {
        return -1;
    }
}

bool IsDriveRoot(const QString& path) {
    try {
        return IsRootLocation(RealLocation(path));
    } catch (...) {
        return false;
    }
}

bool HasUnusableCharacters(const QString& name) {
    for (const QChar c : name) {
#ifdef Q_OS_WIN
        int code = lw::engine::CodePageByte(c.unicode());
        if (code < 0)
            code = '?';
#else
        // Linux names are Unicode: only control characters and "?" are unusable.
        const int code = c.unicode();
#endif
        if (code < 32 || (code >= 127 && code <= 159) || code == '?')
            return true;
    }
    return false;
}

void GetSubDirectories2016(QStringList& folders, bool recurse) {
    WalkState state;
    Walk(folders, recurse, state);
}

FileNameArray GetFilesInFolder(const QString& folder, const QString& pattern) {
    const QChar sep = lw::paths::Separator();
    QString f = folder;
    if (!f.endsWith(sep))
        f += sep;

    const QString patternKey = NtfsKey(pattern);
    std::vector<Listed> found;
    // Like a wildcard search, a folder that is not there finds nothing.
    std::vector<Entry> entries = ReadFolder(f, true);
    // Regular files only (links to them included): no folders, and no pipes
    // or devices, which are not text files and may block when opened.
    for (Entry& entry : entries) {
        if (!entry.regular)
            continue;
        QString key = NtfsKey(entry.name);
#ifdef Q_OS_WIN
        // The listing hands names over in the code page; one it cannot hold
        // would never open again.
        if (lw::engine::FirstUnencodableInCodePage(entry.name) >= 0)
            continue;
#endif
        if (MatchesPattern(key, patternKey))
            found.push_back({std::move(key), std::move(entry.name), entry.link});
    }
    SortAsNtfs(found);

    QStringList names;
    std::vector<bool> hiddenArchive;
    names.reserve(qsizetype(found.size()));
    for (const Listed& entry : found) {
#ifdef Q_OS_WIN
        if (!lw::paths::IsExistingFile(f + entry.name))
            continue;
        hiddenArchive.push_back(FileAttributes(f + entry.name) == (kAttrHidden | kAttrArchive));
#else
        // Hidden + archive alone is a dot-file, not a link, that its owner may
        // write; only a dot-file needs a look at its permission bits.
        bool word34 = false;
        if (!entry.link && entry.name.startsWith(QLatin1Char('.')))
            word34 = FileAttributes(f + entry.name) == (kAttrHidden | kAttrArchive);
        hiddenArchive.push_back(word34);
#endif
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
