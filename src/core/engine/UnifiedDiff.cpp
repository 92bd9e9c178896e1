/*
 * Builds a unified diff from an operation's insertions without holding the file in memory.
 * inserted() moves forward through the listed file's lines to find the line each insertion falls
 * in, merging insertions into the same line into one pending Region. When an insertion falls in a
 * later line, emitRegion writes the pending region with its context into the hunk spool, first
 * closing the open hunk if the gap is too wide. closeHunk adds trailing context and moves the
 * hunk, under its @@ header, into the done spool; finish flushes what is pending and writes the
 * file header followed by the done spool. The line scan only moves forward, so insertions are
 * expected in offset order.
 */
#include "engine/UnifiedDiff.h"

#include "output/SourceFile.h"
#include "report/ErrorReport.h"
#include "report/Failures.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace lw::engine {

namespace {

// Context lines on each side; regions more than twice this many lines apart get separate hunks.
constexpr int kContext = 3;
// 64 KiB, the size of each read from the listed file and from the spools.
constexpr qsizetype kBlock = qsizetype(1) << 16;

const char* const kReset = "\x1b[m";

// Red for removed lines, green for added, cyan for hunk headers; context lines get no escape
// codes.
QByteArray Colour(char prefix) {
    switch (prefix) {
    case '-':
        return "\x1b[31m";
    case '+':
        return "\x1b[32m";
    case '@':
        return "\x1b[36m";
    default:
        return {};
    }
}

} // namespace

// Writes lines with their diff prefix, counting them; a UTF-16 file's bytes
// are shown as UTF-8.
class UnifiedDiff::Sink {
public:
    // The decoder is picked here from bigEndian_, so examined() must come before any sink is made;
    // it keeps state, so a unit split between feed calls still decodes.
    Sink(UnifiedDiff& diff, QIODevice& device, char prefix)
        : diff_(diff), device_(device), prefix_(prefix), colour_(Colour(prefix)),
          decoder_(diff.bigEndian_ ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE) {}
    void feed(const char* data, qsizetype size) {
        if (diff_.utf16_) {
            const QByteArray text = QString(decoder_.decode(QByteArrayView(data, size))).toUtf8();
            put(text.constData(), text.size());
        } else {
            put(data, size);
        }
    }
    // A last line fed without a break is closed with a reset and the no-newline note; atStart_ is
    // set so a second call adds nothing more. Returns the lines begun.
    qint64 end() {
        if (!atStart_) {
            if (diff_.colour_ && !colour_.isEmpty())
                diff_.write(device_, kReset);
            diff_.write(device_, "\n" + kNoNewlineNote.toUtf8() + "\n");
            atStart_ = true;
        }
        return lines_;
    }

private:
    // The prefix is written only when a line's first byte arrives, so an empty feed writes and
    // counts nothing. Feeding "a\nb" writes a prefixed "a" line and a prefixed "b", leaving lines_
    // at 2 and the line open for end().
    void put(const char* data, qsizetype size) {
        const bool colour = diff_.colour_ && !colour_.isEmpty();
        while (size > 0) {
            if (atStart_) {
                diff_.write(device_, colour ? colour_ + prefix_ : QByteArray(1, prefix_));
                atStart_ = false;
                ++lines_;
            }
            const char* nl = static_cast<const char*>(std::memchr(data, '\n', size_t(size)));
            const qsizetype n = nl ? nl - data : size;
            diff_.write(device_, QByteArray::fromRawData(data, n));
            if (!nl)
                return;
            // The reset comes before the break so the colour does not run into the next line.
            diff_.write(device_, colour ? QByteArray(kReset) + '\n' : QByteArray("\n"));
            atStart_ = true;
            data += n + 1;
            size -= n + 1;
        }
    }

    UnifiedDiff& diff_;
    QIODevice& device_;
    const char prefix_;
    const QByteArray colour_;
    QStringDecoder decoder_;
    bool atStart_ = true;
    qint64 lines_ = 0;
};

UnifiedDiff::UnifiedDiff(const lw::output::SourceFile& source, qint64 limit, bool colour)
    : source_(source), limit_(limit), colour_(colour) {}

UnifiedDiff::~UnifiedDiff() = default;

void UnifiedDiff::examined(bool utf16, bool bigEndian) {
    utf16_ = utf16;
    bigEndian_ = bigEndian;
}

void UnifiedDiff::restart() {
    shown_ = 0;
    scanFrom_ = scanLine_ = 0;
    before_.clear();
    pending_.reset();
    hunkOpen_ = false;
    delta_ = shownTo_ = shownLine_ = 0;
    hunk_.reset();
    done_.reset();
}

// A short write counts as a failure, reported with the device's own error text.
void UnifiedDiff::write(QIODevice& device, const QByteArray& bytes) {
    if (device.write(bytes) != bytes.size())
        throw lw::report::Failure(lw::report::kErrDeviceIO, device.errorString());
}

// The temporary file is made and opened on first use; later calls return the same one.
QIODevice& UnifiedDiff::spool(std::unique_ptr<QTemporaryFile>& file) {
    if (!file) {
        file = std::make_unique<QTemporaryFile>();
        if (!file->open())
            throw lw::report::Failure(lw::report::kErrDeviceIO, file->errorString());
    }
    return *file;
}

// The end of the line that starts at `from`: after its line break, or the
// end of the file (then `newline` is false).
qint64 UnifiedDiff::lineEnd(qint64 from, bool* newline) {
    const qint64 size = source_.size();
    const int unit = utf16_ ? 2 : 1;
    for (qint64 at = from; at < size;) {
        // The cached block is reloaded when `at` falls outside it, its start rounded down to a
        // whole unit: at 5 with UTF-16 loads from 4.
        if (at < blockAt_ || at >= blockAt_ + block_.size()) {
            blockAt_ = at - at % unit;
            block_.resize(qsizetype(qMin<qint64>(kBlock, size - blockAt_)));
            block_.resize(source_.readAt(blockAt_, block_.data(), block_.size()));
            // Nothing read ends the scan as if at the end of the file, with no line break.
            if (block_.isEmpty())
                break;
        }
        const char* data = block_.constData();
        for (qsizetype i = qsizetype(at - blockAt_); i + unit <= block_.size(); i += unit) {
            // In UTF-16 the break is 0A 00 (LE) or 00 0A (BE), looked for only at unit starts, so
            // a 0A in the other byte of a unit is not taken.
            const bool lf = unit == 1 ? data[i] == '\n'
                                      : (bigEndian_ ? data[i] == 0 && data[i + 1] == '\n'
                                                    : data[i] == '\n' && data[i + 1] == 0);
            if (lf) {
                *newline = true;
                return blockAt_ + i + unit;
            }
        }
        at = blockAt_ + block_.size();
    }
    *newline = false;
    return size;
}

// Loops because readAt may return fewer bytes than asked; zero means the file shrank since it was
// listed.
qsizetype UnifiedDiff::read(qint64 from, qint64 to, char* into) {
    qsizetype got = 0;
    while (from + got < to) {
        const qsizetype n = source_.readAt(from + got, into + got, qsizetype(to - from - got));
        if (n == 0)
            throw lw::report::Failure(
                lw::report::kErrDeviceIO, source_.path(),
                QCoreApplication::translate("lw::engine", "The file changed while it was read"));
        got += n;
    }
    return got;
}

// Each piece keeps its own line break and a last piece without one is kept too: "a\nb" gives "a\n"
// and "b"; empty input gives no lines.
std::vector<QByteArray> UnifiedDiff::splitLines(const QByteArray& bytes) const {
    std::vector<QByteArray> lines;
    const int unit = utf16_ ? 2 : 1;
    const char* data = bytes.constData();
    qsizetype start = 0;
    for (qsizetype i = 0; i + unit <= bytes.size(); i += unit) {
        const bool lf = unit == 1 ? data[i] == '\n'
                                  : (bigEndian_ ? data[i] == 0 && data[i + 1] == '\n'
                                                : data[i] == '\n' && data[i + 1] == 0);
        if (lf) {
            lines.push_back(bytes.sliced(start, i + unit - start));
            start = i + unit;
        }
    }
    if (start < bytes.size())
        lines.push_back(bytes.sliced(start));
    return lines;
}

void UnifiedDiff::copy(qint64 from, qint64 to, Sink& sink) {
    QByteArray buffer(qsizetype(qMin<qint64>(kBlock, to - from)), Qt::Uninitialized);
    while (from < to) {
        const qsizetype n =
            source_.readAt(from, buffer.data(), qsizetype(qMin<qint64>(buffer.size(), to - from)));
        if (n == 0)
            throw lw::report::Failure(
                lw::report::kErrDeviceIO, source_.path(),
                QCoreApplication::translate("lw::engine", "The file changed while it was read"));
        sink.feed(buffer.constData(), n);
        from += n;
    }
}

void UnifiedDiff::inserted(qint64 offset, const char* data, qsizetype size) {
    // Past the limit an insertion is ignored entirely; shown_ counts only those taken.
    if (limit_ > 0 && shown_ >= limit_)
        return;
    ++shown_;
    // The line the insertion falls in; the end of a last line without a
    // break is still in it.
    bool newline = false;
    qint64 end = lineEnd(scanFrom_, &newline);
    // Moves to the next line while the offset lies at or past the end of the current one and that
    // line has a break; an offset at the end of a last line without a break stays in it. The
    // starts of the last kContext lines passed are kept.
    while (offset >= end && newline) {
        before_.push_back(scanFrom_);
        if (before_.size() > kContext)
            before_.erase(before_.begin());
        scanFrom_ = end;
        ++scanLine_;
        end = lineEnd(scanFrom_, &newline);
    }
    const bool endsLine =
        utf16_ ? size >= 2 && (bigEndian_ ? data[size - 2] == 0 && data[size - 1] == '\n'
                                          : data[size - 2] == '\n' && data[size - 1] == 0)
               : size >= 1 && data[size - 1] == '\n';
    // Whole lines put before a line leave it as it is.
    const qint64 to = offset == scanFrom_ && endsLine ? scanFrom_ : end;
    // Another insertion into the pending line only widens it; a different line flushes the pending
    // region first.
    if (pending_ && pending_->from == scanFrom_) {
        pending_->to = qMax(pending_->to, to);
    } else {
        if (pending_)
            emitRegion(*pending_);
        Region region;
        region.from = scanFrom_;
        region.to = to;
        region.line = scanLine_;
        // Leading context starts up to kContext lines back, fewer near the top of the file.
        region.contextFrom = before_.empty() ? scanFrom_ : before_.front();
        region.contextLine = scanLine_ - qint64(before_.size());
        pending_ = std::move(region);
    }
    pending_->insertions.emplace_back(offset, QByteArray(data, size));
}

void UnifiedDiff::emitRegion(Region& region) {
    if (hunkOpen_ && region.line - shownLine_ > 2 * kContext)
        closeHunk();
    QIODevice& hunk = spool(hunk_);
    qint64 from = shownTo_;
    qint64 fromLine = shownLine_;
    if (!hunkOpen_) {
        hunkOpen_ = true;
        // The hunk spool is reused, rewound and emptied for each new hunk.
        hunk.seek(0);
        hunk_->resize(0);
        // Leading context starts kContext lines back unless the diff has already shown past that
        // point.
        if (region.contextFrom > shownTo_) {
            from = region.contextFrom;
            fromLine = region.contextLine;
        }
        hunkOld_ = fromLine;
        // The new side's start is shifted by the net lines that earlier hunks added.
        hunkNew_ = fromLine + delta_;
        oldLines_ = newLines_ = 0;
    }
    {
        Sink context(*this, hunk, ' ');
        copy(from, region.from, context);
        const qint64 lines = context.end();
        oldLines_ += lines;
        newLines_ += lines;
    }
    // The region's lines before and after, held: they are one line of the
    // file and what goes into it. Lines the two share at either end are
    // shown as context.
    QByteArray before(qsizetype(region.to - region.from), Qt::Uninitialized);
    // The new bytes are made by splicing each insertion in at its offset: "abc\n" at 100 with "X"
    // at 101 gives "aXbc\n".
    before.resize(read(region.from, region.to, before.data()));
    QByteArray after;
    qint64 at = region.from;
    for (const auto& [offset, bytes] : region.insertions) {
        after += before.sliced(qsizetype(at - region.from), qsizetype(offset - at));
        after += bytes;
        at = offset;
    }
    after += before.sliced(qsizetype(at - region.from));
    const std::vector<QByteArray> oldLines = splitLines(before);
    const std::vector<QByteArray> newLines = splitLines(after);
    size_t head = 0;
    while (head < oldLines.size() && head < newLines.size() && oldLines[head] == newLines[head])
        ++head;
    size_t tail = 0;
    // The tail is bounded by what the head left, so a line is never counted both as shared head
    // and as shared tail.
    while (tail < oldLines.size() - head && tail < newLines.size() - head &&
           oldLines[oldLines.size() - 1 - tail] == newLines[newLines.size() - 1 - tail])
        ++tail;
    const auto show = [&](char prefix, const std::vector<QByteArray>& lines, size_t from,
                          size_t to) {
        Sink sink(*this, hunk, prefix);
        for (size_t i = from; i < to; ++i)
            sink.feed(lines[i].constData(), lines[i].size());
        return sink.end();
    };
    const qint64 shared = show(' ', oldLines, 0, head);
    oldLines_ += shared + show('-', oldLines, head, oldLines.size() - tail);
    newLines_ += shared + show('+', newLines, head, newLines.size() - tail);
    const qint64 last = show(' ', oldLines, oldLines.size() - tail, oldLines.size());
    oldLines_ += last;
    newLines_ += last;
    const qint64 removedLines = qint64(oldLines.size());
    shownTo_ = region.to;
    // The region's old lines were all shown, so the shown line moves past them.
    shownLine_ = region.line + removedLines;
}

void UnifiedDiff::closeHunk() {
    QIODevice& hunk = spool(hunk_);
    qint64 to = shownTo_;
    bool newline = true;
    // Up to kContext lines of trailing context, fewer at the end of the file or after a last line
    // without a break.
    for (int i = 0; i < kContext && to < source_.size() && newline; ++i)
        to = lineEnd(to, &newline);
    {
        Sink context(*this, hunk, ' ');
        copy(shownTo_, to, context);
        const qint64 lines = context.end();
        oldLines_ += lines;
        newLines_ += lines;
    }
    QIODevice& done = spool(done_);
    // Starts are 1-based, but a side with no lines keeps the line before: old start 4 with 7 lines
    // gives "-5,7", an insertion into an empty file "-0,0".
    const QByteArray header = QStringLiteral("@@ -%1,%2 +%3,%4 @@")
                                  .arg(oldLines_ ? hunkOld_ + 1 : hunkOld_)
                                  .arg(oldLines_)
                                  .arg(newLines_ ? hunkNew_ + 1 : hunkNew_)
                                  .arg(newLines_)
                                  .toUtf8();
    write(done, colour_ ? Colour('@') + header + kReset + '\n' : header + '\n');
    // The position is the hunk's length, since the spool was emptied when the hunk opened.
    const qint64 size = hunk.pos();
    hunk.seek(0);
    for (qint64 left = size; left > 0;) {
        const QByteArray piece = hunk.read(qMin<qint64>(left, kBlock));
        if (piece.isEmpty())
            throw lw::report::Failure(lw::report::kErrDeviceIO, hunk.errorString());
        write(done, piece);
        left -= piece.size();
    }
    // Rewound so the next hunk writes from the start.
    hunk.seek(0);
    delta_ += newLines_ - oldLines_;
    hunkOpen_ = false;
}

void UnifiedDiff::finish(const Outcome& outcome, const QString& sourceName,
                         const QString& outputName, QIODevice& out) {
    if (outcome.status == Outcome::Status::Binary) {
        write(out, QStringLiteral("Binary file %1 left as it was\n").arg(sourceName).toUtf8());
        return;
    }
    // Any other outcome writes nothing, and the hunks spooled so far are dropped.
    if (outcome.status != Outcome::Status::Changed)
        return;
    // The pending region must go into the hunk before the hunk is closed.
    if (pending_) {
        emitRegion(*pending_);
        pending_.reset();
    }
    if (hunkOpen_)
        closeHunk();
    QString note;
    if (utf16_)
        note = QStringLiteral("\t(%1, shown as UTF-8)").arg(FormName(outcome.form));
    const QByteArray header = ("--- " + sourceName + note + "\n+++ " + outputName + note).toUtf8();
    const QByteArray bold = "\x1b[1m";
    if (colour_)
        write(out,
              bold + header.split('\n').join(QByteArray(kReset) + "\n" + bold) + kReset + '\n');
    else
        write(out, header + '\n');
    // With no finished hunk only the header is written.
    if (!done_)
        return;
    const qint64 size = done_->pos();
    done_->seek(0);
    for (qint64 left = size; left > 0;) {
        const QByteArray piece = done_->read(qMin<qint64>(left, kBlock));
        if (piece.isEmpty())
            throw lw::report::Failure(lw::report::kErrDeviceIO, done_->errorString());
        write(out, piece);
        left -= piece.size();
    }
}

} // namespace lw::engine
