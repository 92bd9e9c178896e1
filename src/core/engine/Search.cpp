#include "engine/Search.h"

#include "engine/AddRemove.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lw::engine {

namespace {

constexpr char16_t kNotAscii = 0xFFFF;
constexpr char16_t kKelvinSign = 0x212A;
constexpr char16_t kLongS = 0x017F;

// A unit as an unsigned number: bytes count from 0 to 255.
template <typename Unit> using Raw = std::conditional_t<sizeof(Unit) == 1, unsigned char, char16_t>;

// The ASCII unit `unit` folds to. A byte beyond ASCII stays itself, a
// 16-bit unit beyond ASCII that folds to no ASCII letter becomes kNotAscii:
// either way it matches no unit of an ASCII X.
template <typename R> inline R Fold(R unit) {
    if (unit < 0x80)
        return unit >= 'A' && unit <= 'Z' ? R(unit | 0x20) : unit;
    if constexpr (sizeof(R) == 2) {
        if (unit == kKelvinSign)
            return u'k';
        if (unit == kLongS)
            return u's';
        return kNotAscii;
    }
    return unit;
}

inline bool IsAsciiLetter(unsigned folded) {
    return folded >= 'a' && folded <= 'z';
}

// The unit beyond ASCII that also folds to `folded`, or `folded` itself.
inline char16_t OtherUnitFoldingTo(char16_t folded) {
    return folded == u'k' ? kKelvinSign : folded == u's' ? kLongS : folded;
}

#ifdef __SSE2__
// The vector operations at each width.
template <int Bytes> struct Lanes;

template <> struct Lanes<1> {
    static constexpr qsizetype kUnits = 16;
    static constexpr int kMaskBitsPerUnit = 1;
    static __m128i splat(unsigned v) { return _mm_set1_epi8(char(v)); }
    static __m128i equal(__m128i a, __m128i b) { return _mm_cmpeq_epi8(a, b); }
};

template <> struct Lanes<2> {
    static constexpr qsizetype kUnits = 8;
    static constexpr int kMaskBitsPerUnit = 2;
    static __m128i splat(unsigned v) { return _mm_set1_epi16(short(v)); }
    static __m128i equal(__m128i a, __m128i b) { return _mm_cmpeq_epi16(a, b); }
};
#endif

} // namespace

template <typename Unit> std::vector<Unit> FoldedAscii(QStringView x, bool exact) {
    std::vector<Unit> folded;
    folded.reserve(size_t(x.size()));
    for (const QChar c : x)
        folded.push_back(Unit(exact ? c.unicode() : Fold(c.unicode())));
    return folded;
}

template <typename Unit>
qsizetype FindFolded(const Unit* text, qsizetype len, qsizetype from, const Unit* x, qsizetype n,
                     Filter filter, bool exact) {
    using R = Raw<Unit>;
    if (n == 0)
        return -1;
    const qsizetype lastStart = len - n;
    const auto* t = reinterpret_cast<const R*>(text);
    const auto* f = reinterpret_cast<const R*>(x);
    const auto matchesAt = [&](qsizetype at) {
        if (exact)
            return std::equal(t + at, t + at + n, f);
        for (qsizetype k = 0; k < n; ++k)
            if (Fold(t[at + k]) != f[k])
                return false;
        return true;
    };
    qsizetype i = from;
#ifdef __SSE2__
    // The first and the last unit of X are looked at together, a block of
    // positions a step; the whole is compared only where both fit.
    if (filter == Filter::Simd) {
        using L = Lanes<sizeof(Unit)>;
        const R first = f[0];
        const R last = f[n - 1];
        // An exact search sets no bit and knows no other unit: each of the
        // two is compared as it is.
        const __m128i firstBit = L::splat(!exact && IsAsciiLetter(first) ? 0x20 : 0);
        const __m128i lastBit = L::splat(!exact && IsAsciiLetter(last) ? 0x20 : 0);
        const __m128i firstUnit = L::splat(first);
        const __m128i lastUnit = L::splat(last);
        [[maybe_unused]] const __m128i otherFirst =
            L::splat(exact ? first : OtherUnitFoldingTo(first));
        [[maybe_unused]] const __m128i otherLast =
            L::splat(exact ? last : OtherUnitFoldingTo(last));
        for (; i + L::kUnits <= lastStart + 1; i += L::kUnits) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + n - 1));
            __m128i hitA = L::equal(_mm_or_si128(a, firstBit), firstUnit);
            __m128i hitB = L::equal(_mm_or_si128(b, lastBit), lastUnit);
            if constexpr (sizeof(Unit) == 2) {
                hitA = _mm_or_si128(hitA, L::equal(a, otherFirst));
                hitB = _mm_or_si128(hitB, L::equal(b, otherLast));
            }
            unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(hitA, hitB)));
            while (mask) {
                const qsizetype at = i + std::countr_zero(mask) / L::kMaskBitsPerUnit;
                if (matchesAt(at))
                    return at;
                for (int bit = 0; bit < L::kMaskBitsPerUnit; ++bit)
                    mask &= mask - 1;
            }
        }
    }
#else
    (void)filter;
#endif
    for (; i <= lastStart; ++i)
        if (matchesAt(i))
            return i;
    return -1;
}

template std::vector<char> FoldedAscii<char>(QStringView, bool);
template std::vector<char16_t> FoldedAscii<char16_t>(QStringView, bool);
template qsizetype FindFolded<char>(const char*, qsizetype, qsizetype, const char*, qsizetype,
                                    Filter, bool);
template qsizetype FindFolded<char16_t>(const char16_t*, qsizetype, qsizetype, const char16_t*,
                                        qsizetype, Filter, bool);

bool HasKOrS(QStringView x) {
    for (const QChar c : x) {
        const char16_t folded = Fold(c.unicode());
        if (folded == u'k' || folded == u's')
            return true;
    }
    return false;
}

TextSearch::TextSearch(QStringView search, bool exact) : size_(search.size()), exact_(exact) {
    if (IsAscii(search))
        folded_ = FoldedAscii<char16_t>(search, exact);
    else
        matcher_ = QStringMatcher(search, exact ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

qsizetype TextSearch::indexIn(QStringView text, qsizetype from) const {
    if (size_ == 0)
        return -1;
    if (folded_.empty())
        return matcher_.indexIn(text, from);
    return FindFolded(text.utf16(), text.size(), from, folded_.data(), size_, Filter::Simd, exact_);
}

} // namespace lw::engine
