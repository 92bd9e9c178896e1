#include "engine/Scan.h"

#include "engine/AddRemove.h"
#include "engine/AlreadyThere.h"
#include "engine/CodePage.h"
#include "engine/Codec.h"
#include "engine/Search.h"

#include <algorithm>
#include <array>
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

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The UTF-8 character that begins at `p`, of the `avail` bytes there, and
// its `size`; kNoCharacter where they are no whole character.
char32_t Utf8CharacterAt(const unsigned char* p, qsizetype avail, qsizetype& size) {
    size = 1;
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return lead;
    int more = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return kNoCharacter;
    }
    if (avail <= more)
        return kNoCharacter;
    for (int k = 1; k <= more; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return kNoCharacter;
        c = (c << 6) | (p[k] & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kNoCharacter;
    size = more + 1;
    return c;
}

bool IsWord(char32_t c) {
    return c != kNoCharacter && IsWordCharacter(c);
}

// Which bytes of the code page are word characters.
const std::array<bool, 256>& CodePageWords() {
    static const std::array<bool, 256> words = [] {
        std::array<bool, 256> table{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            char16_t c = 0;
            DecodeCodePage(QByteArrayView(&byte, 1), &c);
            table[size_t(b)] = IsWordCharacter(c);
        }
        return table;
    }();
    return words;
}

// Only where missing, the side of an occurrence where the lines go is not
// looked at by the search: lines a run put there may have made X part of a
// longer word. The pass then looks at both sides itself (whole()).
enum class OpenSide { None, Before, After };

// Whole words in a body of bytes: the characters just before and after an
// occurrence, in UTF-8 or the code page. A body not yet known to be either
// is read as UTF-8, and a character beyond ASCII beside a candidate is
// noted, for the pass to be made again should it be the code page.
class ByteWords {
public:
    ByteWords(const ScanMatch& match, TextEncoding encoding)
        : on_(match.match.wholeWords), utf8_(encoding != TextEncoding::CodePage),
          undecided_(encoding == TextEncoding::Undecided), guessed_(match.guessedBeside) {}
    // The units looked at before and after an occurrence: one whole character.
    qsizetype behind() const { return on_ ? (utf8_ ? 4 : 1) : 0; }
    qsizetype ahead() const { return behind(); }
    // The occurrence of n units at `s` counts. `w` holds behind() units
    // before it, or all from the body's start, and ahead() after it, or all
    // up to the body's end.
    bool accepts(const char* w, qsizetype len, qsizetype s, qsizetype n) const {
        return check(w, len, s, n, open_);
    }
    bool whole(const char* w, qsizetype len, qsizetype s, qsizetype n) const {
        return check(w, len, s, n, OpenSide::None);
    }
    void leaveOpen(OpenSide side) { open_ = side; }

private:
    bool check(const char* w, qsizetype len, qsizetype s, qsizetype n, OpenSide open) const {
        if (!on_)
            return true;
        const auto* u = reinterpret_cast<const unsigned char*>(w);
        return !(open != OpenSide::Before && s > 0 && wordBefore(u, s)) &&
               !(open != OpenSide::After && s + n < len && wordAt(u + s + n, len - s - n));
    }
    bool wordBefore(const unsigned char* u, qsizetype s) const {
        const unsigned char last = u[s - 1];
        if (last < 0x80)
            return IsWordCharacter(last);
        if (!utf8_)
            return CodePageWords()[last];
        noteGuess();
        qsizetype from = s - 1;
        while (from > 0 && s - from < 4 && (u[from] & 0xC0) == 0x80)
            --from;
        qsizetype size = 0;
        const char32_t c = Utf8CharacterAt(u + from, s - from, size);
        return size == s - from && IsWord(c);
    }
    bool wordAt(const unsigned char* u, qsizetype avail) const {
        if (u[0] < 0x80)
            return IsWordCharacter(u[0]);
        if (!utf8_)
            return CodePageWords()[u[0]];
        noteGuess();
        qsizetype size = 0;
        return IsWord(Utf8CharacterAt(u, avail, size));
    }
    void noteGuess() const {
        if (undecided_ && guessed_)
            *guessed_ = true;
    }

    bool on_;
    bool utf8_;
    bool undecided_;
    bool* guessed_;
    OpenSide open_ = OpenSide::None;
};

// Whole words in UTF-16 units; a surrogate pair is one character.
class UnitWords {
public:
    explicit UnitWords(bool on) : on_(on) {}
    qsizetype behind() const { return on_ ? 2 : 0; }
    qsizetype ahead() const { return behind(); }
    bool accepts(const char16_t* w, qsizetype len, qsizetype s, qsizetype n) const {
        return check(w, len, s, n, open_);
    }
    bool whole(const char16_t* w, qsizetype len, qsizetype s, qsizetype n) const {
        return check(w, len, s, n, OpenSide::None);
    }
    void leaveOpen(OpenSide side) { open_ = side; }

private:
    bool check(const char16_t* w, qsizetype len, qsizetype s, qsizetype n, OpenSide open) const {
        if (!on_)
            return true;
        if (open != OpenSide::Before && s > 0) {
            char32_t c = w[s - 1];
            if (QChar::isLowSurrogate(c) && s > 1 && QChar::isHighSurrogate(w[s - 2]))
                c = QChar::surrogateToUcs4(w[s - 2], w[s - 1]);
            if (IsWordCharacter(c))
                return false;
        }
        const qsizetype after = s + n;
        if (open != OpenSide::After && after < len) {
            char32_t c = w[after];
            if (QChar::isHighSurrogate(c) && after + 1 < len && QChar::isLowSurrogate(w[after + 1]))
                c = QChar::surrogateToUcs4(w[after], w[after + 1]);
            if (IsWordCharacter(c))
                return false;
        }
        return true;
    }

    bool on_;
    OpenSide open_ = OpenSide::None;
};

// The body's bytes are its units: searched as bytes, written as they are.
// Read ahead, they are checked and searched on the reading thread, and the
// pass takes the occurrences found with them, where they were read, after the
// carried ones put into the room before them; else they are read straight
// into the scan's buffer.
class ByteBody {
public:
    using Unit = char;
    ByteBody(QStringView x, Utf8Validator* validator, TextEncoding encoding, const ScanMatch& match)
        : x_(FoldedAscii<char>(x, match.match.exactCase)), exact_(match.match.exactCase),
          words_(match, encoding), validator_(validator) {}
    qsizetype searchSize() const { return qsizetype(x_.size()); }
    qsizetype behind() const { return words_.behind(); }
    qsizetype ahead() const { return words_.ahead(); }
    void leaveOpen(OpenSide side) { words_.leaveOpen(side); }
    qsizetype maxUnits(qsizetype bytes, bool ahead) const { return ahead ? 0 : bytes; }
    Window<char> read(const Reader& reader, ReadAhead* ahead, qint64 at, qsizetype max,
                      char* buffer, qsizetype carried) {
        if (ahead) {
            qsizetype got = 0;
            char* const bytes = ahead->next(got);
            std::memcpy(bytes - carried, buffer, size_t(carried));
            // The occurrences the window before left for this one, then
            // those found with the chunk just read.
            readAhead_ = true;
            windowAt_ = at - carried;
            pending_.erase(pending_.begin(),
                           std::lower_bound(pending_.begin(), pending_.end(), windowAt_));
            const std::vector<qint64>& found = ahead->found();
            pending_.insert(pending_.end(), found.begin(), found.end());
            end_ = at + got;
            return {bytes - carried, carried + got, got};
        }
        const qsizetype got = reader.read(at, buffer + carried, max);
        if (validator_)
            validator_->feed(buffer + carried, got);
        end_ = at + got;
        return {buffer, carried + got, got};
    }
    // The search as the pass would make it, over the body as it comes: every
    // occurrence that counts, each told by where it begins in the file once
    // the bytes after it that tell a whole word are read. The bytes not yet
    // searched, and those before them that tell a whole word, go into the
    // room before the next chunk.
    ReadAhead::Seen seen(qint64 fileEnd) const {
        return [validator = validator_, x = x_, exact = exact_, words = words_, fileEnd,
                tail = std::vector<char>(), from = qint64(0)](char* data, qsizetype size, qint64 at,
                                                              std::vector<qint64>& found) mutable {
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
            const qsizetype limit = at + size >= fileEnd ? len - n : len - n - words.ahead();
            const qsizetype searched = qMax<qsizetype>(limit + n, 0);
            for (qsizetype s =
                     FindFolded(window, searched, qsizetype(qMax<qint64>(0, from - windowAt)),
                                x.data(), n, Filter::Simd, exact);
                 s >= 0; s = FindFolded(window, searched, s + 1, x.data(), n, Filter::Simd, exact))
                if (words.accepts(window, len, s, n))
                    found.push_back(windowAt + s);
            from = qMax(from, windowAt + limit + 1);
            const qsizetype keep =
                qsizetype(qBound<qint64>(0, from - windowAt - words.behind(), len));
            tail.assign(window + keep, window + len);
        };
    }
    // The first occurrence that counts from `from` on, beginning at `limit`
    // at the latest, or -1.
    qsizetype find(const char* units, qsizetype len, qsizetype from, qsizetype limit) {
        const qsizetype n = qsizetype(x_.size());
        if (!readAhead_) {
            const qsizetype searched = qMax<qsizetype>(limit + n, 0);
            for (qsizetype s =
                     FindFolded(units, searched, from, x_.data(), n, Filter::Simd, exact_);
                 s >= 0; s = FindFolded(units, searched, s + 1, x_.data(), n, Filter::Simd, exact_))
                if (words_.accepts(units, len, s, n))
                    return s;
            return -1;
        }
        // Read ahead: the occurrences found already, up to the same limit,
        // looked up by position: the pass may look ahead and come back.
        const auto it = std::lower_bound(pending_.begin(), pending_.end(), windowAt_ + from);
        return it != pending_.end() && *it - windowAt_ <= limit ? qsizetype(*it - windowAt_) : -1;
    }
    // The occurrence at `s` has a whole word's sides (those leaveOpen() left
    // open included).
    bool whole(const char* units, qsizetype len, qsizetype s) const {
        return words_.whole(units, len, s, searchSize());
    }
    // Where in the file the unit at `at` of the last window stands.
    qint64 offsetOf(const char*, qsizetype len, qsizetype at) const { return end_ - (len - at); }
    void put(Writer& out, const char* units, qsizetype count) const { out.put(units, count); }
    std::optional<LookedFor<char>> lookedFor(const QString& text, TextEncoding encoding) const {
        return LookedFor<char>::Of(text, encoding);
    }

private:
    std::vector<char> x_;
    bool exact_;
    ByteWords words_;
    Utf8Validator* validator_;
    bool readAhead_ = false;
    std::vector<qint64> pending_; // read ahead: occurrences not passed yet
    qint64 windowAt_ = 0;         // where in the file the window begins
    qint64 end_ = 0;              // where it ends
};

// The body decoded into UTF-16 units and encoded back when written.
class TextBody {
public:
    using Unit = char16_t;
    TextBody(TextEncoding encoding, const QString& x, qsizetype piece, const XMatch& match,
             qint64 from)
        : encoding_(encoding), search_(x, match.exactCase), words_(match.wholeWords),
          decoder_(encoding), piece_(piece), end_(from) {}
    qsizetype searchSize() const { return search_.size(); }
    qsizetype behind() const { return words_.behind(); }
    qsizetype ahead() const { return words_.ahead(); }
    void leaveOpen(OpenSide side) { words_.leaveOpen(side); }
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
        end_ += bytesOf(buffer + carried, units);
        return {buffer, carried + units, got};
    }
    ReadAhead::Seen seen(qint64) const { return {}; }
    qsizetype find(const char16_t* units, qsizetype len, qsizetype from, qsizetype limit) {
        const QStringView searched(units, qMax<qsizetype>(limit + search_.size(), 0));
        for (qsizetype s = search_.indexIn(searched, from); s >= 0;
             s = search_.indexIn(searched, s + 1))
            if (words_.accepts(units, len, s, search_.size()))
                return s;
        return -1;
    }
    bool whole(const char16_t* units, qsizetype len, qsizetype s) const {
        return words_.whole(units, len, s, searchSize());
    }
    qint64 offsetOf(const char16_t* units, qsizetype len, qsizetype at) const {
        return end_ - bytesOf(units + at, len - at);
    }
    void put(Writer& out, const char16_t* units, qsizetype count) const {
        out.put(EncodeText(QStringView(units, count), encoding_));
    }
    std::optional<LookedFor<char16_t>> lookedFor(const QString& text, TextEncoding) const {
        return LookedFor<char16_t>::Of(text, encoding_);
    }

private:
    // The bytes `count` units were read from: the body is valid text in its
    // encoding, so they are the bytes the units encode to.
    qint64 bytesOf(const char16_t* units, qsizetype count) const {
        switch (encoding_) {
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            return 2 * qint64(count);
        case TextEncoding::Utf8: {
            qint64 bytes = 0;
            for (qsizetype i = 0; i < count; ++i) {
                const char16_t u = units[i];
                bytes += u < 0x80 ? 1 : u < 0x800 || QChar::isSurrogate(u) ? 2 : 3;
            }
            return bytes;
        }
        case TextEncoding::CodePage:
        case TextEncoding::Undecided:
            break;
        }
        return count;
    }

    TextEncoding encoding_;
    TextSearch search_;
    UnitWords words_;
    Decoder decoder_;
    qsizetype piece_;
    QByteArray raw_;
    qint64 end_; // where in the file the last unit decoded ends
};

// The first line break (LF, CR LF or CR) at `from` or after, or -1.
template <typename Unit> qsizetype FindBreak(const Unit* data, qsizetype from, qsizetype len) {
    for (qsizetype i = from; i < len; ++i)
        if (data[i] == Unit('\n') || data[i] == Unit('\r'))
            return i;
    return -1;
}

// The units of the line break at `at`: 2 for CR LF, else 1; 0 for a CR that
// ends the window with more to come, whose LF may follow.
template <typename Unit>
qsizetype BreakLength(const Unit* data, qsizetype at, qsizetype len, bool end) {
    if (data[at] != Unit('\r'))
        return 1;
    if (at + 1 < len)
        return data[at + 1] == Unit('\n') ? 2 : 1;
    return end ? 1 : 0;
}

// Where the last line break that ends in [from, to] ends, or -1: the line
// that holds `to` begins there.
template <typename Unit>
qsizetype LineStart(const Unit* data, qsizetype from, qsizetype to, qsizetype len, bool end) {
    for (qsizetype i = to - 1; i >= from; --i) {
        if (data[i] == Unit('\n'))
            return i + 1;
        // A CR before an LF ends its line only after the LF, at `to` or
        // later; one at the window's end may yet be followed by one.
        if (data[i] == Unit('\r') && (i + 1 < len ? data[i + 1] != Unit('\n') : end))
            return i + 1;
    }
    return -1;
}

// The pass, a chunk of the file at a time. The units of a chunk where an
// occurrence may begin that cannot be told yet wait for the next one: the
// last n - 1 (X may end in the next chunk), and for whole words as many more
// as tell the character after it; the units that tell the character before
// the next occurrence go with them, already written.
// Only where missing, an occurrence waits until the units it is to be
// compared with are read too: the lines after it, or the lines before the
// next occurrence, which it may stand inside; and the units written last
// stay in the window to be looked back at.
template <typename Body>
qint64 Scan(const Reader& reader, qint64 from, Body& body, const Replacement& replacement,
            Writer& out, qsizetype chunk, bool ahead, qint64* present) {
    using Unit = typename Body::Unit;
    using Place = Replacement::Place;
    const qint64 size = reader.size();
    const qsizetype n = body.searchSize();
    const qsizetype after = body.ahead();
    // The line modes take no `once`: the batch refuses it with them.
    std::optional<LookedFor<Unit>> looked;
    if (replacement.once && replacement.place == Place::AtX) {
        looked = body.lookedFor(*replacement.once, replacement.encoding);
        if (looked)
            body.leaveOpen(replacement.onceBefore ? OpenSide::Before : OpenSide::After);
    }
    const bool before = replacement.onceBefore;
    const qsizetype most = looked ? looked->maxUnits() : 0;
    // Before X, the occurrence soon after is searched for as well: up to the
    // last start searched, which whole words hold back by `after`.
    const qsizetype lookAhead = !looked ? 0 : before ? most + n + after : most;
    const qsizetype behind = qMax(body.behind(), looked && before ? most : 0);
    // Room for the units carried (a cut surrogate pair included) and for
    // those of one chunk where they are not searched where they were read.
    const qsizetype room = behind + n + qMax(after, lookAhead);
    std::unique_ptr<ReadAhead> readAhead;
    if (ahead && from < size) {
        readAhead = std::make_unique<ReadAhead>(reader, from, chunk, room * qsizetype(sizeof(Unit)),
                                                body.seen(size));
        if (!readAhead->started())
            readAhead.reset();
    }
    const qsizetype piece =
        qsizetype(qMin<qint64>(readAhead ? readAhead->chunk() : chunk, size - from));
    const auto buffer = std::make_unique_for_overwrite<Unit[]>(
        size_t(room + body.maxUnits(piece, readAhead != nullptr)));
    qsizetype carried = 0;
    qsizetype context = 0; // of the units carried, those written already
    qsizetype resume = 0;  // where the search goes on in the next window
    qint64 count = 0;
    qint64 there = 0; // occurrences that had the lines beside them already
    // The line modes: an occurrence was found in the line under way (its
    // lines go after its break, or went before it).
    bool inLine = false;
    // Before each line: the line under way began at this byte of the file,
    // in a chunk before; it is written once it is known whether it holds X.
    qint64 heldFrom = -1;
    for (qint64 at = from;;) {
        const Window<Unit> got =
            at < size ? body.read(reader, readAhead.get(), at,
                                  qsizetype(qMin<qint64>(chunk, size - at)), buffer.get(), carried)
                      : Window<Unit>{buffer.get(), carried, 0};
        const Unit* const data = got.units;
        at += got.bytes;
        const bool end = at >= size;
        const qsizetype len = got.size;
        // The last start searched in this window.
        const qsizetype limit = end ? len - n : len - n - after;
        // A surrogate pair is written whole.
        const auto wholePair = [&](qsizetype keep, qsizetype done) {
            if constexpr (sizeof(Unit) == 2)
                if (keep > done && keep < len && QChar::isHighSurrogate(data[keep - 1]))
                    --keep;
            return keep;
        };
        // Every insertion of every placement passes here first, before
        // anything of it is written: what limits the insertions of a file
        // belongs here.
        const auto counts = [&] {
            if (replacement.unencodable)
                throw StepFailure{kBuildStep, *replacement.unencodable};
            ++count;
        };
        qsizetype done = context;
        qsizetype keep = -1;   // carried from here on
        qsizetype onFrom = -1; // where the search goes on, when not at `keep`
        switch (replacement.place) {
        case Place::AtX: {
            qsizetype next = resume;
            qsizetype waiting = -1; // an occurrence that waits for the next window
            for (qsizetype s = body.find(data, len, next, limit); s >= 0;) {
                if (looked) {
                    if (!end && s + n + lookAhead > len) {
                        waiting = s;
                        break;
                    }
                    if (!before) {
                        const qsizetype e = looked->matchForward(data, len, s + n);
                        if (e >= 0) {
                            // The occurrences inside the lines are none of
                            // the file's own.
                            ++there;
                            next = e;
                            s = body.find(data, len, next, limit);
                            continue;
                        }
                    } else {
                        const qsizetype following = body.find(data, len, s + n, limit);
                        next = s + n;
                        // Inside the lines that stand before an occurrence
                        // soon after, or reaching into them: part of those
                        // lines, as is every occurrence up to that one.
                        qsizetype real = following;
                        while (real >= 0 && real - s <= most) {
                            const qsizetype p = looked->matchBackward(data, 0, real);
                            if (p >= 0 && p < s + n)
                                break;
                            real = body.find(data, len, real + n, limit);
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
                    // Without the lines beside it, the side left open
                    // counts as well.
                    if (!body.whole(data, len, s)) {
                        next = s + 1;
                        s = body.find(data, len, next, limit);
                        continue;
                    }
                }
                counts();
                body.put(out, data + done, s - done);
                out.insert(replacement.before);
                body.put(out, data + s, n);
                out.insert(replacement.after);
                done = next = s + n;
                s = body.find(data, len, next, limit);
            }
            if (end)
                break;
            keep = wholePair(qMax(done, limit + 1), done);
            if (waiting >= 0) {
                keep = qMin(keep, waiting);
                next = waiting;
            }
            onFrom = qMax(next, keep);
            break;
        }
        case Place::AfterLine: {
            qsizetype pos = done;
            for (;;) {
                if (inLine) {
                    const qsizetype b = FindBreak(data, pos, len);
                    const qsizetype k = b < 0 ? 0 : BreakLength(data, b, len, end);
                    if (k == 0) {
                        keep = b < 0 ? len : b;
                        break;
                    }
                    body.put(out, data + done, b + k - done);
                    out.insert(replacement.line);
                    done = pos = b + k;
                    inLine = false;
                }
                const qsizetype s = body.find(data, len, pos, limit);
                if (s < 0)
                    break;
                counts();
                inLine = true;
                // The line that holds the occurrence's last character.
                pos = s + n - 1;
            }
            if (end && inLine) {
                // A last line without a break gets the file's own first.
                body.put(out, data + done, len - done);
                done = len;
                out.insert(replacement.lineBreak + replacement.line);
                inLine = false;
            }
            break;
        }
        case Place::BeforeLine: {
            // The line under way up to `to`: what earlier chunks held of it
            // out of the file, the rest out of this one.
            const auto lineUpTo = [&](qsizetype to) {
                if (heldFrom >= 0) {
                    out.copy(reader.file(), heldFrom, body.offsetOf(data, len, done) - heldFrom);
                    heldFrom = -1;
                }
                body.put(out, data + done, to - done);
                done = to;
            };
            qsizetype pos = done;
            for (;;) {
                if (inLine) {
                    const qsizetype b = FindBreak(data, pos, len);
                    const qsizetype k = b < 0 ? 0 : BreakLength(data, b, len, end);
                    if (k == 0) {
                        keep = b < 0 ? len : b;
                        break;
                    }
                    lineUpTo(b + k);
                    pos = done;
                    inLine = false;
                }
                const qsizetype s = body.find(data, len, pos, limit);
                if (s < 0)
                    break;
                counts();
                // The lines before the one that holds the occurrence hold none.
                if (const qsizetype start = LineStart(data, done, s, len, end); start >= 0)
                    lineUpTo(start);
                out.insert(replacement.line);
                lineUpTo(done);
                inLine = true;
                pos = s + n - 1;
            }
            if (keep >= 0)
                break;
            if (end) {
                lineUpTo(len);
                break;
            }
            // The whole lines searched through hold none; the line under way
            // waits in the file until it is known whether it holds one. A CR
            // that ends the window waits with the units carried: an LF may
            // follow it.
            qsizetype searched = qMax(done, limit + 1);
            if (searched == len && len > done && data[len - 1] == Unit('\r'))
                --searched;
            if (const qsizetype start = LineStart(data, done, searched, len, end); start >= 0)
                lineUpTo(start);
            if (heldFrom < 0)
                heldFrom = body.offsetOf(data, len, done);
            done = keep = wholePair(qMax(done, searched), done);
            break;
        }
        }
        if (keep < 0)
            keep = end ? len : wholePair(qMax(done, limit + 1), done);
        body.put(out, data + done, keep - done);
        if (end) {
            if (present)
                *present = there;
            return count;
        }
        const qsizetype written = qMin(behind, keep);
        carried = len - keep + written;
        context = written;
        resume = (onFrom < 0 ? keep : onFrom) - keep + written;
        std::memmove(buffer.get(), data + keep - written, size_t(carried) * sizeof(Unit));
    }
}

} // namespace

qint64 ScanBytes(const Reader& reader, qint64 from, QStringView x, const Replacement& replacement,
                 Writer& out, qsizetype chunk, Utf8Validator* validator, bool ahead,
                 TextEncoding encoding, const ScanMatch& match, qint64* present) {
    ByteBody body(x, validator, encoding, match);
    return Scan(reader, from, body, replacement, out, chunk, ahead, present);
}

qint64 ScanUnits(const Reader& reader, qint64 from, TextEncoding encoding, const QString& x,
                 const Replacement& replacement, Writer& out, qsizetype chunk, bool ahead,
                 const XMatch& match, qint64* present) {
    TextBody body(encoding, x, qsizetype(qMin<qint64>(chunk, reader.size() - from)), match, from);
    return Scan(reader, from, body, replacement, out, chunk, ahead, present);
}

} // namespace lw::engine
