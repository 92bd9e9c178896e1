#pragma once

// Where an insertion operation puts its result: the new file of a row in the
// output folder, or nothing at all when a run only tells what it would do.

#include <QtGlobal>

namespace lw::output {
class SourceFile;
}

namespace lw::engine {

class Output {
public:
    virtual ~Output() = default;
    virtual void write(const char* data, qsizetype size) = 0;
    // `length` bytes of the listed file from `offset`, as they are.
    virtual void copyFrom(const lw::output::SourceFile& source, qint64 offset, qint64 length) = 0;
    // Drops what was written, to write afresh.
    virtual void restart() = 0;
    // The result is complete and takes the output's place. `changed` is false
    // when it is the listed file's content byte for byte.
    virtual void commit(bool changed) = 0;
    // True when a result that is the listed file's content byte for byte
    // needs no content at all: the listed file itself is the output, or
    // nothing is written.
    virtual bool keepsListedFile() const { return false; }
};

// Told of every insertion an operation makes, for a view of the changes
// that follows the file as it is read rather than holding it.
class InsertionObserver {
public:
    virtual ~InsertionObserver() = default;
    // How the file's bytes are text, once the file has been looked at.
    virtual void examined(bool utf16, bool bigEndian) = 0;
    // `size` bytes go in before the listed file's byte at `offset` (its size:
    // at the end). Offsets only grow until the next restart.
    virtual void inserted(qint64 offset, const char* data, qsizetype size) = 0;
    // What was told since the last look at the file is void.
    virtual void restart() = 0;
};

} // namespace lw::engine
