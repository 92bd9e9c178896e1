#include "engine/Scan.h"

#include "engine/AddRemove.h"
#include "engine/AlreadyThere.h"
#include "engine/Codec.h"
#include "engine/Search.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace lw::engine {

namespace {

using lw::report::StepFailure;

// What one read gave: the units to search, the carried ones first, and how
// many bytes of the file came.
template <typename Unit> struct Window {
    const Unit* units;
    qsizetype size;
    qsizetype bytes;
};

// The body's bytes are its units: searched as bytes, written as they are.
// Read ahead, they are checked and searched on the reading thread, and the
// pass takes the occurrences found with them, where they were read, after the
// carried ones put into the room before them; else they are read straight
// into the scan's buffer.
class ByteBody {
public:
    using Unit = char;
    ByteBody(QStringView x, Utf8Validator* validator)
        : x_(FoldedAscii<char>(x)), validator_(validator) {}
    qsizetype searchSize() const { return qsizetype(x_.size()); }
    qsizetype maxUnits(qsizetype bytes, bool ahead) const { return ahead ? 0 : bytes; }
    Window<char> read(const Reader& reader, ReadAhead* ahead, qint64 at, qsizetype max,
                      char* buffer, qsizetype carried) {
        if (ahead) {
            qsizetype got = 0;
            char* const bytes = ahead->next(got);
            std::memcpy(bytes - carried, buffer, size_t(carried));
            // The occurrences the window before left for this one, then
            // those that end in the chunk just read.
            readAhead_ = true;
            windowAt_ = at - carried;
            pending_.erase(pending_.begin(),
                           std::lower_bound(pending_.begin(), pending_.end(), windowAt_));
            const std::vector<qint64>& found = ahead->found();
            pending_.insert(pending_.end(), found.begin(), found.end());
            return {bytes - carried, carried + got, got};
        }
        const qsizetype got = reader.read(at, buffer + carried, max);
        if (validator_)
            validator_->feed(buffer + carried, got);
        return {buffer, carried + got, got};
    }
    // The search as the pass would make it, over the body as it comes: the
    // first occurrence from the end of the one before, each told by where it
    // begins in the file once its last byte is read. The last n - 1 bytes
    // seen go into the room before the next chunk, as an occurrence may begin
    // there.
    ReadAhead::Seen seen() const {
        return [validator = validator_, x = x_, tail = std::vector<char>(), from = qint64(0)](
                   char* data, qsizetype size, qint64 at, std::vector<qint64>& found) mutable {
            if (validator)
                validator->feed(data, size);
            found.clear();
            const qsizetype n = qsizetype(x.size());
            const qsizetype t = qsizetype(tail.size());
            char* const window = data - t;
            if (t > 0)
                std::memcpy(window, tail.data(), size_t(t));
            const qint64 windowAt = at - t;
            const qsizetype len = t + size;
            for (qsizetype s = FindFolded(window, len, qsizetype(qMax<qint64>(0, from - windowAt)),
                                          x.data(), n);
                 s >= 0; s = FindFolded(window, len, s + n, x.data(), n)) {
                found.push_back(windowAt + s);
                from = windowAt + s + n;
            }
            const qsizetype keep = qMin(n - 1, len);
            tail.assign(window + len - keep, window + len);
        };
    }
    qsizetype find(const char* units, qsizetype len, qsizetype from) {
        if (!readAhead_)
            return FindFolded(units, len, from, x_.data(), qsizetype(x_.size()));
        // Read ahead: the occurrences in this window, found already.
        const auto it = std::lower_bound(pending_.begin(), pending_.end(), windowAt_ + from);
        return it != pending_.end() ? qsizetype(*it - windowAt_) : -1;
    }
    void put(Writer& out, const char* units, qsizetype count) const { out.put(units, count); }
    std::optional<LookedFor<char>> lookedFor(const QString& text, TextEncoding encoding) const {
        return LookedFor<char>::Of(text, encoding);
    }

private:
    std::vector<char> x_;
    Utf8Validator* validator_;
    bool readAhead_ = false;
    std::vector<qint64> pending_; // read ahead: occurrences not passed yet
    qint64 windowAt_ = 0;         // where in the file the window begins
};

// The body decoded into UTF-16 units and encoded back when written.
class TextBody {
public:
    using Unit = char16_t;
    TextBody(TextEncoding encoding, const QString& x, qsizetype piece)
        : encoding_(encoding), search_(x), decoder_(encoding), piece_(piece) {}
    qsizetype searchSize() const { return search_.size(); }
    qsizetype maxUnits(qsizetype bytes, bool) const { return decoder_.maxUnits(bytes); }
    Window<char16_t> read(const Reader& reader, ReadAhead* ahead, qint64 at, qsizetype max,
                          char16_t* buffer, qsizetype carried) {
        qsizetype got = 0;
        const char* bytes = nullptr;
        if (ahead) {
            bytes = ahead->next(got);
        } else {
            if (raw_.isEmpty())
                raw_.resize(piece_);
            got = reader.read(at, raw_.data(), max);
            bytes = raw_.constData();
        }
        const qsizetype units = decoder_.decode(bytes, got, buffer + carried) - (buffer + carried);
        return {buffer, carried + units, got};
    }
    ReadAhead::Seen seen() const { return {}; }
    qsizetype find(const char16_t* units, qsizetype len, qsizetype from) {
        return search_.indexIn(QStringView(units, len), from);
    }
    void put(Writer& out, const char16_t* units, qsizetype count) const {
        out.put(EncodeText(QStringView(units, count), encoding_));
    }
    std::optional<LookedFor<char16_t>> lookedFor(const QString& text, TextEncoding) const {
        return LookedFor<char16_t>::Of(text, encoding_);
    }

private:
    TextEncoding encoding_;
    TextSearch search_;
    Decoder decoder_;
    qsizetype piece_;
    QByteArray raw_;
};

// The pass, a chunk of the file at a time. The last n - 1 units of a chunk
// wait for the next one, as an occurrence may begin there and end in it.
// Only where missing, an occurrence waits until the units it is to be
// compared with are read too: the lines after it, or the lines before the
// next occurrence, which it may stand inside; and the units written last
// stay in the window to be looked back at.
template <typename Body>
qint64 Scan(const Reader& reader, qint64 from, Body& body, const Replacement& replacement,
            Writer& out, qsizetype chunk, bool ahead, qint64* present) {
    using Unit = typename Body::Unit;
    const qint64 size = reader.size();
    const qsizetype n = body.searchSize();
    std::optional<LookedFor<Unit>> looked;
    if (replacement.once)
        looked = body.lookedFor(*replacement.once, replacement.encoding);
    const bool before = replacement.onceBefore;
    const qsizetype most = looked ? looked->maxUnits() : 0;
    const qsizetype lookAhead = !looked ? 0 : before ? most + n : most;
    const qsizetype lookBehind = looked && before ? most : 0;
    // Room for the units carried (n at the most, a cut surrogate pair
    // included, and those looked ahead at and back at) and for those of one
    // chunk where they are not searched where they were read.
    const qsizetype room = n + lookAhead + lookBehind;
    std::unique_ptr<ReadAhead> readAhead;
    if (ahead && from < size) {
        readAhead = std::make_unique<ReadAhead>(reader, from, chunk, room * qsizetype(sizeof(Unit)),
                                                body.seen());
        if (!readAhead->started())
            readAhead.reset();
    }
    const qsizetype piece =
        qsizetype(qMin<qint64>(readAhead ? readAhead->chunk() : chunk, size - from));
    const auto buffer = std::make_unique_for_overwrite<Unit[]>(
        size_t(room + body.maxUnits(piece, readAhead != nullptr)));
    qsizetype carried = 0;
    qsizetype written = 0; // of those carried, the ones written already
    qsizetype resume = 0;  // where the search goes on in the next window
    qint64 count = 0;
    qint64 there = 0;
    for (qint64 at = from;;) {
        const Window<Unit> got =
            at < size ? body.read(reader, readAhead.get(), at,
                                  qsizetype(qMin<qint64>(chunk, size - at)), buffer.get(), carried)
                      : Window<Unit>{buffer.get(), carried, 0};
        const Unit* const data = got.units;
        at += got.bytes;
        const bool end = at >= size;
        const qsizetype len = got.size;
        qsizetype done = written;
        qsizetype next = resume;
        qsizetype waiting = -1; // an occurrence that waits for the next window
        for (qsizetype s = body.find(data, len, next); s >= 0;) {
            if (looked) {
                if (!end && s + n + lookAhead > len) {
                    waiting = s;
                    break;
                }
                if (!before) {
                    const qsizetype e = looked->matchForward(data, len, s + n);
                    if (e >= 0) {
                        // The occurrences inside the lines are none of the
                        // file's own.
                        ++there;
                        next = e;
                        s = body.find(data, len, next);
                        continue;
                    }
                } else {
                    const qsizetype following = body.find(data, len, s + n);
                    next = s + n;
                    // Inside the lines that stand before an occurrence soon
                    // after, or reaching into them: part of those lines, as
                    // is every occurrence up to that one.
                    qsizetype real = following;
                    while (real >= 0 && real - s <= most) {
                        const qsizetype p = looked->matchBackward(data, 0, real);
                        if (p >= 0 && p < s + n)
                            break;
                        real = body.find(data, len, real + n);
                    }
                    if (real >= 0 && real - s <= most) {
                        s = real;
                        continue;
                    }
                    if (looked->matchBackward(data, 0, s) >= 0) {
                        ++there;
                        s = following;
                        continue;
                    }
                }
            }
            if (replacement.unencodable)
                throw StepFailure{kBuildStep, *replacement.unencodable};
            body.put(out, data + done, s - done);
            out.insert(replacement.before);
            body.put(out, data + s, n);
            out.insert(replacement.after);
            ++count;
            done = s + n;
            next = done;
            s = body.find(data, len, next);
        }
        qsizetype keep = end ? len : qMax(done, len - n + 1);
        if (waiting >= 0) {
            keep = qMin(keep, waiting);
            next = waiting;
        }
        // A surrogate pair is written whole.
        if constexpr (sizeof(Unit) == 2)
            if (keep > done && keep < len && QChar::isHighSurrogate(data[keep - 1]))
                --keep;
        body.put(out, data + done, keep - done);
        if (end) {
            if (present)
                *present = there;
            return count;
        }
        const qsizetype keepFrom = qMax<qsizetype>(0, keep - lookBehind);
        written = keep - keepFrom;
        resume = qMax(next, keep) - keepFrom;
        carried = len - keepFrom;
        std::memmove(buffer.get(), data + keepFrom, size_t(carried) * sizeof(Unit));
    }
}

} // namespace

qint64 ScanBytes(const Reader& reader, qint64 from, QStringView x, const Replacement& replacement,
                 Writer& out, qsizetype chunk, Utf8Validator* validator, bool ahead,
                 qint64* present) {
    ByteBody body(x, validator);
    return Scan(reader, from, body, replacement, out, chunk, ahead, present);
}

qint64 ScanUnits(const Reader& reader, qint64 from, TextEncoding encoding, const QString& x,
                 const Replacement& replacement, Writer& out, qsizetype chunk, bool ahead,
                 qint64* present) {
    TextBody body(encoding, x, qsizetype(qMin<qint64>(chunk, reader.size() - from)));
    return Scan(reader, from, body, replacement, out, chunk, ahead, present);
}

} // namespace lw::engine
