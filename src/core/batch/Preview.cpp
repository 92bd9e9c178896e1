#include "batch/Preview.h"

#include "batch/RowReport.h"
#include "engine/Codec.h"
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <vector>

namespace lw::batch {

namespace {

// A line of the diff as text: UTF-16 files are in it as UTF-8 already; the
// others are in their own bytes.
QString LineText(QByteArrayView bytes, lw::engine::TextEncoding encoding) {
    using lw::engine::TextEncoding;
    if (encoding != TextEncoding::CodePage)
        return QString::fromUtf8(bytes);
    lw::engine::Decoder decoder(encoding);
    std::vector<char16_t> units(size_t(decoder.maxUnits(bytes.size())));
    const char16_t* end = decoder.decode(bytes.constData(), bytes.size(), units.data());
    return QString(reinterpret_cast<const QChar*>(units.data()), end - units.data());
}

QString Number(qint64 n) {
    return n > 0 ? QString::number(n).rightJustified(6) : QString(6, QLatin1Char(' '));
}

} // namespace

RowPreview PreviewOfRow(const RowResult& result, bool usesX, const QByteArray& diff) {
    RowPreview preview;
    preview.heading = DescribeRow(result, usesX);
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
    static const QRegularExpression hunk(QStringLiteral("^@@ -(\\d+),\\d+ \\+(\\d+),\\d+ @@"));
    QStringList lines;
    qint64 oldLine = 0;
    qint64 newLine = 0;
    bool inHunks = false;
    for (const QByteArray& piece : diff.split('\n')) {
        QByteArrayView line(piece);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!inHunks && (line.startsWith("--- ") || line.startsWith("+++ ")))
            continue;
        if (line.startsWith("@@ ")) {
            const auto match = hunk.match(QString::fromUtf8(line));
            if (!match.hasMatch())
                continue;
            if (inHunks)
                lines << QStringLiteral("%1 %2   ...").arg(Number(0), Number(0));
            inHunks = true;
            // A count of 0 numbers the line before.
            oldLine = match.captured(1).toLongLong();
            newLine = match.captured(2).toLongLong();
            const QString counts = QString::fromUtf8(line);
            if (counts.contains(QLatin1String(",0 +")))
                ++oldLine;
            if (counts.contains(QRegularExpression(QStringLiteral("\\+\\d+,0 @@"))))
                ++newLine;
            continue;
        }
        if (!inHunks || line.isEmpty())
            continue;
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
