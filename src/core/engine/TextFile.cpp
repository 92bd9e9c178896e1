/*
 * Gives byte-order marks and encodings their bytes and display names, checks a text against an
 * encoding before encoding it, and checks UTF-8 piece by piece. EncodeText runs CheckEncodable
 * first, which throws a Failure for the first unit the encoding cannot hold, so no bytes are
 * produced for such text. Utf8Validator keeps its state (continuation bytes still needed, the
 * range the next one must fall in, the code point so far) between feed calls, so a character may
 * be split across pieces.
 */
#include "engine/TextFile.h"

#include "engine/CodePage.h"
#include "engine/Codec.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lw::engine {

int MarkBytes(Mark mark) {
    switch (mark) {
    case Mark::None:
        return 0;
    case Mark::Utf8:
        return 3;
    case Mark::Utf16LE:
    case Mark::Utf16BE:
        return 2;
    }
    return 0;
}

QByteArray MarkOf(Mark mark) {
    switch (mark) {
    case Mark::None:
        return {};
    case Mark::Utf8:
        return QByteArray("\xEF\xBB\xBF", 3);
    case Mark::Utf16LE:
        return QByteArray("\xFF\xFE", 2);
    case Mark::Utf16BE:
        return QByteArray("\xFE\xFF", 2);
    }
    return {};
}

QString EncodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::CodePage:
        return lw::engine::CodePageName();
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case TextEncoding::Undecided:
        return QCoreApplication::translate("lw::engine", "UTF-8 or %1")
            .arg(lw::engine::CodePageName());
    }
    return {};
}

// Only a UTF-8 mark changes the name, since a UTF-16 mark goes with its encoding; a UTF-8 mark
// before CodePage or Undecided text is named as a mark the body follows.
QString FormName(const FileForm& form) {
    const QString name = EncodingName(form.encoding);
    if (form.mark != Mark::Utf8)
        return name;
    if (form.encoding == TextEncoding::Utf8)
        return QCoreApplication::translate("lw::engine", "%1 with byte-order mark").arg(name);
    return QCoreApplication::translate("lw::engine", "%1 after a UTF-8 byte-order mark").arg(name);
}

// Anything that is neither CR LF nor CR, an empty view included, is named LF.
QString LineBreakName(QStringView lineBreak) {
    if (lineBreak == u"\r\n")
        return QStringLiteral("CR LF");
    if (lineBreak == u"\r")
        return QStringLiteral("CR");
    return QStringLiteral("LF");
}

// Empty text counts as ASCII.
bool IsAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

namespace {

// Index of the first unit `encoding` cannot hold, or -1.
qsizetype FirstUnencodable(QStringView text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::CodePage:
        return lw::engine::FirstUnencodableInCodePage(text);
    // Undecided text must read the same as UTF-8 and as the code page, so only ASCII units pass.
    case TextEncoding::Undecided:
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i].unicode() >= 0x80)
                return i;
        return -1;
    case TextEncoding::Utf8:
        // UTF-8 holds every character, but not half of a surrogate pair.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A high surrogate with a low one after it is a whole pair and is stepped over
            // together; a surrogate without its partner is reported.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                return i;
        }
        return -1;
    // UTF-16 stores every unit as it is, lone surrogates included, so nothing is reported.
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return -1;
    }
    return -1;
}

} // namespace

void CheckEncodable(QStringView text, TextEncoding encoding) {
    const qsizetype bad = FirstUnencodable(text, encoding);
    if (bad < 0)
        return;
    const char16_t unit = text[bad].unicode();
    // When the bad unit starts a whole pair (which the code page can reject), the two are joined
    // into one code point: D83D DE00 gives U+1F600.
    const char32_t code =
        QChar::isHighSurrogate(unit) && bad + 1 < text.size() && text[bad + 1].isLowSurrogate()
            ? QChar::surrogateToUcs4(unit, text[bad + 1].unicode())
            : char32_t(unit);
    // A lone surrogate has no character to show, so the message gives only its number.
    const QString shown = QChar::isSurrogate(code) ? QString() : QString::fromUcs4(&code, 1);
    throw lw::report::Failure(
        lw::report::kErrInvalidArgument,
        QCoreApplication::translate("lw::engine",
                                    "The character \"%1\" (U+%2) cannot be stored in a %3 file; "
                                    "the file was left as it was")
            .arg(shown,
                 QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                 EncodingName(encoding)));
}

QByteArray EncodeText(QStringView text, TextEncoding encoding) {
    CheckEncodable(text, encoding);
    QByteArray out;
    const Codec& codec = CodecOf(encoding);
    codec.encode(codec, text, out);
    return out;
}

// Once a bad byte is seen, valid_ stays false and every later call returns false at once.
bool Utf8Validator::feed(const char* data, qsizetype size) {
    if (!valid_)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    while (i < size) {
        if (need_ == 0) {
            // Plain ASCII many bytes at a time.
#ifdef __SSE2__
            while (i + 16 <= size &&
                   _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))) == 0)
                i += 16;
#endif
            // Eight bytes at a time: any byte with its top bit set stops the skip so that byte is
            // decoded singly; memcpy makes the unaligned read well defined.
            while (i + 8 <= size) {
                quint64 word;
                std::memcpy(&word, p + i, 8);
                if (word & 0x8080808080808080ULL)
                    break;
                i += 8;
            }
            if (i >= size)
                break;
            const unsigned char c = p[i++];
            if (c < 0x80)
                continue;
            // C0 and C1 are never leads, as they would only make overlong two-byte forms;
            // continuation bytes and F5 to FF fail as leads too.
            if (c >= 0xC2 && c <= 0xDF) {
                need_ = 1;
                code_ = c & 0x1F;
                lo_ = 0x80, hi_ = 0xBF;
            } else if (c >= 0xE0 && c <= 0xEF) {
                need_ = 2;
                code_ = c & 0x0F;
                // After E0 the next byte must be at least A0, or the form is overlong; after ED it
                // must be at most 9F, which keeps out the surrogates D800 to DFFF.
                lo_ = c == 0xE0 ? 0xA0 : 0x80;
                hi_ = c == 0xED ? 0x9F : 0xBF;
            } else if (c >= 0xF0 && c <= 0xF4) {
                need_ = 3;
                code_ = c & 0x07;
                // After F0 the next byte must be at least 90 (no overlong form); after F4 at most
                // 8F, which keeps the code point at or below U+10FFFF.
                lo_ = c == 0xF0 ? 0x90 : 0x80;
                hi_ = c == 0xF4 ? 0x8F : 0xBF;
            } else {
                valid_ = false;
                return false;
            }
        } else {
            const unsigned char c = p[i++];
            if (c < lo_ || c > hi_) {
                valid_ = false;
                return false;
            }
            // Only the first continuation byte has a narrowed range; the rest take any of 80 to
            // BF.
            lo_ = 0x80, hi_ = 0xBF;
            code_ = (code_ << 6) | (c & 0x3F);
            // E2 84 AA builds 0x2, then 0x84, then 0x212A, which sets the flag.
            if (--need_ == 0 && (code_ == 0x212A || code_ == 0x017F))
                foldsToAscii_ = true;
        }
    }
    // True here may still leave a character unfinished; complete() tells the two apart.
    return true;
}

} // namespace lw::engine
