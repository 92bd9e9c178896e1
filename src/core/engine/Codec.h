#pragma once

// How a body's units are read from its bytes and written back: one entry
// per encoding. A unit is a UTF-16 unit in UTF-16 and a byte in every other
// form; text decoded from any form is UTF-16.

#include "engine/TextFile.h"

#include <QStringDecoder>

namespace lw::engine {

class Decoder;

struct Codec {
    // Bytes a unit takes in the body: 2 in UTF-16, 1 in the others.
    int unitBytes;
    // UTF-16: where a unit's high byte stands (0 big-endian, 1 little-endian).
    int highByte;
    // Decodes `size` bytes into text at `out` and returns its end; what a
    // piece leaves cut off stays in `decoder`.
    char16_t* (*decode)(Decoder& decoder, const unsigned char* bytes, qsizetype size,
                        char16_t* out);
    // Appends the bytes of `text`, every character of which the encoding holds.
    void (*encode)(const Codec& codec, QStringView text, QByteArray& out);

    // UTF-16: the unit of the two bytes at `p`, and the two bytes of a unit.
    char16_t unitAt(const unsigned char* p) const {
        return char16_t((p[highByte] << 8) | p[1 - highByte]);
    }
    void putUnit(char16_t unit, unsigned char* p) const {
        p[highByte] = static_cast<unsigned char>(unit >> 8);
        p[1 - highByte] = static_cast<unsigned char>(unit & 0xFF);
    }
};

const Codec& CodecOf(TextEncoding encoding);

// Turns the bytes of a body into text piece by piece.
class Decoder {
public:
    explicit Decoder(TextEncoding encoding)
        : codec(CodecOf(encoding)),
          utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom) {}

    // The most units the next `size` bytes can give.
    qsizetype maxUnits(qsizetype size) const { return qMax(size, utf8.requiredSpace(size)); }
    char16_t* decode(const char* bytes, qsizetype size, char16_t* out) {
        return codec.decode(*this, reinterpret_cast<const unsigned char*>(bytes), size, out);
    }

    const Codec& codec;
    QStringDecoder utf8;
    int pendingByte = -1; // UTF-16: the first byte of a unit a piece cut off
};

} // namespace lw::engine
