/*
 * Builds, on first use, a table from each of the 256 byte values to a UTF-16 character, seeded
 * with Windows-1252 and then handed to LoadSystemCodePage, which may overwrite it and its name
 * with the platform's single-byte code page. Decoding is one look-up per byte. Encoding takes a
 * shortcut for characters that are their own byte in the table; any other character is found by
 * searching it.
 */
#include "engine/CodePage.h"

#include "engine/SystemCodePage.h"

#include <array>

namespace lw::engine {

namespace {

// Windows-1252 for 0x80..0x9F; the five unassigned bytes keep their C1 code
// points so that every byte value survives a round trip.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct Table {
    std::array<char16_t, 256> toUnicode{};
    QString name;

    Table() {
        name = QStringLiteral("Windows-1252");
        for (int b = 0; b < 256; ++b)
            toUnicode[b] = b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b);
        LoadSystemCodePage(toUnicode, name);
    }

    int byteFor(char16_t c) const {
        // When two bytes map to the same character, a byte of 0x80 or above is chosen ahead of a
        // lower one, unless the character is ASCII and its own byte.
        if (c < 0x80 && toUnicode[c] == c)
            return c;
        for (int b = 0x80; b < 256; ++b)
            if (toUnicode[b] == c)
                return b;
        for (int b = 0; b < 0x80; ++b)
            if (toUnicode[b] == c)
                return b;
        return -1;
    }
};

const Table& table() {
    // A function-local static: built once, and C++ makes its first construction safe when the
    // run's threads reach it together.
    static const Table t;
    return t;
}

// Characters that are their own byte need no look-up.
inline bool Identity(char16_t c) {
    // 0x80..0x9F are left out because Windows-1252 moves them elsewhere, such as 0x80 to 0x20AC.
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

} // namespace

QString CodePageName() {
    return table().name;
}

void DecodeCodePage(QByteArrayView bytes, char16_t* out) {
    const auto& map = table().toUnicode;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i)
        out[i] = map[p[i]];
}

QString DecodeCodePage(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    DecodeCodePage(bytes, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

int CodePageByte(char16_t c) {
    const Table& t = table();
    // The shortcut also needs the table to agree: a loaded code page may put another character at
    // 0xE9, and then 0xE9 is searched for like any other.
    if (Identity(c) && t.toUnicode[c] == c)
        return c;
    return t.byteFor(c);
}

qsizetype FirstUnencodableInCodePage(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!(Identity(c) && table().toUnicode[c] == c) && CodePageByte(c) < 0)
            return i;
    }
    return -1;
}

void EncodeCodePage(QStringView text, QByteArray& out) {
    const Table& t = table();
    const qsizetype start = out.size();
    // One byte per UTF-16 unit, so the output grows by exactly text.size().
    out.resize(start + text.size());
    char* dst = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Callers must have checked the text with FirstUnencodableInCodePage first.
        dst[i] = char(Identity(c) && t.toUnicode[c] == c ? c : t.byteFor(c));
    }
}

} // namespace lw::engine
