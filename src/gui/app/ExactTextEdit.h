#pragma once

// The two multi-line boxes of the window, promoted in Form1.ui.

#include <QPlainTextEdit>

namespace lw::app {

// A plain text box that gives back exactly what it was given, typed or
// pasted, character for character. QPlainTextEdit::toPlainText turns a
// no-break space into a space and U+2028 and U+2029 into line breaks, and its
// document cannot hold U+2029 or a carriage return inside a line at all.
// Here only a line break typed with Enter (a block break) is a line break
// ("\n"); the characters a line cannot hold stand in it as visible symbols
// that remember what they stand for.
class ExactTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ExactTextEdit(QWidget* parent = nullptr);

    QString exactText() const;
    // Replaces the whole text; like setPlainText, nothing to undo afterwards.
    void setExactText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void insertExact(const QString& text);
};

} // namespace lw::app
