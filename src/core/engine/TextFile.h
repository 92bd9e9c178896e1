#pragma once

// Whole-file text input and output. A file is read into one text together
// with the form it was stored in, and written back in that same form, so that
// nothing is converted that the user did not type.

#include <QSaveFile>
#include <QString>

namespace AddRemove {

enum class TextEncoding {
    CodePage, // one character per byte, the system's single-byte code page
    Utf8,     // valid UTF-8 without a mark (pure ASCII included)
    Utf8Bom,  // EF BB BF
    Utf16LE,  // FF FE
    Utf16BE,  // FE FF
};

QString EncodingName(TextEncoding encoding);

struct FileText {
    QString text; // without the byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// True when a file or a folder exists at `path`; never fails.
bool PathExists(const QString& path);

// The whole file. A missing or empty file reads as the empty text. Throws
// lw::Failure when the file cannot be read.
FileText ReadTextFile(const QString& path);

// The line break the text already uses (the first one found), or the
// platform's own when it has none.
QString DetectLineBreak(QStringView text);

// Throws lw::Failure naming the first character that `encoding` cannot store.
void CheckEncodable(QStringView text, TextEncoding encoding);

// Replaces a file as a whole: the new content goes to a temporary file beside
// it and takes the old one's place only when complete, keeping its permissions.
// A read-only file is refused. Throws lw::Failure.
class TextFileWriter {
public:
    TextFileWriter(const QString& path, TextEncoding encoding);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void write(QStringView piece);
    void commit();

private:
    void flush();

    QString path_;
    TextEncoding encoding_;
    QSaveFile file_;
    QByteArray buffer_;
    bool committed_ = false;
};

} // namespace AddRemove
