/*
 * On Windows the plain and the stored forms of a scrambled text are both codes of the ANSI code
 * page, one per character, so each pair of functions shares one encoder and one decoder.
 */
#include "samples/SamplesPlatform.h"

#include "engine/CodePage.h"

#include <QCoreApplication>

namespace lw::samples {

namespace {

// Windows keeps the ANSI code page for both forms, one character per code.
QByteArray CodePageCodes(const QString& text) {
    const qsizetype bad = lw::engine::FirstUnencodableInCodePage(text);
    // A character the code page cannot encode throws code 5, naming that character, before any
    // encoding is done.
    if (bad >= 0)
        FailInvalid(
            QCoreApplication::translate("lw::samples", "the character U+%1 has no code in %2")
                .arg(int(text.at(bad).unicode()), 4, 16, QLatin1Char('0'))
                .arg(lw::engine::CodePageName()));
    QByteArray codes;
    lw::engine::EncodeCodePage(text, codes);
    return codes;
}

} // namespace

QByteArray PlainCodes(const QString& text) {
    return CodePageCodes(text);
}
QString PlainText(const QByteArray& codes) {
    return lw::engine::DecodeCodePage(codes);
}
QByteArray StoredCodes(const QString& text) {
    return CodePageCodes(text);
}
QString StoredText(const QByteArray& codes) {
    return lw::engine::DecodeCodePage(codes);
}

} // namespace lw::samples
