/*
 * Gives each TextEncoding one Codec: its unit width, its byte order and a pair of decode and
 * encode functions, chosen by CodecOf. Decoding writes into the caller's buffer and returns the
 * new end. What a piece cuts off carries over to the next call in the Decoder, in its
 * QStringDecoder for UTF-8 and in pendingByte for UTF-16. Undecided decodes as the code page and
 * encodes as ASCII.
 */
#include "engine/Codec.h"

#include "engine/CodePage.h"

#include <QStringEncoder>

namespace lw::engine {

namespace {

char16_t* DecodeOneByte(Decoder&, const unsigned char* bytes, qsizetype size, char16_t* out) {
    DecodeCodePage(QByteArrayView(bytes, size), out);
    return out + size;
}

char16_t* DecodeUtf8(Decoder& decoder, const unsigned char* bytes, qsizetype size, char16_t* out) {
    return reinterpret_cast<char16_t*>(
        decoder.utf8.appendToBuffer(reinterpret_cast<QChar*>(out), QByteArrayView(bytes, size)));
}

char16_t* DecodeUtf16(Decoder& decoder, const unsigned char* bytes, qsizetype size, char16_t* out) {
    qsizetype i = 0;
    // Example: pieces of 5 and 3 bytes. The first gives units from bytes 0–1 and 2–3 and holds
    // byte 4. The second pairs that held byte with its byte 0, then reads 1–2.
    if (decoder.pendingByte >= 0 && size > 0) {
        const unsigned char pair[2] = {static_cast<unsigned char>(decoder.pendingByte), bytes[0]};
        *out++ = decoder.codec.unitAt(pair);
        decoder.pendingByte = -1;
        i = 1;
    }
    for (; i + 1 < size; i += 2)
        *out++ = decoder.codec.unitAt(bytes + i);
    if (i < size)
        decoder.pendingByte = bytes[i];
    return out;
}

void EncodeInCodePage(const Codec&, QStringView text, QByteArray& out) {
    EncodeCodePage(text, out);
}

// Undecided: ASCII, which is the same in UTF-8 and the code page.
void EncodeAscii(const Codec&, QStringView text, QByteArray& out) {
    // The text must be ASCII.
    out += text.toLatin1();
}

void EncodeUtf8(const Codec&, QStringView text, QByteArray& out) {
    // Stateless: each call encodes on its own and keeps nothing from the one before.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    out += encoder.encode(text);
}

void EncodeUtf16(const Codec& codec, QStringView text, QByteArray& out) {
    const qsizetype start = out.size();
    // Two bytes per UTF-16 unit. A surrogate pair is written as its two units.
    out.resize(start + text.size() * 2);
    auto* dst = reinterpret_cast<unsigned char*>(out.data() + start);
    for (qsizetype i = 0; i < text.size(); ++i)
        codec.putUnit(text[i].unicode(), dst + 2 * i);
}

constexpr Codec kCodePage{1, 0, DecodeOneByte, EncodeInCodePage};
constexpr Codec kUndecided{1, 0, DecodeOneByte, EncodeAscii};
constexpr Codec kUtf8{1, 0, DecodeUtf8, EncodeUtf8};
// For UTF-16LE the high byte is second: the bytes FF FE read as the unit 0xFEFF.
constexpr Codec kUtf16LE{2, 1, DecodeUtf16, EncodeUtf16};
constexpr Codec kUtf16BE{2, 0, DecodeUtf16, EncodeUtf16};

} // namespace

const Codec& CodecOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::CodePage:
        return kCodePage;
    case TextEncoding::Utf8:
        return kUtf8;
    case TextEncoding::Utf16LE:
        return kUtf16LE;
    case TextEncoding::Utf16BE:
        return kUtf16BE;
    case TextEncoding::Undecided:
        break;
    }
    // Undecided, or any value the switch does not name, reaches this line.
    return kUndecided;
}

} // namespace lw::engine
