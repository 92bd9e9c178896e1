#include "engine/Detect.h"

#include "engine/Codec.h"

#include <cstring>
#include <memory>

namespace lw::engine {

namespace {

// Where the first CR or LF of p[0, n) stands, or n.
template <typename Unit> qsizetype FirstBreak(const Unit* p, qsizetype n) {
    if constexpr (sizeof(Unit) == 1) {
        // memchr runs far ahead of a loop over the bytes.
        const auto* lf = static_cast<const Unit*>(std::memchr(p, '\n', size_t(n)));
        const qsizetype end = lf ? lf - p : n;
        const auto* cr = static_cast<const Unit*>(std::memchr(p, '\r', size_t(end)));
        return cr ? cr - p : end;
    } else {
        for (qsizetype i = 0; i < n; ++i)
            if (p[i] == u'\n' || p[i] == u'\r')
                return i;
        return n;
    }
}

// The first line break of a body, fed its units a piece at a time.
class BreakSniffer {
public:
    bool known() const { return !found_.isEmpty(); }

    template <typename Unit> void feed(const Unit* p, qsizetype n) {
        if (known() || n == 0)
            return;
        if (crPending_) {
            found_ = p[0] == Unit('\n') ? QStringLiteral("\r\n") : QStringLiteral("\r");
            return;
        }
        const qsizetype at = FirstBreak(p, n);
        if (at == n)
            return;
        if (p[at] == Unit('\n'))
            found_ = QStringLiteral("\n");
        else if (at + 1 < n)
            found_ = p[at + 1] == Unit('\n') ? QStringLiteral("\r\n") : QStringLiteral("\r");
        else
            crPending_ = true; // the next unit tells CR from CR LF
    }

    // The break found; a CR at the very end is one. Empty when there is none.
    QString lineBreak() const {
        return known() ? found_ : crPending_ ? QStringLiteral("\r") : QString();
    }

private:
    QString found_;
    bool crPending_ = false;
};

} // namespace

Examined Examine(Reader& reader, bool decide, qsizetype chunk, bool tellBinary) {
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

    if (tellBinary && found.form.mark != Mark::Utf16LE && found.form.mark != Mark::Utf16BE) {
        const qsizetype look = qsizetype(qMin<qint64>(size, kBinaryLook));
        QByteArray first = reader.head();
        if (first.size() < look) {
            first.resize(look);
            first.resize(reader.read(0, first.data(), look));
        }
        if (std::memchr(first.constData(), 0, size_t(qMin(look, first.size())))) {
            found.binary = true;
            return found;
        }
    }

    const qint64 from = MarkBytes(found.form.mark);
    QByteArray buffer(qsizetype(qMin<qint64>(qMax<qint64>(chunk, 2), size - from + 1)),
                      Qt::Uninitialized);
    // UTF-16 is read whole units at a time and looked at as units; every
    // other form as bytes, which UTF-8 and the code page share for CR and LF.
    Decoder decoder(found.form.encoding);
    const bool wide = decoder.codec.unitBytes == 2;
    const qsizetype step = buffer.size() / decoder.codec.unitBytes * decoder.codec.unitBytes;
    const std::unique_ptr<char16_t[]> units =
        wide ? std::make_unique_for_overwrite<char16_t[]>(size_t(step / 2)) : nullptr;
    const bool validate = decide && !wide;
    Utf8Validator validator;
    BreakSniffer sniffer;
    for (qint64 at = from; at < size;) {
        const qsizetype got =
            reader.read(at, buffer.data(), qsizetype(qMin<qint64>(step, size - at)));
        at += got;
        const char* p = buffer.constData();
        if (validate)
            validator.feed(p, got);
        if (wide)
            sniffer.feed(units.get(), decoder.decode(p, got, units.get()) - units.get());
        else
            sniffer.feed(p, got);
        if (sniffer.known() && (!validate || !validator.valid()))
            break;
    }
    found.lineBreak = sniffer.lineBreak();
    if (validate) {
        found.form.encoding = validator.complete() ? TextEncoding::Utf8 : TextEncoding::CodePage;
        found.foldsToAscii = validator.complete() && validator.foldsToAscii();
    } else if (!wide && found.form.encoding == TextEncoding::Undecided &&
               reader.head().size() >= size) {
        // A body that the first read holds whole is told UTF-8 or the code
        // page without reading it again, so that its row names its encoding.
        Utf8Validator whole;
        whole.feed(reader.head().constData() + from, qsizetype(size - from));
        found.form.encoding = whole.complete() ? TextEncoding::Utf8 : TextEncoding::CodePage;
        found.foldsToAscii = whole.complete() && whole.foldsToAscii();
    }
    return found;
}

} // namespace lw::engine
