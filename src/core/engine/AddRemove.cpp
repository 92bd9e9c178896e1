#include "engine/AddRemove.h"

#include "engine/CodePage.h"
#include "output/Files.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QDir>
#include <QStringDecoder>

#include <bit>
#include <cstring>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lw::engine {

QString ApplyTokenRule(QStringView typed, QStringView lineBreak) {
    QString out;
    out.reserve(typed.size());
    qsizetype i = 0;
    const qsizetype n = typed.size();
    while (i < n) {
        const QChar c = typed[i];
        if (c == u'[' && typed.sliced(i).startsWith(kNewlineToken)) {
            out += lineBreak;
            i += kNewlineToken.size();
        } else if (c == u'\r') {
            out += lineBreak;
            i += i + 1 < n && typed[i + 1] == u'\n' ? 2 : 1;
        } else if (c == u'\n') {
            out += lineBreak;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

qsizetype TypedLength(QStringView typed) {
    qsizetype length = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c == u'\r') {
            length += 2;
            if (i + 1 < typed.size() && typed[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            length += 2;
        } else {
            ++length;
        }
    }
    return length;
}

QString JoiningBreak(QStringView linesText, QStringView lineBreak) {
    return TypedLength(linesText) > kNewlineToken.size() ? lineBreak.toString() : QString();
}

namespace {

// For a search text of ASCII only, Qt's case folding matches an ASCII
// letter in either case, KELVIN SIGN as "k" and LATIN SMALL LETTER LONG S as
// "s"; no other unit folds into ASCII.
constexpr char16_t kNotAscii = 0xFFFF;

inline char16_t FoldToAscii(char16_t unit) {
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 0x20) : unit;
    if (unit == 0x212A)
        return u'k';
    if (unit == 0x017F)
        return u's';
    return kNotAscii;
}

inline bool IsAsciiLetter(char16_t folded) {
    return folded >= u'a' && folded <= u'z';
}

// The non-ASCII unit that also folds to `folded`, or `folded` itself.
inline char16_t OtherUnitFoldingTo(char16_t folded) {
    return folded == u'k' ? char16_t(0x212A) : folded == u's' ? char16_t(0x017F) : folded;
}

inline unsigned char FoldByte(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? byte | 0x20 : byte;
}

} // namespace

TextSearch::TextSearch(QStringView search) : size_(search.size()) {
    if (IsAscii(search)) {
        folded_.reserve(search.size());
        for (const QChar c : search)
            folded_.push_back(FoldToAscii(c.unicode()));
    } else {
        matcher_ = QStringMatcher(search, Qt::CaseInsensitive);
    }
}

qsizetype TextSearch::indexIn(QStringView text, qsizetype from) const {
    if (size_ == 0)
        return -1;
    if (folded_.empty())
        return matcher_.indexIn(text, from);
    // The first and the last unit of the search text are looked at together,
    // eight positions a step; the whole is compared only where both fit.
    const qsizetype n = size_;
    const qsizetype lastStart = text.size() - n;
    const char16_t* t = text.utf16();
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype k = 0; k < n; ++k)
            if (FoldToAscii(t[at + k]) != folded_[size_t(k)])
                return false;
        return true;
    };
    qsizetype i = from;
#ifdef __SSE2__
    const char16_t first = folded_.front();
    const char16_t last = folded_.back();
    const __m128i firstBit = _mm_set1_epi16(IsAsciiLetter(first) ? 0x20 : 0);
    const __m128i lastBit = _mm_set1_epi16(IsAsciiLetter(last) ? 0x20 : 0);
    const __m128i firstUnit = _mm_set1_epi16(short(first));
    const __m128i lastUnit = _mm_set1_epi16(short(last));
    const __m128i firstOther = _mm_set1_epi16(short(OtherUnitFoldingTo(first)));
    const __m128i lastOther = _mm_set1_epi16(short(OtherUnitFoldingTo(last)));
    for (; i + 8 <= lastStart + 1; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + n - 1));
        const __m128i hitA = _mm_or_si128(_mm_cmpeq_epi16(_mm_or_si128(a, firstBit), firstUnit),
                                          _mm_cmpeq_epi16(a, firstOther));
        const __m128i hitB = _mm_or_si128(_mm_cmpeq_epi16(_mm_or_si128(b, lastBit), lastUnit),
                                          _mm_cmpeq_epi16(b, lastOther));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(hitA, hitB)));
        while (mask) {
            const qsizetype at = i + std::countr_zero(mask) / 2;
            if (matchesAt(at))
                return at;
            mask &= mask - 1;
            mask &= mask - 1; // two mask bits per unit
        }
    }
#endif
    for (; i <= lastStart; ++i)
        if (matchesAt(i))
            return i;
    return -1;
}

namespace {

using lw::report::Failure;
using lw::report::StepFailure;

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
    void readHead(qsizetype size) {
        QByteArray head(size, Qt::Uninitialized);
        head.resize(read(0, head.data(), size));
        head_ = std::move(head);
    }
    const QByteArray& head() const { return head_; }

    // Up to `max` bytes from `offset`; only at the end of the file fewer.
    qsizetype read(qint64 offset, char* into, qsizetype max) const {
        if (offset + max <= head_.size()) {
            std::memcpy(into, head_.constData() + offset, size_t(max));
            return max;
        }
        qsizetype got = 0;
        try {
            while (got < max) {
                const qsizetype n = file_.readAt(offset + got, into + got, max - got);
                if (n == 0)
                    break;
                got += n;
            }
        } catch (...) {
            throw StepFailure{kReadStep, lw::report::CurrentFailure()};
        }
        if (got < max && offset + got < file_.size())
            throw StepFailure{kReadStep,
                              Failure(lw::report::kErrDeviceIO,
                                      QDir::toNativeSeparators(file_.path()) +
                                          QLatin1String(": The file changed while it was read"))};
        return got;
    }

private:
    const lw::output::SourceFile& file_;
    QByteArray head_;
};

// Collects small pieces of the result and hands them on in large writes.
class Writer {
public:
    Writer(Output& out, qint64 expected) : out_(out) {
        buffer_.reserve(qsizetype(qBound<qint64>(4096, expected + 64, kCapacity)));
    }
    void put(const char* data, qsizetype size) {
        if (size >= kDirect) {
            flush();
            out_.write(data, size);
            return;
        }
        if (buffer_.size() + size > kCapacity)
            flush();
        buffer_.append(data, size);
    }
    void put(const QByteArray& bytes) { put(bytes.constData(), bytes.size()); }
    void copy(const lw::output::SourceFile& source, qint64 offset, qint64 length) {
        flush();
        out_.copyFrom(source, offset, length);
    }
    void flush() {
        if (buffer_.isEmpty())
            return;
        out_.write(buffer_.constData(), buffer_.size());
        buffer_.truncate(0);
    }
    void restart() {
        buffer_.truncate(0);
        out_.restart();
    }

private:
    static constexpr qsizetype kCapacity = qsizetype(1) << 20;
    static constexpr qsizetype kDirect = qsizetype(1) << 16;
    Output& out_;
    QByteArray buffer_;
};

// The file's form, its line break and, where the lines or X are not plain
// ASCII, whether its body is UTF-8 or the code page.
struct Examined {
    FileForm form;
    QString lineBreak;         // empty when the file has none
    bool foldsToAscii = false; // valid UTF-8 holding KELVIN SIGN or LONG S
};

Examined Examine(Reader& reader, bool decide, qsizetype chunk) {
    Examined found;
    const qint64 size = reader.size();
    if (size == 0)
        return found; // an empty file reads as empty UTF-8 text
    reader.readHead(qsizetype(qMin<qint64>(size, qMax<qsizetype>(chunk, 3))));
    const auto* head = reinterpret_cast<const unsigned char*>(reader.head().constData());
    const qsizetype headBytes = reader.head().size();
    const bool even = size % 2 == 0;
    if (even && headBytes >= 2 && head[0] == 0xFF && head[1] == 0xFE)
        found.form = {Mark::Utf16LE, TextEncoding::Utf16LE};
    else if (even && headBytes >= 2 && head[0] == 0xFE && head[1] == 0xFF)
        found.form = {Mark::Utf16BE, TextEncoding::Utf16BE};
    else if (headBytes >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF)
        found.form = {Mark::Utf8, TextEncoding::Undecided};
    else
        found.form = {Mark::None, TextEncoding::Undecided};

    const qint64 from = MarkBytes(found.form.mark);
    QByteArray buffer(qsizetype(qMin<qint64>(qMax<qint64>(chunk, 2), size - from + 1)),
                      Qt::Uninitialized);
    if (found.form.mark == Mark::Utf16LE || found.form.mark == Mark::Utf16BE) {
        const bool le = found.form.mark == Mark::Utf16LE;
        const qsizetype step = buffer.size() & ~qsizetype(1);
        bool crPending = false;
        for (qint64 at = from; at < size;) {
            const qsizetype got =
                reader.read(at, buffer.data(), qsizetype(qMin<qint64>(step, size - at)));
            at += got;
            const auto* p = reinterpret_cast<const unsigned char*>(buffer.constData());
            for (qsizetype i = 0; i + 1 < got; i += 2) {
                const char16_t unit =
                    le ? char16_t(p[i] | (p[i + 1] << 8)) : char16_t((p[i] << 8) | p[i + 1]);
                if (crPending) {
                    found.lineBreak = unit == u'\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
                    return found;
                }
                if (unit == u'\n') {
                    found.lineBreak = QStringLiteral("\n");
                    return found;
                }
                crPending = unit == u'\r';
            }
        }
        if (crPending)
            found.lineBreak = QStringLiteral("\r");
        return found;
    }

    Utf8Validator validator;
    bool crPending = false;
    bool breakKnown = false;
    for (qint64 at = from; at < size;) {
        const qsizetype got =
            reader.read(at, buffer.data(), qsizetype(qMin<qint64>(buffer.size(), size - at)));
        at += got;
        const char* p = buffer.constData();
        if (decide)
            validator.feed(p, got);
        if (!breakKnown && got > 0) {
            if (crPending) {
                found.lineBreak = p[0] == '\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
                breakKnown = true;
            } else {
                const auto* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(got)));
                const auto* cr =
                    static_cast<const char*>(std::memchr(p, '\r', size_t(lf ? lf - p : got)));
                if (cr) {
                    if (cr + 1 < p + got) {
                        found.lineBreak =
                            cr[1] == '\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
                        breakKnown = true;
                    } else {
                        crPending = true;
                    }
                } else if (lf) {
                    found.lineBreak = QStringLiteral("\n");
                    breakKnown = true;
                }
            }
        }
        if (breakKnown && (!decide || !validator.valid()))
            break;
    }
    if (!breakKnown && crPending)
        found.lineBreak = QStringLiteral("\r");
    if (decide) {
        found.form.encoding = validator.complete() ? TextEncoding::Utf8 : TextEncoding::CodePage;
        found.foldsToAscii = validator.complete() && validator.foldsToAscii();
    }
    return found;
}

// The first match of the folded ASCII search text `x` in t[from, len), or -1.
qsizetype FindBytes(const char* text, qsizetype len, qsizetype from, const QByteArray& x) {
    const qsizetype n = x.size();
    const qsizetype lastStart = len - n;
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    const auto* f = reinterpret_cast<const unsigned char*>(x.constData());
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype k = 0; k < n; ++k)
            if (FoldByte(t[at + k]) != f[k])
                return false;
        return true;
    };
    qsizetype i = from;
#ifdef __SSE2__
    const unsigned char first = f[0];
    const unsigned char last = f[n - 1];
    const __m128i firstBit = _mm_set1_epi8(char(IsAsciiLetter(first) ? 0x20 : 0));
    const __m128i lastBit = _mm_set1_epi8(char(IsAsciiLetter(last) ? 0x20 : 0));
    const __m128i firstByte = _mm_set1_epi8(char(first));
    const __m128i lastByte = _mm_set1_epi8(char(last));
    for (; i + 16 <= lastStart + 1; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + n - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, firstBit), firstByte),
                                            _mm_cmpeq_epi8(_mm_or_si128(b, lastBit), lastByte))));
        while (mask) {
            const qsizetype at = i + std::countr_zero(mask);
            if (matchesAt(at))
                return at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= lastStart; ++i)
        if (matchesAt(i))
            return i;
    return -1;
}

// A replacement that the file's encoding cannot hold stops the search at the
// first occurrence: only then would it be written.
struct Replacement {
    QByteArray bytes;
    std::optional<Failure> unencodable;
};

void Emit(Writer& out, const Replacement& replacement) {
    if (replacement.unencodable)
        throw StepFailure{kBuildStep, *replacement.unencodable};
    out.put(replacement.bytes);
}

// One pass over a body in a single-byte form (UTF-8 or the code page) for an
// ASCII X: the bytes between occurrences are written as they are.
qint64 ScanBytes(const Reader& reader, qint64 from, const QByteArray& x,
                 const Replacement& replacement, Writer& out, qsizetype chunk,
                 Utf8Validator* validator) {
    const qint64 size = reader.size();
    const qsizetype n = x.size();
    QByteArray buffer(qsizetype(qMin<qint64>(chunk, size - from)) + n, Qt::Uninitialized);
    char* const data = buffer.data();
    qsizetype carried = 0;
    qint64 count = 0;
    for (qint64 at = from;;) {
        const qsizetype got =
            at < size ? reader.read(at, data + carried, qsizetype(qMin<qint64>(chunk, size - at)))
                      : 0;
        at += got;
        if (validator)
            validator->feed(data + carried, got);
        const bool end = at >= size;
        const qsizetype len = carried + got;
        qsizetype done = 0;
        for (qsizetype s = FindBytes(data, len, 0, x); s >= 0; s = FindBytes(data, len, done, x)) {
            out.put(data + done, s - done);
            Emit(out, replacement);
            ++count;
            done = s + n;
        }
        // An occurrence may begin in the last n - 1 bytes and end in the next
        // chunk: they wait for it.
        const qsizetype keep = end ? len : qMax(done, len - n + 1);
        out.put(data + done, keep - done);
        if (end)
            return count;
        carried = len - keep;
        std::memmove(data, data + keep, size_t(carried));
    }
}

// Turns the bytes of a body into text piece by piece.
class Decoder {
public:
    explicit Decoder(TextEncoding encoding)
        : encoding_(encoding),
          utf8_(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom) {}

    void append(const char* data, qsizetype size, QString& text) {
        switch (encoding_) {
        case TextEncoding::Utf8:
            text += utf8_.decode(QByteArrayView(data, size));
            return;
        case TextEncoding::CodePage:
        case TextEncoding::Undecided: {
            const qsizetype start = text.size();
            text.resize(start + size);
            lw::engine::DecodeCodePage(QByteArrayView(data, size),
                                       reinterpret_cast<char16_t*>(text.data() + start));
            return;
        }
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: {
            const bool le = encoding_ == TextEncoding::Utf16LE;
            const auto* p = reinterpret_cast<const unsigned char*>(data);
            for (qsizetype i = 0; i < size; ++i) {
                if (!pending_) {
                    pending_ = true;
                    first_ = p[i];
                    continue;
                }
                pending_ = false;
                text += QChar(le ? char16_t(first_ | (p[i] << 8)) : char16_t((first_ << 8) | p[i]));
            }
            return;
        }
        }
    }

private:
    TextEncoding encoding_;
    QStringDecoder utf8_;
    bool pending_ = false;
    unsigned char first_ = 0;
};

// One pass over a body as text, for every case the byte scan cannot take:
// UTF-16, an X beyond ASCII, a UTF-8 file with characters that fold to
// ASCII letters. The text between occurrences is written back in the file's
// own encoding, which gives its bytes back unchanged.
qint64 ScanUnits(const Reader& reader, qint64 from, TextEncoding encoding, const QString& x,
                 const Replacement& replacement, Writer& out, qsizetype chunk) {
    const qint64 size = reader.size();
    const TextSearch search(x);
    const qsizetype n = x.size();
    Decoder decoder(encoding);
    QByteArray raw(qsizetype(qMin<qint64>(chunk, size - from)), Qt::Uninitialized);
    QString text;
    qint64 count = 0;
    for (qint64 at = from;;) {
        const qsizetype got =
            at < size ? reader.read(at, raw.data(), qsizetype(qMin<qint64>(raw.size(), size - at)))
                      : 0;
        at += got;
        decoder.append(raw.constData(), got, text);
        const bool end = at >= size;
        const qsizetype len = text.size();
        qsizetype done = 0;
        for (qsizetype s = search.indexIn(text, 0); s >= 0; s = search.indexIn(text, done)) {
            out.put(EncodeText(QStringView(text).sliced(done, s - done), encoding));
            Emit(out, replacement);
            ++count;
            done = s + n;
        }
        qsizetype keep = end ? len : qMax(done, len - n + 1);
        // A surrogate pair is written whole.
        if (keep > done && keep < len && text[keep - 1].isHighSurrogate())
            --keep;
        out.put(EncodeText(QStringView(text).sliced(done, keep - done), encoding));
        if (end)
            return count;
        text.remove(0, keep);
    }
}

// True when X holds a letter that a character beyond ASCII folds to.
bool HasKOrS(QStringView x) {
    for (const QChar c : x) {
        const char16_t folded = FoldToAscii(c.unicode());
        if (folded == u'k' || folded == u's')
            return true;
    }
    return false;
}

Outcome Finish(Outcome outcome, const lw::report::Guard& guard, bool ok) {
    if (!ok) {
        outcome.status = Outcome::Status::Failed;
        outcome.failure = guard.lastReport();
    }
    return outcome;
}

enum class Where { Beginning, Last };

Outcome InsertAtEnd(const char* location, Where where, const lw::output::SourceFile& in,
                    Output& out, const QString& linesText, const EngineOptions& options) {
    lw::report::Guard guard(location);
    Reader reader(in);
    Outcome outcome;
    Examined examined;
    // Nothing is written from a file that could not be read.
    if (!guard.step(kReadStep,
                    [&] { examined = Examine(reader, !IsAscii(linesText), options.chunkBytes); })) {
        outcome.readFailed = true;
        return Finish(outcome, guard, false);
    }
    outcome.examined = true;
    outcome.form = examined.form;
    outcome.lineBreak = examined.lineBreak;
    const bool ok = guard.step(kBuildStep, [&] {
        const QString lineBreak =
            examined.lineBreak.isEmpty() ? DefaultLineBreak() : examined.lineBreak;
        const QString lines = ApplyTokenRule(linesText, lineBreak);
        const TextEncoding encoding = examined.form.encoding;
        const qint64 bodyFrom = MarkBytes(examined.form.mark);
        const qint64 bodySize = in.size() - bodyFrom;
        Writer writer(out, 0);
        if (where == Where::Beginning) {
            const QByteArray head =
                EncodeText(lines + JoiningBreak(linesText, lineBreak), encoding);
            writer.put(MarkOf(examined.form.mark));
            writer.put(head);
            writer.copy(in, bodyFrom, bodySize);
        } else {
            const QByteArray tail = EncodeText(lineBreak + lines, encoding);
            writer.put(MarkOf(examined.form.mark));
            writer.copy(in, bodyFrom, bodySize);
            writer.put(tail);
        }
        writer.flush();
        if (options.beforeCommit)
            options.beforeCommit();
        out.commit(true);
        outcome.status = Outcome::Status::Changed;
        outcome.insertions = 1;
    });
    if (!ok)
        outcome.readFailed = guard.lastReportStep() == kReadStep;
    return Finish(outcome, guard, ok);
}

enum class Side { After, Before };

Outcome InsertAtEachX(const char* location, Side side, const lw::output::SourceFile& in,
                      Output& out, const QString& x, const QString& linesText,
                      const EngineOptions& options) {
    lw::report::Guard guard(location);
    Reader reader(in);
    Outcome outcome;
    Examined examined;
    if (!guard.step(kReadStep, [&] {
            examined = Examine(reader, !IsAscii(linesText) || !IsAscii(x), options.chunkBytes);
        })) {
        outcome.readFailed = true;
        return Finish(outcome, guard, false);
    }
    outcome.examined = true;
    outcome.form = examined.form;
    outcome.lineBreak = examined.lineBreak;

    QString search;
    QString built;
    Replacement replacement;
    guard.step(kBuildStep, [&] {
        const QString lineBreak =
            examined.lineBreak.isEmpty() ? DefaultLineBreak() : examined.lineBreak;
        search = ApplyTokenRule(x, lineBreak);
        const QString lines = ApplyTokenRule(linesText, lineBreak);
        const QString separator = JoiningBreak(linesText, lineBreak);
        built = side == Side::After ? search + separator + lines : lines + separator + search;
        try {
            replacement.bytes = EncodeText(built, examined.form.encoding);
        } catch (...) {
            replacement.unencodable = lw::report::CurrentFailure();
        }
    });
    const bool ok = guard.step(104, [&] {
        const qint64 bodyFrom = MarkBytes(examined.form.mark);
        Writer writer(out, in.size());
        writer.put(MarkOf(examined.form.mark));
        qint64 count = 0;
        if (search.isEmpty()) {
            writer.copy(in, bodyFrom, in.size() - bodyFrom);
        } else {
            const TextEncoding encoding = examined.form.encoding;
            const bool eightBit = encoding == TextEncoding::CodePage ||
                                  encoding == TextEncoding::Utf8 ||
                                  encoding == TextEncoding::Undecided;
            const bool folding = HasKOrS(search);
            if (eightBit && IsAscii(search) && !(examined.foldsToAscii && folding)) {
                QByteArray folded = search.toLatin1();
                for (char& c : folded)
                    c = char(FoldByte(static_cast<unsigned char>(c)));
                Utf8Validator validator;
                const bool undecided = encoding == TextEncoding::Undecided;
                count = ScanBytes(reader, bodyFrom, folded, replacement, writer, options.chunkBytes,
                                  undecided ? &validator : nullptr);
                if (undecided) {
                    outcome.form.encoding =
                        validator.complete() ? TextEncoding::Utf8 : TextEncoding::CodePage;
                    // Valid UTF-8 with characters that fold to the letters of
                    // X: their occurrences count too, so the pass is made
                    // again as text.
                    if (validator.complete() && validator.foldsToAscii() && folding) {
                        writer.restart();
                        writer.put(MarkOf(examined.form.mark));
                        count = ScanUnits(reader, bodyFrom, TextEncoding::Utf8, search, replacement,
                                          writer, options.chunkBytes);
                    }
                }
            } else {
                count = ScanUnits(reader, bodyFrom, encoding, search, replacement, writer,
                                  options.chunkBytes);
            }
        }
        writer.flush();
        if (options.beforeCommit)
            options.beforeCommit();
        out.commit(count > 0);
        outcome.insertions = count;
        outcome.status = count > 0 ? Outcome::Status::Changed : Outcome::Status::Unchanged;
    });
    if (!ok)
        outcome.readFailed = guard.lastReportStep() == kReadStep;
    return Finish(outcome, guard, ok);
}

} // namespace

Outcome InsertTextAtBeginningInFile(const lw::output::SourceFile& in, Output& out,
                                    const QString& linesText, const EngineOptions& options) {
    return InsertAtEnd(lw::report::loc::kInsertBeginning, Where::Beginning, in, out, linesText,
                       options);
}

Outcome InsertTextAtLastInFile(const lw::output::SourceFile& in, Output& out,
                               const QString& linesText, const EngineOptions& options) {
    return InsertAtEnd(lw::report::loc::kInsertLast, Where::Last, in, out, linesText, options);
}

Outcome InsertTextAfterEachXInFile(const lw::output::SourceFile& in, Output& out, const QString& x,
                                   const QString& linesText, const EngineOptions& options) {
    return InsertAtEachX(lw::report::loc::kInsertAfter, Side::After, in, out, x, linesText,
                         options);
}

Outcome InsertTextBeforeEachXInFile(const lw::output::SourceFile& in, Output& out, const QString& x,
                                    const QString& linesText, const EngineOptions& options) {
    return InsertAtEachX(lw::report::loc::kInsertBefore, Side::Before, in, out, x, linesText,
                         options);
}

} // namespace lw::engine
