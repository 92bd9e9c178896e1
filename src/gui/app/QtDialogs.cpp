#include "app/QtDialogs.h"

#include "app/WindowPlace.h"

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
#include <QScreen>
#include <QTextBlock>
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
    box.setEscapeButton(QMessageBox::Ok);
    // The window is drawn afresh behind the box: during a run its progress
    // bar names the file being processed, which it may not have been drawn
    // with yet.
    if (QWidget* window = Owner(owner))
        window->update();
    const UsualPointer pointer;
    box.exec();
}

// A box that grew moves back whole onto its screen, title bar included.
void KeepOnScreen(QWidget& box) {
    const QScreen* screen = box.screen();
    if (!screen)
        return;
    const QRect inner = box.geometry();
    const QRect outer = box.frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect place = FitOnScreen(inner, box.minimumSize(), screen->availableGeometry(), frame);
    box.resize(place.size());
    box.move(place.topLeft() - QPoint(frame.left(), frame.top()));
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
    // A box of its own rather than a QMessageBox, which keeps its details at
    // a fixed size: this one grows with its window and wraps long lines.
    QDialog box(Owner(owner_));
    box.setWindowTitle(title_);
    auto* layout = new QVBoxLayout(&box);
    auto* message = new QLabel(lw::report::PlainLineBreaks(text), &box);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->setMinimumWidth(message->fontMetrics().averageCharWidth() * 40);
    layout->addWidget(message);
    auto* shown = new QPlainTextEdit(lw::report::PlainLineBreaks(details), &box);
    shown->setObjectName(QStringLiteral("details"));
    shown->setReadOnly(true);
    shown->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    shown->setMinimumSize(shown->fontMetrics().averageCharWidth() * 30,
                          shown->fontMetrics().lineSpacing() * 4);
    shown->hide();
    layout->addWidget(shown, 1);
    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* chosen =
        choice.isEmpty() ? nullptr : buttons->addButton(choice, QDialogButtonBox::ActionRole);
    QPushButton* more = nullptr;
    if (!details.isEmpty()) {
        more = buttons->addButton(QCoreApplication::translate("lw::app", "Show &Details..."),
                                  QDialogButtonBox::ActionRole);
        more->setObjectName(QStringLiteral("showDetails"));
    }
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    layout->addWidget(buttons);
    QPushButton* clicked = nullptr;
    QObject::connect(buttons, &QDialogButtonBox::clicked, &box, [&](QAbstractButton* button) {
        if (button == more)
            return;
        clicked = static_cast<QPushButton*>(button);
        box.accept();
    });
    if (more)
        QObject::connect(more, &QPushButton::clicked, &box, [&] {
            const bool show = shown->isHidden();
            shown->setVisible(show);
            more->setText(show ? QCoreApplication::translate("lw::app", "Hide &Details...")
                               : QCoreApplication::translate("lw::app", "Show &Details..."));
            // Opened wide enough for a line of a path, as far as the screen allows.
            QSize size = box.sizeHint();
            if (show) {
                size = size.expandedTo(QSize(shown->fontMetrics().averageCharWidth() * 90,
                                             shown->fontMetrics().lineSpacing() * 20));
                if (const QScreen* screen = box.screen())
                    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
            }
            box.setMinimumSize(box.minimumSizeHint());
            box.resize(show ? size : box.minimumSizeHint());
            KeepOnScreen(box);
        });
    // Escape and the title bar's close button answer as OK does.
    const UsualPointer pointer;
    box.exec();
    return chosen && clicked == chosen;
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

QStringList QtDialogs::openFileNames(const QString& title, const QString& filter,
                                     const QString& startFolder) {
    const UsualPointer pointer;
    QStringList paths = QFileDialog::getOpenFileNames(Owner(owner_), title, startFolder, filter);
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

namespace {

// The inserted lines of a preview ("+" after the two line numbers) stand
// out across the whole width, in the palette's colours.
void MarkInsertedLines(QPlainTextEdit* text) {
    // Two numbers of six places and a blank after each, then the mark.
    constexpr int kMark = 14;
    QTextCharFormat inserted;
    inserted.setBackground(InsertedLineColor(text->palette()));
    inserted.setForeground(text->palette().color(QPalette::Text));
    inserted.setProperty(QTextFormat::FullWidthSelection, true);
    QList<QTextEdit::ExtraSelection> marks;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (line.size() > kMark && line.at(kMark) == QLatin1Char('+'))
            marks.append({QTextCursor(block), inserted});
    }
    text->setExtraSelections(marks);
}

} // namespace

QColor InsertedLineColor(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor mark = palette.color(QPalette::Highlight);
    constexpr float kShare = 0.3f;
    return QColor::fromRgbF(base.redF() + (mark.redF() - base.redF()) * kShare,
                            base.greenF() + (mark.greenF() - base.greenF()) * kShare,
                            base.blueF() + (mark.blueF() - base.blueF()) * kShare);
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
    text->setMinimumSize(text->fontMetrics().averageCharWidth() * 30,
                         text->fontMetrics().lineSpacing() * 6);
    text->setPlaceholderText(QCoreApplication::translate("lw::app", "No insertion in this file"));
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
        MarkInsertedLines(text);
    };
    QObject::connect(previous, &QPushButton::clicked, &dialog, [&] { show(index - 1); });
    QObject::connect(next, &QPushButton::clicked, &dialog, [&] { show(index + 1); });
    show(index);
    // Ninety columns by twenty-five lines, as far as the screen allows.
    QSize size = dialog.sizeHint().expandedTo(
        QSize(text->fontMetrics().averageCharWidth() * 90, text->fontMetrics().lineSpacing() * 25) +
        (dialog.sizeHint() - text->sizeHint()));
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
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
