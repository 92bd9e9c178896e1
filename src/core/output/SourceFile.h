#pragma once

// A listed file, opened once for reading.

#include <QString>

#include <cstdint>
#include <optional>

namespace lw::output {

// Which file a path leads to, however it is spelled.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file `path` leads to (following links, as opening it does); none when
// it cannot be looked at. Never fails.
std::optional<FileIdentity> IdentityOfFile(const QString& path);

// A regular file opened for reading. Anything else (a folder, a pipe, a
// device, a socket) is refused before it is read, so that nothing blocks.
class SourceFile {
public:
    // Throws report::Failure when `path` cannot be opened or is no regular
    // file.
    explicit SourceFile(const QString& path);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    const QString& path() const { return path_; }
    qint64 size() const { return size_; }
    FileIdentity identity() const { return identity_; }
    // The permission bits (rwx for owner, group and others).
    unsigned permissions() const { return permissions_; }
    // The number of names (hard links) the file has.
    qint64 links() const { return links_; }
    unsigned owner() const { return owner_; }
    unsigned group() const { return group_; }
    // When its content and its entry last changed, as it was opened
    // (nanoseconds).
    qint64 modified() const { return modified_; }
    qint64 accessed() const { return accessed_; }

    // For a file about to be changed in place: holds it against other runs
    // that would write it, until it is closed, and tells whether it is still
    // as it was opened (nothing written to it, no name added or taken
    // since). Where the system keeps no such hold, only the telling.
    bool holdUnchanged() const;
    // Just before another file takes its name. Windows gives no name of an
    // open file to another, so there it is closed here, its hold and its
    // reading ending with it; elsewhere it stays open and held.
    void yieldName();

    // Up to `max` bytes from `offset`; 0 at the end. Throws report::Failure.
    qsizetype readAt(qint64 offset, char* into, qsizetype max) const;

    // The system's handle of the open file: a descriptor, or a Windows
    // HANDLE.
    std::intptr_t handle() const { return handle_; }

private:
    QString path_;
    qint64 size_ = 0;
    FileIdentity identity_;
    unsigned permissions_ = 0;
    qint64 links_ = 1;
    unsigned owner_ = 0;
    unsigned group_ = 0;
    qint64 modified_ = 0;
    qint64 changed_ = 0;
    qint64 accessed_ = 0;
    std::intptr_t handle_ = -1;
};

} // namespace lw::output
