#include "samples/SamplesPlatform.h"

#include <QCoreApplication>

namespace lw::samples {

// A Linux path is any run of bytes; its UTF-8 form keeps every one of them.
// The scrambled bytes are stored one character each, U+0000..U+00FF.
QByteArray PlainCodes(const QString& text) {
    return text.toUtf8();
}
QString PlainText(const QByteArray& codes) {
    return QString::fromUtf8(codes);
}

QByteArray StoredCodes(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            FailInvalid(QCoreApplication::translate(
                            "lw::samples", "the stored character U+%1 is not a scrambled code")
                            .arg(int(c.unicode()), 4, 16, QLatin1Char('0')));
    return text.toLatin1();
}
QString StoredText(const QByteArray& codes) {
    return QString::fromLatin1(codes);
}

} // namespace lw::samples
