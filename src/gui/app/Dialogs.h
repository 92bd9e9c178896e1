#pragma once

// Every modal dialog of the program goes through this one seam, so that the
// window can be driven without a person: the program shows the real Qt
// dialogs, the tests answer with a script.

#include "report/ErrorReport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lw::app {

// One file of a preview of the changes: the file, what the run would make of
// it, and its changes in context.
struct FilePreview {
    QString file;
    QString heading;
    QString text;
};

class Dialogs : public lw::report::ReportSink {
public:
    // A plain message: OK only, no icon, the application title as caption.
    virtual void message(const QString& text) = 0;
    // A plain message with a "Show Details..." button that shows `details`.
    virtual void messageWithDetails(const QString& text, const QString& details) = 0;
    // As messageWithDetails, with one more button `choice` beside OK; true
    // when that button closed it. A seam without one shows the plain box.
    virtual bool messageWithChoice(const QString& text, const QString& details,
                                   const QString& choice) {
        Q_UNUSED(choice);
        messageWithDetails(text, details);
        return false;
    }
    // Yes and No, no icon, the application title as caption. True for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // An input box with OK and Cancel; Cancel gives the empty text.
    virtual QString inputText(const QString& prompt, const QString& defaultText) = 0;
    // A multi-select open-file dialog opened at `startFolder` (empty: the
    // dialog's own choice); cancel gives no paths.
    virtual QStringList openFileNames(const QString& title, const QString& filter,
                                      const QString& startFolder) = 0;
    // A folder chooser; cancel gives the empty text.
    virtual QString existingFolder(const QString& caption, const QString& startFolder) = 0;
    // The changes of `count` files, one at a time from `start` (from 0), with
    // Next and Previous between them and Close; `fileAt` makes a file's
    // preview when it is shown, or gives none while an earlier one is still
    // being made: the preview then stays where it is.
    virtual void previewChanges(int count, int start,
                                const std::function<std::optional<FilePreview>(int)>& fileAt) = 0;
    // The About box: `text`, then `link` as a link where there is one (empty:
    // none); OK only. A seam without one (a benchmark's) shows nothing.
    virtual void about(const QString& text, const QString& link) {
        Q_UNUSED(text);
        Q_UNUSED(link);
    }
};

} // namespace lw::app
