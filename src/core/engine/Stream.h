#pragma once

// Reading the listed file in chunks and writing the result in large pieces,
// for the look at a file and for the passes over its body.

#include "engine/Output.h"
#include "output/SourceFile.h"
#include "report/ErrorReport.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace lw::engine {

// The steps a failure is reported at.
constexpr int kReadStep = 100;
constexpr int kBuildStep = 102;

// Where a file's work is heard to stop and tells how far it has come: a stop
// asked for is met between two reads and between two pieces of a copy, never
// while the result takes its place; the bytes done are told at most once in
// every two hundredth of the file, and never for a file read in one go.
class Pace {
public:
    using Told = std::function<void(qint64 done, qint64 size)>;
    Pace() = default;
    Pace(const std::atomic<bool>* cancel, Told told, qint64 size, qsizetype piece)
        : cancel_(cancel), told_(std::move(told)), size_(size), piece_(qMax<qsizetype>(piece, 1)) {}

    // Throws report::Stopped once a stop was asked for.
    void check() const {
        if (cancel_ && cancel_->load(std::memory_order_relaxed))
            throw lw::report::Stopped{};
    }
    // The passes over the file from here on: a file read once to be looked at
    // and once more to be written counts each byte twice.
    void plan(int passes) { passes_ = qMax(passes, 1); }
    void nextPass() { pass_ = qMin(pass_ + 1, passes_ - 1); }
    // The current pass has come to byte `at`. Hears a stop.
    void reached(qint64 at) {
        check();
        if (!told_ || size_ <= 0)
            return;
        const qint64 done = (pass_ * size_ + qMin(at, size_)) / passes_;
        if (done < next_ || done >= size_)
            return;
        next_ = done + qMax<qint64>(size_ / 200, 1);
        told_(done, size_);
    }
    // How much is copied between two looks; 0: all at once.
    qsizetype piece() const { return cancel_ || told_ ? piece_ : 0; }

private:
    const std::atomic<bool>* cancel_ = nullptr;
    Told told_;
    qint64 size_ = 0;
    qsizetype piece_ = 1;
    int passes_ = 1;
    int pass_ = 0;
    qint64 next_ = 1;
};

// Reads the listed file; a failure is the reading step's wherever it occurs.
class Reader {
public:
    explicit Reader(const lw::output::SourceFile& file, Pace* pace = nullptr)
        : file_(file), pace_(pace) {}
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
    friend class ReadAhead;
    // `got` of the `max` bytes asked for at `offset` came: fewer only at the
    // end of the file. Tells the pace.
    void arrived(qint64 offset, qsizetype got, qsizetype max) const;

    const lw::output::SourceFile& file_;
    Pace* pace_;
    QByteArray head_;
};

// The listed file from `from` to its end, a few chunks at a time, read by a
// thread of its own ahead of the pass that takes them. The pass hears
// the failures, the stops and the progress as Reader::read has them.
class ReadAhead {
public:
    // Shown a chunk of `size` bytes read at `at`; may write the `room` bytes
    // before `data` and leave in `found` what the pass is to take with it.
    using Seen =
        std::function<void(char* data, qsizetype size, qint64 at, std::vector<qint64>& found)>;
    // Each chunk comes with `room` bytes before it that the pass may fill.
    // `seen`, when given, is shown every chunk in turn on the reading thread
    // as soon as it is read: work on the bytes that the pass need not wait
    // for.
    ReadAhead(const Reader& reader, qint64 from, qsizetype chunk, qsizetype room, Seen seen = {});
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // False when the system could not make the thread: nothing is read.
    bool started() const { return started_; }
    // The most one chunk holds.
    qsizetype chunk() const { return chunk_; }
    // The next chunk's bytes, none at the end; the one before is given back
    // to be read into again. Throws as Reader::read does.
    char* next(qsizetype& size);
    // What `seen` left with the chunk next() gave last.
    const std::vector<qint64>& found() const;

private:
    struct Shared;
    const Reader& reader_;
    qint64 at_;
    qint64 end_;
    qsizetype chunk_;
    qsizetype room_;
    std::unique_ptr<Shared> shared_;
    bool started_ = false;
};

// `length` bytes of `source` from `offset` into `out`, a piece at a time
// where a pace looks on (none: all at once).
void CopyPaced(Output& out, const lw::output::SourceFile& source, qint64 offset, qint64 length,
               Pace* pace);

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
        CopyPaced(out_, source, offset, length, pace_);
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
    void pace(Pace* pace) { pace_ = pace; }

private:
    static constexpr qsizetype kCapacity = qsizetype(1) << 20;
    static constexpr qsizetype kDirect = qsizetype(1) << 16;
    Output& out_;
    QByteArray buffer_;
    InsertionObserver* observer_ = nullptr;
    Pace* pace_ = nullptr;
    qint64 written_ = 0;  // handed to the output
    qint64 inserted_ = 0; // of those, not the listed file's
};

} // namespace lw::engine
