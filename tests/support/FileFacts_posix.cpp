#include "FileFacts.h"

#include <QFile>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

FileFacts FactsOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, quint64(st.st_ino), quint64(st.st_nlink), int(st.st_mode & 07777),
            qint64(st.st_uid)};
}

qint64 CurrentUser() {
    return qint64(::getuid());
}

bool MakeHardLink(const QString& existing, const QString& newName) {
    return ::link(QFile::encodeName(existing).constData(),
                  QFile::encodeName(newName).constData()) == 0;
}

bool SetModeBits(const QString& path, int mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

QString NoModeBits() {
    return {};
}

QString NoForkedChild() {
    return {};
}

void KillThisProcess() {
    ::raise(SIGKILL);
    std::abort();
}
