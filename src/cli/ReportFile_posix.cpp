#include "ReportFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lw::cli {

bool WrittenAsItIs(const QString& path, QString& target) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return false; // a new name
    if (S_ISREG(st.st_mode))
        return false;
    if (!S_ISLNK(st.st_mode))
        return true;
    // A link to a regular file replaces the file it leads to, not itself;
    // one into /proc (/dev/stdout, /dev/fd/N) stands for a descriptor.
    const QString linked = QFileInfo(path).symLinkTarget();
    if (linked.startsWith(QLatin1String("/proc/")))
        return true;
    if (::stat(name.constData(), &st) != 0)
        return true; // a link that leads nowhere is left as it is
    if (!S_ISREG(st.st_mode))
        return true;
    target = QFileInfo(path).canonicalFilePath();
    return false;
}

bool OpenAsItIs(QFile& file, const QString& path, QString& error) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        error = FileErrorReason(file);
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace lw::cli
