/*
 * Reads the listed file for the passes, either through Reader, which keeps the file's first bytes
 * and checks every read for a file that shrank or grew, or through ReadAhead, whose own thread
 * fills three buffers in turn while the pass searches the one it holds. The two sides share one
 * mutex and wait condition: the thread marks a slot full, next() takes it and gives the one before
 * back. Read errors, on either thread, reach the pass as failures of the reading step. CopyPaced
 * splits a copy into pieces so that a stop or progress is heard between them.
 */
#include "engine/Stream.h"

#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <cstring>
#include <exception>

namespace lw::engine {

using lw::report::Failure;
using lw::report::StepFailure;

namespace {

// The thread that reads a big file ahead only reads, checks and waits.
constexpr uint kThreadStack = 256u << 10;

// Starts `thread`; false when the system could not make it, and the caller
// then does the work itself.
bool Started(QThread& thread) {
    // The stack size has to be set before start() to take effect.
    thread.setStackSize(kThreadStack);
    thread.start();
    // A thread that already ran to its end also counts as made; only one that neither runs nor has
    // finished means the system refused it.
    return thread.isRunning() || thread.isFinished();
}

} // namespace

void Reader::readHead(qsizetype size) {
    QByteArray head(size, Qt::Uninitialized);
    // head_ is still empty here, so read() goes to the file; the head shrinks to what came, e.g. a
    // 10-byte file asked for 4096 keeps 10.
    head.resize(read(0, head.data(), size));
    head_ = std::move(head);
}

qsizetype Reader::read(qint64 offset, char* into, qsizetype max) const {
    if (pace_)
        pace_->check();
    // Only a range wholly inside the head is served from it: offset 4000 and max 200 with a
    // 4096-byte head is read entirely from the file.
    if (offset + max <= head_.size()) {
        std::memcpy(into, head_.constData() + offset, size_t(max));
        if (pace_)
            pace_->reached(offset + max);
        return max;
    }
    qsizetype got = 0;
    try {
        while (got < max) {
            const qsizetype n = file_.readAt(offset + got, into + got, max - got);
            // A read of 0 ends the loop; arrived() then tells the end of the file from a file cut
            // short.
            if (n == 0)
                break;
            got += n;
        }
    } catch (...) {
        throw StepFailure{kReadStep, lw::report::CurrentFailure()};
    }
    arrived(offset, got, max);
    return got;
}

void Reader::arrived(qint64 offset, qsizetype got, qsizetype max) const {
    // A short read is a change only when the file still reports bytes past the point where reading
    // stopped.
    if (got < max && offset + got < file_.size())
        throw StepFailure{
            kReadStep, Failure(lw::report::kErrDeviceIO, file_.path(),
                               QCoreApplication::translate("lw::engine",
                                                           "The file changed while it was read"))};
    if (pace_)
        pace_->reached(offset + got);
}

// Each read ahead is this many of the pass's chunks: fewer, larger
// hand-overs, as each may wait for the other thread to be given a processor.
constexpr qsizetype kAheadChunks = 4;

// The chunks in turn: while the pass holds one, the thread reads into the
// others.
struct ReadAhead::Shared {
    static constexpr int kSlots = 3;
    struct Slot {
        QByteArray bytes;
        qsizetype got = 0;
        bool full = false;
        std::exception_ptr failure;
        std::vector<qint64> found;
    };
    QMutex mutex;
    QWaitCondition changed;
    Slot slots[kSlots];
    int taken = -1; // the slot the pass holds
    int nextTaken = 0;
    bool quit = false;
    std::unique_ptr<QThread> thread;
};

ReadAhead::ReadAhead(const Reader& reader, qint64 from, qsizetype chunk, qsizetype room, Seen seen)
    : reader_(reader), at_(from), end_(reader.size()),
      chunk_(qMax<qsizetype>(chunk, 1) * kAheadChunks), room_(room),
      shared_(std::make_unique<Shared>()) {
    // Each slot holds room plus one read, e.g. chunk 64 KiB gives reads of 256 KiB, and a 100 KiB
    // body from 0 needs only room plus 100 KiB.
    const qsizetype piece = qsizetype(qBound<qint64>(0, end_ - from, chunk_));
    for (Shared::Slot& slot : shared_->slots)
        slot.bytes.resize(room + piece);
    Shared* const shared = shared_.get();
    const lw::output::SourceFile* const file = &reader.file();
    const qint64 end = end_;
    const qsizetype step = chunk_;
    shared_->thread.reset(
        QThread::create([shared, file, from, end, step, room, seen = std::move(seen)] {
            QMutexLocker lock(&shared->mutex);
            int slot = 0;
            // The thread fills slots 0, 1, 2 in the same cyclic order that next() takes them
            // through nextTaken.
            for (qint64 at = from; at < end;) {
                Shared::Slot& into = shared->slots[slot];
                while (into.full && !shared->quit)
                    shared->changed.wait(&shared->mutex);
                if (shared->quit)
                    return;
                // The lock is let go for the read and for `seen`, so the pass can take and give
                // back slots meanwhile.
                lock.unlock();
                const qsizetype want = qsizetype(qMin<qint64>(step, end - at));
                char* const data = into.bytes.data() + room;
                qsizetype got = 0;
                std::exception_ptr failure;
                try {
                    while (got < want) {
                        const qsizetype n = file->readAt(at + got, data + got, want - got);
                        if (n == 0)
                            break;
                        got += n;
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
                if (seen && !failure)
                    seen(data, got, at, into.found);
                lock.relock();
                into.got = got;
                into.failure = failure;
                into.full = true;
                shared->changed.wakeAll();
                // The pass stops at a failure or at a file cut short.
                if (failure || got < want)
                    return;
                at += got;
                slot = (slot + 1) % Shared::kSlots;
            }
        }));
    started_ = Started(*shared_->thread);
}

ReadAhead::~ReadAhead() {
    {
        QMutexLocker lock(&shared_->mutex);
        // Wakes a thread waiting for a free slot so it sees quit and returns; wait() then joins
        // it.
        shared_->quit = true;
        shared_->changed.wakeAll();
    }
    shared_->thread->wait();
}

char* ReadAhead::next(qsizetype& size) {
    if (reader_.pace_)
        reader_.pace_->check();
    Shared& shared = *shared_;
    QMutexLocker lock(&shared.mutex);
    // Giving the previous slot back first lets the thread refill it while this call waits for the
    // next one.
    if (shared.taken >= 0) {
        shared.slots[shared.taken].full = false;
        shared.taken = -1;
        shared.changed.wakeAll();
    }
    size = 0;
    if (at_ >= end_)
        return nullptr;
    Shared::Slot& slot = shared.slots[shared.nextTaken];
    while (!slot.full)
        shared.changed.wait(&shared.mutex);
    shared.taken = shared.nextTaken;
    shared.nextTaken = (shared.nextTaken + 1) % Shared::kSlots;
    const qsizetype want = qsizetype(qMin<qint64>(chunk_, end_ - at_));
    const qsizetype got = slot.got;
    const std::exception_ptr failure = slot.failure;
    // The failure is taken under the lock and rethrown outside it, wrapped as the reading step as
    // read() does.
    lock.unlock();
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (...) {
            throw StepFailure{kReadStep, lw::report::CurrentFailure()};
        }
    }
    // `want` is the same size the thread asked for, so a short chunk before the file's reported
    // end is reported as a file that changed.
    reader_.arrived(at_, got, want);
    at_ += got;
    size = got;
    // The room_ bytes before this pointer are the pass's to fill.
    return slot.bytes.data() + room_;
}

const std::vector<qint64>& ReadAhead::found() const {
    // The slot is the pass's own until the next call of next().
    return shared_->slots[shared_->taken].found;
}

void CopyPaced(Output& out, const lw::output::SourceFile& source, qint64 offset, qint64 length,
               Pace* pace) {
    const qsizetype piece = pace ? pace->piece() : 0;
    // A piece of 0 means no pace, or a pace with neither a stop nor a listener.
    if (piece <= 0) {
        out.copyFrom(source, offset, length);
        return;
    }
    for (qint64 done = 0; done < length;) {
        pace->check();
        const qint64 n = qMin<qint64>(piece, length - done);
        out.copyFrom(source, offset + done, n);
        done += n;
        // Progress is told after each piece, as the byte reached in the file.
        pace->reached(offset + done);
    }
}

} // namespace lw::engine
