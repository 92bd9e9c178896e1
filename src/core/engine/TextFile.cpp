#include "engine/TextFile.h"

#include "report/ErrorReport.h"
#include "util/CodePage.h"
#include "util/Main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace AddRemove {

using lw::Failure;

namespace {

constexpr qsizetype kChunk = qsizetype(1) << 20;

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Streaming check of strict UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF), fed chunk by chunk.
class Utf8Validator {
public:
    bool feed(const unsigned char* p, qsizetype n) {
        qsizetype i = 0;
        while (i < n) {
            if (need_ == 0) {
                // Plain ASCII eight bytes at a time.
                while (i + 8 <= n) {
                    quint64 word;
                    std::memcpy(&word, p + i, 8);
                    if (word & 0x8080808080808080ULL)
                        break;
                    i += 8;
                }
                if (i >= n)
                    break;
                const unsigned char c = p[i++];
                if (c < 0x80)
                    continue;
                if (c >= 0xC2 && c <= 0xDF) {
                    need_ = 1;
                    lo_ = 0x80, hi_ = 0xBF;
                } else if (c >= 0xE0 && c <= 0xEF) {
                    need_ = 2;
                    lo_ = c == 0xE0 ? 0xA0 : 0x80;
                    hi_ = c == 0xED ? 0x9F : 0xBF;
                } else if (c >= 0xF0 && c <= 0xF4) {
                    need_ = 3;
                    lo_ = c == 0xF0 ? 0x90 : 0x80;
                    hi_ = c == 0xF4 ? 0x8F : 0xBF;
                } else {
                    return false;
                }
            } else {
                const unsigned char c = p[i++];
                if (c < lo_ || c > hi_)
                    return false;
                lo_ = 0x80, hi_ = 0xBF;
                --need_;
            }
        }
        return true;
    }
    bool complete() const { return need_ == 0; }

private:
    int need_ = 0;
    unsigned char lo_ = 0x80, hi_ = 0xBF;
};

// A large text is filled through hundreds of thousands of page faults;
// large pages, where the system has them, cut that to a few hundred.
void AskForLargePages(void* data, qsizetype bytes) {
#ifdef MADV_HUGEPAGE
    constexpr quintptr kLarge = quintptr(2) << 20;
    if (bytes < qsizetype(8 * kLarge))
        return;
    const quintptr from = (quintptr(data) + kLarge - 1) & ~(kLarge - 1);
    const quintptr to = (quintptr(data) + quintptr(bytes)) & ~(kLarge - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // a hint only
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

qsizetype ReadChunk(QFile& file, char* into, qsizetype max) {
    const qint64 got = file.read(into, max);
    if (got < 0)
        throw Main::FileFailure(file.fileName(), file.errorString(), false);
    return qsizetype(got);
}

} // namespace

QString EncodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::CodePage:
        return Main::CodePageName();
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 with byte-order mark");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    }
    return {};
}

bool PathExists(const QString& path) {
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

FileText ReadTextFile(const QString& path) {
    FileText result;
    if (!PathExists(path))
        return result;

    QFile file(path);
    if (QFileInfo(path).isDir())
        throw Failure(lw::kErrPathFileAccess, Native(path) + QLatin1String(": Is a directory"));
    if (!file.open(QIODevice::ReadOnly))
        throw Main::FileFailure(path, file.errorString(), false);
    const qint64 size = file.size();
    if (size <= 0)
        return result;

    QByteArray chunk(qMin<qint64>(size, kChunk), Qt::Uninitialized);
    qsizetype got = ReadChunk(file, chunk.data(), chunk.size());
    const auto* head = reinterpret_cast<const unsigned char*>(chunk.constData());
    const bool even = size % 2 == 0;
    if (got >= 2 && even && head[0] == 0xFF && head[1] == 0xFE)
        result.encoding = TextEncoding::Utf16LE;
    else if (got >= 2 && even && head[0] == 0xFE && head[1] == 0xFF)
        result.encoding = TextEncoding::Utf16BE;
    else if (size >= 3 && got >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF)
        result.encoding = TextEncoding::Utf8Bom;
    else
        result.encoding = TextEncoding::Utf8;

    const auto changed = [&] {
        return Failure(lw::kErrDeviceIO,
                       Native(path) + QLatin1String(": The file changed while it was read"));
    };
    // Room for one unit per byte, or per two bytes in UTF-16.
    const bool utf16 =
        result.encoding == TextEncoding::Utf16LE || result.encoding == TextEncoding::Utf16BE;
    QString text(qsizetype(utf16 ? (size - 2) / 2 : size), Qt::Uninitialized);
    AskForLargePages(text.data(), text.size() * qsizetype(sizeof(QChar)));
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    qint64 remaining = size;
    // Reads the next chunk of the file into `chunk`; false at the end.
    const auto next = [&] {
        if (remaining <= 0)
            return false;
        got = ReadChunk(file, chunk.data(), qMin<qint64>(remaining, chunk.size()));
        if (got == 0)
            throw changed();
        remaining -= got;
        return true;
    };
    remaining -= got;

    if (utf16) {
        const bool le = result.encoding == TextEncoding::Utf16LE;
        qsizetype skip = 2;
        do {
            // Chunks are even-sized and the rest of the file is even-sized.
            const auto* p = reinterpret_cast<const unsigned char*>(chunk.constData());
            for (qsizetype i = skip; i + 1 < got; i += 2)
                *out++ = le ? char16_t(p[i] | (p[i + 1] << 8)) : char16_t((p[i] << 8) | p[i + 1]);
            skip = 0;
        } while (next());
    } else {
        // One pass: each chunk is checked as UTF-8 and decoded while it is
        // fresh; the first byte that is not UTF-8 turns the file over to the
        // code page, decoded from the start.
        Utf8Validator validator;
        QStringDecoder utf8Stateful(QStringDecoder::Utf8);
        const qsizetype skip = result.encoding == TextEncoding::Utf8Bom ? 3 : 0;
        bool valid = true;
        qsizetype from = skip;
        do {
            if (!validator.feed(reinterpret_cast<const unsigned char*>(chunk.constData()), got)) {
                valid = false;
                break;
            }
            out = reinterpret_cast<char16_t*>(
                utf8Stateful.appendToBuffer(reinterpret_cast<QChar*>(out),
                                            QByteArrayView(chunk.constData() + from, got - from)));
            from = 0;
        } while (next());
        if (valid && !validator.complete())
            valid = false;
        if (valid && utf8Stateful.hasError())
            throw changed();
        if (!valid) {
            result.encoding = TextEncoding::CodePage;
            if (!file.seek(0))
                throw Main::FileFailure(path, file.errorString(), false);
            out = begin;
            remaining = size;
            while (next()) {
                Main::DecodeCodePage(QByteArrayView(chunk.constData(), got), out);
                out += got;
            }
        }
    }
    text.truncate(out - begin);
    result.text = std::move(text);
    return result;
}

QString DetectLineBreak(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n')
            return QStringLiteral("\n");
        if (c == u'\r')
            return i + 1 < text.size() && text[i + 1] == u'\n' ? QStringLiteral("\r\n")
                                                               : QStringLiteral("\r");
    }
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

void CheckEncodable(QStringView text, TextEncoding encoding) {
    qsizetype bad = -1;
    switch (encoding) {
    case TextEncoding::CodePage:
        bad = Main::FirstUnencodableInCodePage(text);
        break;
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        // UTF-8 holds every character, but not half of a surrogate pair.
        for (qsizetype i = 0; i < text.size() && bad < 0; ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                bad = i;
        }
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        break;
    }
    if (bad < 0)
        return;
    const char16_t unit = text[bad].unicode();
    const char32_t code =
        QChar::isHighSurrogate(unit) && bad + 1 < text.size() && text[bad + 1].isLowSurrogate()
            ? QChar::surrogateToUcs4(unit, text[bad + 1].unicode())
            : char32_t(unit);
    const QString shown = QChar::isSurrogate(code) ? QString() : QString::fromUcs4(&code, 1);
    throw Failure(
        lw::kErrInvalidArgument,
        QStringLiteral("The character \"%1\" (U+%2) cannot be stored in a %3 file; "
                       "the file was left as it was")
            .arg(shown,
                 QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                 EncodingName(encoding)));
}

TextFileWriter::TextFileWriter(const QString& path, TextEncoding encoding)
    : path_(path), encoding_(encoding), file_(path) {
    const QFileInfo info(path);
    if (info.isDir())
        throw Failure(lw::kErrPathFileAccess, Native(path) + QLatin1String(": Is a directory"));
    // A read-only file stays as it is, even for a user whom the system would
    // let replace it.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        throw Failure(lw::kErrPermissionDenied,
                      Native(path) + QLatin1String(": Permission denied (the file is read-only)"));
    if (!info.absoluteDir().exists())
        throw Failure(lw::kErrPathNotFound,
                      Native(path) + QLatin1String(": No such file or directory"));
    if (!file_.open(QIODevice::WriteOnly))
        throw Main::FileFailure(path, file_.errorString(), true);
    buffer_.reserve(kChunk + 64);
    switch (encoding_) {
    case TextEncoding::Utf8Bom:
        buffer_.append("\xEF\xBB\xBF", 3);
        break;
    case TextEncoding::Utf16LE:
        buffer_.append("\xFF\xFE", 2);
        break;
    case TextEncoding::Utf16BE:
        buffer_.append("\xFE\xFF", 2);
        break;
    default:
        break;
    }
}

TextFileWriter::~TextFileWriter() {
    if (!committed_)
        file_.cancelWriting();
}

void TextFileWriter::write(QStringView piece) {
    // Pieces are encoded a slice at a time so that the buffer stays small; a
    // slice never ends between the two halves of a surrogate pair.
    constexpr qsizetype kSlice = qsizetype(1) << 18;
    while (!piece.isEmpty()) {
        qsizetype n = qMin(piece.size(), kSlice);
        if (n < piece.size() && piece[n - 1].isHighSurrogate())
            --n;
        const QStringView slice = piece.first(n);
        piece = piece.sliced(n);
        const qsizetype start = buffer_.size();
        switch (encoding_) {
        case TextEncoding::CodePage:
            Main::EncodeCodePage(slice, buffer_);
            break;
        case TextEncoding::Utf8:
        case TextEncoding::Utf8Bom: {
            buffer_.resize(start + slice.size() * 3);
            QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
            char* end = encoder.appendToBuffer(buffer_.data() + start, slice);
            buffer_.truncate(end - buffer_.constData());
            break;
        }
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: {
            buffer_.resize(start + slice.size() * 2);
            auto* dst = reinterpret_cast<unsigned char*>(buffer_.data() + start);
            const bool le = encoding_ == TextEncoding::Utf16LE;
            for (qsizetype i = 0; i < slice.size(); ++i) {
                const char16_t u = slice[i].unicode();
                dst[2 * i] = le ? u & 0xFF : u >> 8;
                dst[2 * i + 1] = le ? u >> 8 : u & 0xFF;
            }
            break;
        }
        }
        if (buffer_.size() >= kChunk)
            flush();
    }
}

void TextFileWriter::flush() {
    if (buffer_.isEmpty())
        return;
    if (file_.write(buffer_) != buffer_.size())
        throw Main::FileFailure(path_, file_.errorString(), true);
    buffer_.truncate(0);
}

void TextFileWriter::commit() {
    flush();
    if (!file_.commit())
        throw Main::FileFailure(path_, file_.errorString(), true);
    committed_ = true;
}

} // namespace AddRemove
