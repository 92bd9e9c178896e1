#pragma once

// The system's single-byte code page: one character per byte, both ways.
// Windows-1252 where the platform has none (it maps all 256 byte values).

#include <QByteArray>
#include <QString>

namespace lw::engine {

QString CodePageName();

// Decodes `bytes`, one character per byte, into `out` (room for bytes.size()).
void DecodeCodePage(QByteArrayView bytes, char16_t* out);
QString DecodeCodePage(QByteArrayView bytes);

// The byte for `c`, or -1 when the code page has no such character.
int CodePageByte(char16_t c);

// Index of the first character the code page cannot hold, or -1.
qsizetype FirstUnencodableInCodePage(QStringView text);

// Appends the bytes of `text`; every character must be encodable.
void EncodeCodePage(QStringView text, QByteArray& out);

} // namespace lw::engine
