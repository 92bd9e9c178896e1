#include "app/ExactTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace lw::app {

namespace {

// The character format property that marks a stand-in and holds the
// character it stands for.
constexpr int kStandsFor = QTextFormat::UserProperty + 1;

// Characters that a QTextDocument turns into block breaks wherever they are
// inserted: carriage return, U+2029 and the two frame markers.
bool NeedsStandIn(QChar c) {
    const char16_t code = c.unicode();
    return code == u'\r' || code == QChar::ParagraphSeparator || code == 0xFDD0 || code == 0xFDD1;
}

QChar StandInFor(QChar c) {
    switch (c.unicode()) {
    case u'\r':
        return QChar(char16_t(0x2190)); // ←, as the file list shows it
    case QChar::ParagraphSeparator:
        return QChar(char16_t(0x00B6)); // PILCROW SIGN
    default:
        return QChar::ReplacementCharacter;
    }
}

// Inserts `text` at the cursor: "\n" as a block break, the characters a line
// cannot hold as stand-ins, the rest as it is, all without the formats of
// neighbouring stand-ins.
void InsertExact(QTextCursor& cursor, const QString& text, const QColor& standInColour) {
    const QTextCharFormat plain;
    qsizetype run = 0;
    const auto flush = [&](qsizetype end) {
        if (end > run)
            cursor.insertText(text.mid(run, end - run), plain);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            flush(i);
            cursor.insertBlock(cursor.blockFormat(), plain);
            run = i + 1;
        } else if (NeedsStandIn(c)) {
            flush(i);
            QTextCharFormat standIn;
            standIn.setProperty(kStandsFor, QString(c));
            standIn.setForeground(standInColour);
            cursor.insertText(QString(StandInFor(c)), standIn);
            run = i + 1;
        }
    }
    flush(text.size());
}

// The exact text between two document positions.
QString ExactText(const QTextDocument* document, int from, int to) {
    QString text;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // The break between this block and the one before lies at position - 1.
        if (block.position() > from)
            text += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start >= end)
                continue;
            QString piece = fragment.text().mid(start - fragment.position(), end - start);
            const QString standsFor = fragment.charFormat().property(kStandsFor).toString();
            // Text typed next to a stand-in may take its format; only the
            // stand-in's own symbol stands for the held character.
            if (standsFor.size() == 1) {
                const QChar held = standsFor.front();
                for (QChar& c : piece)
                    if (c == StandInFor(held))
                        c = held;
            }
            text += piece;
        }
    }
    return text;
}

} // namespace

ExactTextEdit::ExactTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // What is typed next to a stand-in is ordinary text.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (currentCharFormat().hasProperty(kStandsFor) && !textCursor().hasSelection())
            setCurrentCharFormat(QTextCharFormat());
    });
}

QString ExactTextEdit::exactText() const {
    return ExactText(document(), 0, document()->characterCount() - 1);
}

void ExactTextEdit::setExactText(const QString& text) {
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockCharFormat(QTextCharFormat());
    InsertExact(cursor, text, palette().color(QPalette::PlaceholderText));
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    moveCursor(QTextCursor::Start);
}

void ExactTextEdit::insertExact(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    InsertExact(cursor, text, palette().color(QPalette::PlaceholderText));
    cursor.endEditBlock();
    // The cursor takes the format of the character before it: after a
    // stand-in, typing goes on in the plain format.
    cursor.setCharFormat(QTextCharFormat());
    setTextCursor(cursor);
    ensureCursorVisible();
}

void ExactTextEdit::keyPressEvent(QKeyEvent* event) {
    // Enter is the box's own line break; a typed U+2029 (from a compose key or
    // a keyboard map) is a character.
    const QString text = event->text();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isReadOnly() && !enter && std::any_of(text.begin(), text.end(), NeedsStandIn) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        insertExact(text);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ExactTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !isReadOnly())
        insertExact(source->text());
    else
        QPlainTextEdit::insertFromMimeData(source);
}

QMimeData* ExactTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(ExactText(document(), cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

} // namespace lw::app
