#pragma once

// The program's side of the dialog seam: the real Qt dialogs, owned by the
// main window.

#include "app/Dialogs.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace lw::app {

// The application title: the product title cut before its last blank while it
// is longer than 40 characters.
QString ShortenTitle(const QString& title);

// The colour behind an inserted line of a preview: the palette's highlight
// faded into its base, so that the text colour keeps its contrast on it in
// light and dark schemes alike.
QColor InsertedLineColor(const QPalette& palette);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner) : owner_(owner) {}
    void setTitle(const QString& title) { title_ = title; }

    void showErrorReport(const lw::report::Report& report) override;
    void showTooManyFiles() override;
    void message(const QString& text) override;
    void messageWithDetails(const QString& text, const QString& details) override;
    bool messageWithChoice(const QString& text, const QString& details,
                           const QString& choice) override;
    bool askYesNo(const QString& text) override;
    QString inputText(const QString& prompt, const QString& defaultText) override;
    QStringList openFileNames(const QString& title, const QString& filter,
                              const QString& startFolder) override;
    QString existingFolder(const QString& caption, const QString& startFolder) override;
    void previewChanges(int count, int start,
                        const std::function<std::optional<FilePreview>(int)>& fileAt) override;
    void about(const QString& text, const QString& link) override;

private:
    QWidget* owner_;
    QString title_ = QStringLiteral("Lineweft");
};

} // namespace lw::app
