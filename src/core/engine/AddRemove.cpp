#include "engine/AddRemove.h"
#include "report/Locations.h"

#include "report/ErrorReport.h"
#include "engine/TextFile.h"

#include <QStringMatcher>

#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace AddRemove {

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

QString JoiningBreak(QStringView linesText, QStringView lineBreak) {
    return linesText.size() > kNewlineToken.size() ? lineBreak.toString() : QString();
}

namespace {

// For a search text of ASCII only, QStringMatcher's case folding matches an
// ASCII letter in either case, KELVIN SIGN as "k" and LATIN SMALL LETTER LONG
// S as "s"; no other unit of the text folds into ASCII. The fast search below
// keeps exactly that rule.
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

// The scan looks at the first and the last unit of the search text at once
// (eight positions per step) and compares the whole only where both fit.
class AsciiSearch {
public:
    explicit AsciiSearch(QStringView search) {
        folded_.reserve(search.size());
        for (const QChar c : search)
            folded_.push_back(FoldToAscii(c.unicode()));
    }

    qsizetype indexIn(QStringView text, qsizetype from) const {
        const qsizetype n = qsizetype(folded_.size());
        const qsizetype lastStart = text.size() - n;
        const char16_t* t = text.utf16();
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
                if (matchesAt(t, at))
                    return at;
                mask &= mask - 1;
                mask &= mask - 1; // two mask bits per unit
            }
        }
#endif
        for (; i <= lastStart; ++i) {
            if (matchesAt(t, i))
                return i;
        }
        return -1;
    }

private:
    bool matchesAt(const char16_t* t, qsizetype at) const {
        for (size_t k = 0; k < folded_.size(); ++k) {
            if (FoldToAscii(t[at + qsizetype(k)]) != folded_[k])
                return false;
        }
        return true;
    }

    std::vector<char16_t> folded_;
};

bool IsAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

std::vector<qsizetype> FindOccurrences(QStringView text, QStringView search) {
    std::vector<qsizetype> found;
    if (search.isEmpty())
        return found;
    auto collect = [&](const auto& matcher) {
        qsizetype from = 0;
        while (true) {
            const qsizetype at = matcher.indexIn(text, from);
            if (at < 0)
                break;
            found.push_back(at);
            from = at + search.size();
        }
    };
    if (IsAscii(search))
        collect(AsciiSearch(search));
    else
        collect(QStringMatcher(search, Qt::CaseInsensitive));
    return found;
}

namespace {

enum class Where { Beginning, Last };

void InsertAtEnd(const char* location, Where where, const QString& path, const QString& linesText) {
    lw::Guard guard(location);
    FileText file;
    // Nothing is written over a file that could not be read.
    if (!guard.step(100, [&] { file = ReadTextFile(path); }))
        return;
    guard.step(102, [&] {
        const QString lineBreak = DetectLineBreak(file.text);
        const QString lines = ApplyTokenRule(linesText, lineBreak);
        CheckEncodable(lines, file.encoding);
        TextFileWriter writer(path, file.encoding);
        if (where == Where::Beginning) {
            writer.write(lines);
            writer.write(JoiningBreak(linesText, lineBreak));
            writer.write(file.text);
        } else {
            writer.write(file.text);
            writer.write(lineBreak);
            writer.write(lines);
        }
        writer.commit();
    });
}

enum class Side { After, Before };

void InsertAtEachX(const char* location, Side side, const QString& path, const QString& x,
                   const QString& linesText) {
    lw::Guard guard(location);
    FileText file;
    if (!guard.step(100, [&] { file = ReadTextFile(path); }))
        return;
    QString replacement;
    std::vector<qsizetype> occurrences;
    QString search;
    guard.step(102, [&] {
        const QString lineBreak = DetectLineBreak(file.text);
        QString found = ApplyTokenRule(x, lineBreak);
        const QString lines = ApplyTokenRule(linesText, lineBreak);
        const QString separator = JoiningBreak(linesText, lineBreak);
        QString built = side == Side::After ? found + separator + lines : lines + separator + found;
        CheckEncodable(built, file.encoding);
        occurrences = FindOccurrences(file.text, found);
        search = std::move(found);
        replacement = std::move(built);
    });
    // After a failure above, the file text is written back unchanged.
    guard.step(104, [&] {
        TextFileWriter writer(path, file.encoding);
        const QStringView text(file.text);
        qsizetype done = 0;
        for (const qsizetype at : occurrences) {
            writer.write(text.sliced(done, at - done));
            writer.write(replacement);
            done = at + search.size();
        }
        writer.write(text.sliced(done));
        writer.commit();
    });
}

} // namespace

void InsertTextAtBeginningInFile(const QString& path, const QString& linesText) {
    InsertAtEnd(lw::loc::kInsertBeginning, Where::Beginning,
                path, linesText);
}

void InsertTextAtLastInFile(const QString& path, const QString& linesText) {
    InsertAtEnd(lw::loc::kInsertLast, Where::Last, path,
                linesText);
}

void InsertTextAfterEachXInFile(const QString& path, const QString& x, const QString& linesText) {
    InsertAtEachX(lw::loc::kInsertAfter, Side::After, path,
                  x, linesText);
}

void InsertTextBeforeEachXInFile(const QString& path, const QString& x, const QString& linesText) {
    InsertAtEachX(lw::loc::kInsertBefore, Side::Before,
                  path, x, linesText);
}

} // namespace AddRemove
