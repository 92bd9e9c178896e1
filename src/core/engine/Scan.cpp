#include "engine/Scan.h"

#include "engine/AddRemove.h"
#include "engine/Codec.h"
#include "engine/Search.h"

#include <cstring>
#include <memory>

namespace lw::engine {

namespace {

using lw::report::StepFailure;

// What one read gave: bytes of the file, units of the body.
struct Piece {
    qsizetype bytes;
    qsizetype units;
};

// The body's bytes are its units: read straight into the scan's buffer,
// searched as bytes, written as they are.
class ByteBody {
public:
    using Unit = char;
    ByteBody(QStringView x, Utf8Validator* validator)
        : x_(FoldedAscii<char>(x)), validator_(validator) {}
    qsizetype searchSize() const { return qsizetype(x_.size()); }
    qsizetype maxUnits(qsizetype bytes) const { return bytes; }
    Piece read(const Reader& reader, qint64 at, qsizetype max, char* into) {
        const qsizetype got = reader.read(at, into, max);
        if (validator_)
            validator_->feed(into, got);
        return {got, got};
    }
    qsizetype find(const char* units, qsizetype len, qsizetype from) const {
        return FindFolded(units, len, from, x_.data(), qsizetype(x_.size()));
    }
    void put(Writer& out, const char* units, qsizetype count) const { out.put(units, count); }

private:
    std::vector<char> x_;
    Utf8Validator* validator_;
};

// The body decoded into UTF-16 units and encoded back when written.
class TextBody {
public:
    using Unit = char16_t;
    TextBody(TextEncoding encoding, const QString& x, qsizetype piece)
        : encoding_(encoding), search_(x), decoder_(encoding), raw_(piece, Qt::Uninitialized) {}
    qsizetype searchSize() const { return search_.size(); }
    qsizetype maxUnits(qsizetype bytes) const { return decoder_.maxUnits(bytes); }
    Piece read(const Reader& reader, qint64 at, qsizetype max, char16_t* into) {
        const qsizetype got = reader.read(at, raw_.data(), max);
        return {got, decoder_.decode(raw_.constData(), got, into) - into};
    }
    qsizetype find(const char16_t* units, qsizetype len, qsizetype from) const {
        return search_.indexIn(QStringView(units, len), from);
    }
    void put(Writer& out, const char16_t* units, qsizetype count) const {
        out.put(EncodeText(QStringView(units, count), encoding_));
    }

private:
    TextEncoding encoding_;
    TextSearch search_;
    Decoder decoder_;
    QByteArray raw_;
};

// The pass, a chunk of the file at a time. The last n - 1 units of a chunk
// wait for the next one, as an occurrence may begin there and end in it.
template <typename Body>
qint64 Scan(const Reader& reader, qint64 from, Body& body, const Replacement& replacement,
            Writer& out, qsizetype chunk) {
    using Unit = typename Body::Unit;
    const qint64 size = reader.size();
    const qsizetype n = body.searchSize();
    // Room for the units carried (n at the most, a cut surrogate pair
    // included) and for those of one chunk.
    const qsizetype piece = qsizetype(qMin<qint64>(chunk, size - from));
    const auto buffer = std::make_unique_for_overwrite<Unit[]>(size_t(n + body.maxUnits(piece)));
    Unit* const data = buffer.get();
    qsizetype carried = 0;
    qint64 count = 0;
    for (qint64 at = from;;) {
        const Piece got =
            at < size
                ? body.read(reader, at, qsizetype(qMin<qint64>(chunk, size - at)), data + carried)
                : Piece{0, 0};
        at += got.bytes;
        const bool end = at >= size;
        const qsizetype len = carried + got.units;
        qsizetype done = 0;
        for (qsizetype s = body.find(data, len, 0); s >= 0; s = body.find(data, len, done)) {
            if (replacement.unencodable)
                throw StepFailure{kBuildStep, *replacement.unencodable};
            body.put(out, data + done, s - done);
            out.insert(replacement.before);
            body.put(out, data + s, n);
            out.insert(replacement.after);
            ++count;
            done = s + n;
        }
        qsizetype keep = end ? len : qMax(done, len - n + 1);
        // A surrogate pair is written whole.
        if constexpr (sizeof(Unit) == 2)
            if (keep > done && keep < len && QChar::isHighSurrogate(data[keep - 1]))
                --keep;
        body.put(out, data + done, keep - done);
        if (end)
            return count;
        carried = len - keep;
        std::memmove(data, data + keep, size_t(carried) * sizeof(Unit));
    }
}

} // namespace

qint64 ScanBytes(const Reader& reader, qint64 from, QStringView x, const Replacement& replacement,
                 Writer& out, qsizetype chunk, Utf8Validator* validator) {
    ByteBody body(x, validator);
    return Scan(reader, from, body, replacement, out, chunk);
}

qint64 ScanUnits(const Reader& reader, qint64 from, TextEncoding encoding, const QString& x,
                 const Replacement& replacement, Writer& out, qsizetype chunk) {
    TextBody body(encoding, x, qsizetype(qMin<qint64>(chunk, reader.size() - from)));
    return Scan(reader, from, body, replacement, out, chunk);
}

} // namespace lw::engine
