#include "app/QtDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace lw::app {

namespace {

// A box shown while the window is busy answers to the usual pointer, not to
// the hourglass that covers the window.
class UsualPointer {
public:
    UsualPointer() : busy_(QGuiApplication::overrideCursor() != nullptr) {
        if (busy_)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~UsualPointer() {
        if (busy_)
            QGuiApplication::restoreOverrideCursor();
    }
    UsualPointer(const UsualPointer&) = delete;
    UsualPointer& operator=(const UsualPointer&) = delete;

private:
    bool busy_;
};

// The window owns its dialogs once it is on screen; before that (the reports
// of start-up) a dialog without an owner, which Qt centres on the screen,
// rather than one placed by a window that is not there yet.
QWidget* Owner(QWidget* window) {
    return window && window->isVisible() ? window : nullptr;
}

void Box(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, lw::report::PlainLineBreaks(text), QMessageBox::Ok,
                    Owner(owner));
    box.setTextFormat(Qt::PlainText);
    // The window is drawn afresh behind the box: during a run its progress
    // bar names the file being processed, which it may not have been drawn
    // with yet.
    if (QWidget* window = Owner(owner))
        window->update();
    const UsualPointer pointer;
    box.exec();
}

} // namespace

QString ShortenTitle(const QString& title) {
    QString shortened = title;
    while (shortened.size() > 40) {
        const qsizetype blank = shortened.lastIndexOf(QLatin1Char(' '));
        if (blank < 0)
            break;
        shortened.truncate(blank);
    }
    return shortened;
}

void QtDialogs::showErrorReport(const lw::report::Report& report) {
    Box(owner_, QMessageBox::Warning, QCoreApplication::translate("lw::app", "Application Error"),
        lw::report::ErrorReportText(report));
}

void QtDialogs::showTooManyFiles() {
    Box(owner_, QMessageBox::NoIcon, title_, lw::report::TooManyFilesText());
}

void QtDialogs::message(const QString& text) {
    Box(owner_, QMessageBox::NoIcon, title_, text);
}

void QtDialogs::messageWithDetails(const QString& text, const QString& details) {
    messageWithChoice(text, details, QString());
}

bool QtDialogs::messageWithChoice(const QString& text, const QString& details,
                                  const QString& choice) {
    QMessageBox box(QMessageBox::NoIcon, title_, lw::report::PlainLineBreaks(text), QMessageBox::Ok,
                    Owner(owner_));
    QPushButton* chosen =
        choice.isEmpty() ? nullptr : box.addButton(choice, QMessageBox::ActionRole);
    box.setTextFormat(Qt::PlainText);
    // Qt's own "Show Details..." button opens the text below the message:
    // one line per file, wide enough to read a path, never wrapped.
    box.setDetailedText(details);
    if (auto* text = box.findChild<QTextEdit*>()) {
        text->setLineWrapMode(QTextEdit::NoWrap);
        text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 80);
    }
    const UsualPointer pointer;
    box.exec();
    return chosen && box.clickedButton() == chosen;
}

bool QtDialogs::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title_, lw::report::PlainLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, Owner(owner_));
    box.setTextFormat(Qt::PlainText);
    const UsualPointer pointer;
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::inputText(const QString& prompt, const QString& defaultText) {
    bool ok = false;
    const UsualPointer pointer;
    const QString answer =
        QInputDialog::getText(Owner(owner_), title_, lw::report::PlainLineBreaks(prompt),
                              QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : QString();
}

QStringList QtDialogs::openFileNames(const QString& title, const QString& filter) {
    const UsualPointer pointer;
    QStringList paths = QFileDialog::getOpenFileNames(Owner(owner_), title, QString(), filter);
    for (QString& path : paths)
        path = QDir::toNativeSeparators(path);
    return paths;
}

QString QtDialogs::existingFolder(const QString& caption, const QString& startFolder) {
    const QString start =
        !startFolder.isEmpty() && QFileInfo(startFolder).isDir() ? startFolder : QString();
    const UsualPointer pointer;
    const QString chosen =
        QFileDialog::getExistingDirectory(Owner(owner_), caption, start, QFileDialog::ShowDirsOnly);
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen);
}

void QtDialogs::previewChanges(int count, int start,
                               const std::function<std::optional<FilePreview>(int)>& fileAt) {
    QDialog dialog(Owner(owner_));
    dialog.setWindowTitle(
        QCoreApplication::translate("lw::app", "Preview Changes - %1").arg(title_));
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(&dialog);
    heading->setTextFormat(Qt::PlainText);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    // Numbers and marks line up only in a fixed-width font; long lines are
    // scrolled to, never wrapped.
    auto* text = new QPlainTextEdit(&dialog);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setMinimumSize(text->fontMetrics().averageCharWidth() * 90,
                         text->fontMetrics().lineSpacing() * 25);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* previous = buttons->addButton(QCoreApplication::translate("lw::app", "&Previous"),
                                               QDialogButtonBox::ActionRole);
    QPushButton* next = buttons->addButton(QCoreApplication::translate("lw::app", "&Next"),
                                           QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    int index = start;
    // Shows file `at`, once it is made; the buttons wait meanwhile.
    const auto show = [&](int at) {
        previous->setEnabled(false);
        next->setEnabled(false);
        const std::optional<FilePreview> made = fileAt(at);
        if (made)
            index = at;
        previous->setEnabled(index > 0);
        next->setEnabled(index + 1 < count);
        if (!made)
            return;
        const FilePreview& preview = *made;
        heading->setText(QCoreApplication::translate("lw::app", "File %1 of %2: %3\n%4")
                             .arg(index + 1)
                             .arg(count)
                             .arg(preview.file, preview.heading));
        text->setPlainText(preview.text);
    };
    QObject::connect(previous, &QPushButton::clicked, &dialog, [&] { show(index - 1); });
    QObject::connect(next, &QPushButton::clicked, &dialog, [&] { show(index + 1); });
    show(index);
    const UsualPointer pointer;
    dialog.exec();
}

void QtDialogs::about(const QString& text, const QString& link) {
    // Rich text for the link alone; the text is shown as it is.
    QString html = lw::report::PlainLineBreaks(text).toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                             QLatin1String("<br>"));
    if (!link.isEmpty())
        html += QStringLiteral("<br><br><a href=\"%1\">%2</a>")
                    .arg(link.toHtmlEscaped(), link.toHtmlEscaped());
    QMessageBox box(QMessageBox::NoIcon,
                    QCoreApplication::translate("lw::app", "About %1").arg(title_), html,
                    QMessageBox::Ok, Owner(owner_));
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    if (owner_)
        box.setIconPixmap(owner_->windowIcon().pixmap(64, 64));
    const UsualPointer pointer;
    box.exec();
}

} // namespace lw::app
