#pragma once

// Permission bits in tests that may run as root.

#include <QFile>
#include <QString>

#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

#ifdef Q_OS_UNIX
inline void SetMode(const QString& path, mode_t mode) {
    if (::chmod(QFile::encodeName(path).constData(), mode) != 0)
        qFatal("cannot chmod %s", qPrintable(path));
}

// Root reads and writes everything whatever its permission bits. With the two
// capabilities that allow that switched off for a while, root meets the bits
// like anyone else, so tests of refused folders and files run in CI too.
class PermissionBitsApply {
public:
    PermissionBitsApply() {
        if (::geteuid() != 0) {
            active_ = true;
            return;
        }
#ifdef Q_OS_LINUX
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, saved_, sizeof reduced);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        if (::syscall(SYS_capset, &header_, reduced) != 0)
            return;
        dropped_ = active_ = true;
#endif
    }
    ~PermissionBitsApply() {
#ifdef Q_OS_LINUX
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
#endif
    }
    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

    // True when permission bits bind this process.
    bool active() const {
        return active_;
    }
    // True when a folder without permission bits really refuses listing
    // (access() would not tell: it checks root's permitted capabilities).
    bool active(const QString& lockedFolder) const {
        DIR* listing = ::opendir(QFile::encodeName(lockedFolder).constData());
        if (listing)
            ::closedir(listing);
        return active_ && !listing;
    }

private:
    bool active_ = false;
#ifdef Q_OS_LINUX
    bool dropped_ = false;
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
#endif
};
#endif
