#pragma once

// What Samples_posix.cpp and Samples_win.cpp each define for Samples.cpp:
// the character codes the scrambling walk works on, both ways.

#include <QByteArray>
#include <QString>

namespace lw::samples {

// The codes of a plain text (and of the key), and the text of plain codes.
QByteArray PlainCodes(const QString& text);
QString PlainText(const QByteArray& codes);
// The codes of a scrambled text as stored, and the stored text of codes.
QByteArray StoredCodes(const QString& text);
QString StoredText(const QByteArray& codes);

// Throws the failure for a character that has no code (Samples.cpp).
[[noreturn]] void FailInvalid(const QString& why);

} // namespace lw::samples
