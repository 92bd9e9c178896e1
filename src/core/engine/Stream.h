#pragma once

// Reading the listed file in chunks and writing the result in large pieces,
// for the look at a file and for the passes over its body.

#include "engine/Output.h"
#include "output/SourceFile.h"

#include <QByteArray>

namespace lw::engine {

// The steps a failure is reported at.
constexpr int kReadStep = 100;
constexpr int kBuildStep = 102;

// Reads the listed file; a failure is the reading step's wherever it occurs.
class Reader {
public:
    explicit Reader(const lw::output::SourceFile& file) : file_(file) {}
    const lw::output::SourceFile& file() const { return file_; }
    qint64 size() const { return file_.size(); }

    // Reads the file's first `size` bytes once and keeps them: the look at
    // the file and the pass after it both begin there, and most files are
    // read whole by this one call.
    void readHead(qsizetype size);
    const QByteArray& head() const { return head_; }

    // Up to `max` bytes from `offset`; only at the end of the file fewer.
    qsizetype read(qint64 offset, char* into, qsizetype max) const;

private:
    const lw::output::SourceFile& file_;
    QByteArray head_;
};

// Collects small pieces of the result and hands them on in large writes.
// The small writes stay inline: a pass makes two for every occurrence.
class Writer {
public:
    Writer(Output& out, qint64 expected) : out_(out) {
        buffer_.reserve(qsizetype(qBound<qint64>(4096, expected + 64, kCapacity)));
    }
    void put(const char* data, qsizetype size) {
        if (size >= kDirect) {
            flush();
            out_.write(data, size);
            written_ += size;
            return;
        }
        if (buffer_.size() + size > kCapacity)
            flush();
        buffer_.append(data, size);
    }
    void put(const QByteArray& bytes) { put(bytes.constData(), bytes.size()); }
    // Bytes that are not the listed file's: the observer is told where in
    // the file they go, which is what was written less what was inserted.
    void insert(const QByteArray& bytes) {
        if (bytes.isEmpty())
            return;
        if (observer_) {
            observer_->inserted(written_ + buffer_.size() - inserted_, bytes.constData(),
                                bytes.size());
            inserted_ += bytes.size();
        }
        put(bytes);
    }
    void copy(const lw::output::SourceFile& source, qint64 offset, qint64 length) {
        flush();
        out_.copyFrom(source, offset, length);
        written_ += length;
    }
    void flush() {
        if (buffer_.isEmpty())
            return;
        out_.write(buffer_.constData(), buffer_.size());
        written_ += buffer_.size();
        buffer_.truncate(0);
    }
    void restart() {
        buffer_.truncate(0);
        written_ = 0;
        inserted_ = 0;
        if (observer_)
            observer_->restart();
        out_.restart();
    }
    void observe(InsertionObserver* observer) { observer_ = observer; }

private:
    static constexpr qsizetype kCapacity = qsizetype(1) << 20;
    static constexpr qsizetype kDirect = qsizetype(1) << 16;
    Output& out_;
    QByteArray buffer_;
    InsertionObserver* observer_ = nullptr;
    qint64 written_ = 0;  // handed to the output
    qint64 inserted_ = 0; // of those, not the listed file's
};

} // namespace lw::engine
