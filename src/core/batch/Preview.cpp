/*
 * Turns a row's unified diff into the window's preview: a heading from DescribeRow, with a note
 * when the row's insertions pass kPreviewLimit, and the diff's lines numbered on both sides.
 * PreviewOfRow walks the diff line by line, reads each "@@" header by hand with ReadHunkHeader to
 * restart its two counters, and decodes each body line with LineText by the file's encoding. File
 * headers before the first hunk are dropped, and a "..." line with blank numbers marks the gap
 * between two hunks.
 */
#include "batch/Preview.h"

#include "batch/RowReport.h"
#include "engine/Codec.h"
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>
#include <vector>

namespace lw::batch {

namespace {

// A line of the diff as text: UTF-16 files are in it as UTF-8 already; the
// others are in their own bytes.
QString LineText(QByteArrayView bytes, lw::engine::TextEncoding encoding) {
    using lw::engine::TextEncoding;
    // Every encoding but the code page is read as UTF-8.
    if (encoding != TextEncoding::CodePage)
        return QString::fromUtf8(bytes);
    // The buffer is sized by maxUnits for the byte count; decode returns the end of what it wrote,
    // and that end sets the string's length.
    lw::engine::Decoder decoder(encoding);
    std::vector<char16_t> units(size_t(decoder.maxUnits(bytes.size())));
    const char16_t* end = decoder.decode(bytes.constData(), bytes.size(), units.data());
    return QString(reinterpret_cast<const QChar*>(units.data()), end - units.data());
}

// A column six wide: a positive number right-justified, and 0, meaning no number on that side, as
// six blanks.
QString Number(qint64 n) {
    return n > 0 ? QString::number(n).rightJustified(6) : QString(6, QLatin1Char(' '));
}

// The starts of a hunk's header, "@@ -OLD,N +NEW,M @@", and whether each
// count is 0; read by hand, as no QRegularExpression may run on the run's
// threads (in the Windows build a thread that matched one crashes as it
// ends).
struct HunkHeader {
    qint64 oldStart = 0;
    qint64 newStart = 0;
    bool oldEmpty = false;
    bool newEmpty = false;
};

// Takes only the form with both counts given; "@@ -5 +5 @@" returns nullopt and its hunk is
// skipped. Text after the closing " @@" is ignored, since each step only checks what the rest of
// the line starts with.
std::optional<HunkHeader> ReadHunkHeader(QByteArrayView line) {
    qsizetype at = 0;
    const auto take = [&](QByteArrayView text) {
        if (!line.sliced(at).startsWith(text))
            return false;
        at += text.size();
        return true;
    };
    // Digits, at least one; -1 where there are none.
    const auto number = [&]() -> qint64 {
        const qsizetype from = at;
        qint64 value = 0;
        // At most 18 digits are read, so the value stays below 10^18 and inside qint64; a 19th
        // digit then fails the next take().
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - from < 18)
            value = value * 10 + (line[at++] - '0');
        return at > from ? value : -1;
    };
    HunkHeader header;
    if (!take("@@ -") || (header.oldStart = number()) < 0 || !take(","))
        return std::nullopt;
    const qint64 oldCount = number();
    if (oldCount < 0 || !take(" +") || (header.newStart = number()) < 0 || !take(","))
        return std::nullopt;
    const qint64 newCount = number();
    if (newCount < 0 || !take(" @@"))
        return std::nullopt;
    header.oldEmpty = oldCount == 0;
    header.newEmpty = newCount == 0;
    return header;
}

} // namespace

RowPreview PreviewOfRow(const RowResult& result, bool usesX, const QByteArray& diff) {
    RowPreview preview;
    preview.heading = DescribeRow(result, usesX);
    // For example, 1500 insertions give 500 more not shown; the numbers are written with English
    // digit grouping, and PluralCount(more) picks the plural form.
    const qint64 more = result.outcome.insertions - kPreviewLimit;
    if (result.outcome.status == lw::engine::Outcome::Status::Changed && more > 0) {
        const QLocale english(QLocale::English);
        const int n = lw::i18n::PluralCount(more);
        preview.heading +=
            QLatin1Char('\n') +
            QCoreApplication::translate(
                "lw::batch", "Showing the first %1 insertions; %2 more not shown.", nullptr, n)
                .arg(english.toString(kPreviewLimit), english.toString(more));
    }
    QStringList lines;
    qint64 oldLine = 0;
    qint64 newLine = 0;
    bool inHunks = false;
    for (const QByteArray& piece : diff.split('\n')) {
        QByteArrayView line(piece);
        if (line.endsWith('\r'))
            line.chop(1);
        // "--- " and "+++ " are file headers only before the first hunk; inside a hunk a removed
        // line starting "-- " reads the same and must be kept.
        if (!inHunks && (line.startsWith("--- ") || line.startsWith("+++ ")))
            continue;
        if (line.startsWith("@@ ")) {
            const std::optional<HunkHeader> header = ReadHunkHeader(line);
            if (!header)
                continue;
            // A "..." line separates each hunk from the one before it.
            if (inHunks)
                lines << QStringLiteral("%1 %2   ...").arg(Number(0), Number(0));
            inHunks = true;
            // A count of 0 numbers the line before.
            oldLine = header->oldStart + (header->oldEmpty ? 1 : 0);
            newLine = header->newStart + (header->newEmpty ? 1 : 0);
            continue;
        }
        // This drops lines before any hunk and the empty piece after the diff's final '\n'.
        if (!inHunks || line.isEmpty())
            continue;
        // The first byte is the line's marker; only the rest is decoded.
        const QString text = LineText(line.sliced(1), result.outcome.form.encoding);
        switch (line.front()) {
        case ' ':
            lines << QStringLiteral("%1 %2   %3").arg(Number(oldLine++), Number(newLine++), text);
            break;
        case '-':
            lines << QStringLiteral("%1 %2 - %3").arg(Number(oldLine++), Number(0), text);
            break;
        case '+':
            lines << QStringLiteral("%1 %2 + %3").arg(Number(0), Number(newLine++), text);
            break;
        // The whole line is shown without numbers, and neither counter moves.
        default: // "\ No newline at end of file"
            lines
                << QStringLiteral("%1 %2   %3").arg(Number(0), Number(0), QString::fromUtf8(line));
            break;
        }
    }
    preview.text = lines.join(QLatin1Char('\n'));
    return preview;
}

} // namespace lw::batch
