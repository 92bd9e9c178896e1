/*
 * Answers the FileFacts queries on POSIX systems with direct system calls, converting each path
 * with QFile::encodeName. Questions about links look at the link itself, through lstat, lchown and
 * utimensat with AT_SYMLINK_NOFOLLOW. The reason functions all return empty, since POSIX keeps
 * permission bits and numeric owners. InChild runs its work in a forked copy of this process, so
 * RunAsChild never has anything to do.
 */
#include "FileFacts.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

FileFacts FactsOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // Masks to the low twelve bits: the permission bits plus set-user-ID, set-group-ID and sticky,
    // without the file type.
    FileFacts facts{true, quint64(st.st_ino), quint64(st.st_nlink), int(st.st_mode & 07777),
                    qint64(st.st_uid)};
    facts.folder = S_ISDIR(st.st_mode);
    facts.link = S_ISLNK(st.st_mode);
    // Seconds and nanoseconds are joined into one count; for example, 2 s and 5 ns give
    // 2000000005.
    facts.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return facts;
}

qint64 CurrentUser() {
    return qint64(::getuid());
}

bool MakeHardLink(const QString& existing, const QString& newName) {
    return ::link(QFile::encodeName(existing).constData(),
                  QFile::encodeName(newName).constData()) == 0;
}

bool MakeSymbolicLink(const QString& target, const QString& name) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) ==
           0;
}

bool SetModifiedTime(const QString& path, qint64 seconds) {
    const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) ==
           0;
}

bool SetOwner(const QString& path, qint64 user) {
    // The group gets the same number as the user.
    return ::lchown(QFile::encodeName(path).constData(), uid_t(user), gid_t(user)) == 0;
}

bool Hide(const QString& path, bool) {
    // Changes nothing: a hidden name on POSIX is one that already starts with a dot, and the
    // answer says whether this one does.
    return QFileInfo(path).fileName().startsWith(QLatin1Char('.'));
}

bool SetModeBits(const QString& path, int mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

QString NoModeBits() {
    return {};
}

QString NotFoundReason() {
    return QString::fromLocal8Bit(std::strerror(ENOENT));
}

bool UnderWine() {
    return false;
}

QString NoLanguageVariable() {
    return {};
}

QString ConsoleLineEnd() {
    return QStringLiteral("\n");
}

int InChild(void (*work)(const QStringList&), const QStringList& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        work(arguments);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A normal exit gives its status; a signal gives 128 plus the signal number, so SIGKILL from
    // KillThisProcess gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool RunAsChild(int, char**, void (*)(const QStringList&)) {
    return false;
}

QString NoPrivateDataFolder() {
    return {};
}

void SetDataFolderOfStarted(const QString& folder) {
    // Programs started afterwards inherit this variable as the base of their data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
}

bool ThrowawayUser() {
    return false;
}

void KillThisProcess() {
    ::raise(SIGKILL);
    // Reached only if the SIGKILL does not end the process; it keeps the function from returning.
    std::abort();
}
