#pragma once

// How a file's bytes are text: its byte-order mark, its encoding and its
// kind of line break. A file is written back in the form it was read in, so
// that nothing changes that the user did not type.

#include <QByteArray>
#include <QString>

namespace lw::engine {

// The byte-order mark that opens a file. Whatever follows, it stays first.
enum class Mark { None, Utf8, Utf16LE, Utf16BE };

enum class TextEncoding {
    CodePage, // one character per byte, the system's single-byte code page
    Utf8,     // valid UTF-8 (pure ASCII included)
    Utf16LE,
    Utf16BE,
    // UTF-8 or the code page: the text written reads the same in both, so the
    // file's body was copied as it is without deciding.
    Undecided,
};

struct FileForm {
    Mark mark = Mark::None;
    TextEncoding encoding = TextEncoding::Utf8;
};

int MarkBytes(Mark mark);
QByteArray MarkOf(Mark mark);
// "UTF-8", "UTF-8 with byte-order mark", "UTF-16 LE", "Windows-1252", ...
QString FormName(const FileForm& form);
// The encoding's own name, as the report of a character it cannot hold
// says it.
QString EncodingName(TextEncoding encoding);
// "CR LF", "LF" or "CR".
QString LineBreakName(QStringView lineBreak);

// The line break a file uses when it has none of its own.
QString DefaultLineBreak();

// The bytes of `text` in `encoding` (Undecided: ASCII, which is the same in
// both). Throws lw::report::Failure naming the first character `encoding` cannot
// hold, and that the file was left as it was.
QByteArray EncodeText(QStringView text, TextEncoding encoding);
void CheckEncodable(QStringView text, TextEncoding encoding);

bool IsAscii(QStringView text);

// A check of strict UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF), fed piece by piece. It also notes whether the text holds one of
// the two characters that fold to an ASCII letter (KELVIN SIGN, LATIN SMALL
// LETTER LONG S).
class Utf8Validator {
public:
    // False once the bytes so far are no UTF-8.
    bool feed(const char* data, qsizetype size);
    bool valid() const { return valid_; }
    // Valid and not stopped inside a character.
    bool complete() const { return valid_ && need_ == 0; }
    bool foldsToAscii() const { return foldsToAscii_; }

private:
    bool valid_ = true;
    int need_ = 0;
    unsigned char lo_ = 0x80, hi_ = 0xBF;
    char32_t code_ = 0;
    bool foldsToAscii_ = false;
};

} // namespace lw::engine
