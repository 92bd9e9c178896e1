#pragma once

// The main window: the wiring of its form. Its inputs are its controls; what
// it is doing (a run, a preview, an undo, a scan) is its run controller's.

#include "app/QtDialogs.h"
#include "app/RunController.h"
#include "app/StoredChoices.h"
#include "app/WindowPointer.h"
#include "engine/Match.h"
#include "engine/Modes.h"

#include <QCursor>
#include <QHash>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Form1;
}
namespace lw::filelist {
class RowMover;
}
class QTreeWidget;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QAction;

namespace lw::report {
class Guard;
}

namespace lw::app {

// What the window takes from its surroundings; tests replace every part.
struct Form1Environment {
    QString programFolder;                    // native separators, no trailing one
    Dialogs* dialogs = nullptr;               // null: the real Qt dialogs
    std::function<int()> drawHomePageNumber;  // 1 to 100
    std::function<void(const QUrl&)> openUrl; // the desktop's browser or file manager
    std::function<QString()> desktopFolder;   // empty when the platform has none
    std::function<QString()> homeFolder;      // the user's home folder
    QString homePage;                         // empty: none to visit
    // Called on a folder scan's worker thread after each file it finds, with
    // the count so far; tests pause or stop a scan from here.
    std::function<void(qint64)> scanCounted;
    // Called on a run's worker thread as each row's file is begun, with its
    // row, once the bar names it; tests stop or edit a run from here.
    std::function<void(int)> runFileBegun;
};

// The environment of the real program.
Form1Environment DefaultEnvironment();
// What `env` leaves out, filled with what does nothing.
void CompleteEnvironment(Form1Environment& env);

class Form1 : public QWidget, public RunWindow {
    Q_OBJECT
public:
    explicit Form1(Form1Environment environment, QWidget* parent = nullptr);
    ~Form1() override;

    Dialogs& dialogs() { return *dialogs_; }
    const Form1Environment& environment() const { return env_; }
    // Beside-the-program path: program folder, separator, relative path.
    QString besideProgram(const QString& relative) const;

    // The window's mouse pointer: the hourglass is the busy state.
    using WindowPointer = lw::app::WindowPointer;
    void setWindowPointer(WindowPointer pointer) { pointers_.set(pointer); }
    WindowPointer windowPointer() const { return pointers_.current(); }
    bool isBusy() const { return windowPointer() == WindowPointer::Hourglass; }
    // A run or a preview of the whole run is under way.
    bool isRunning() const;
    bool isClosing() const;
    // A folder scan is under way (the window is busy meanwhile).
    bool isScanning() const;
    // The user asked to stop the run.
    bool isStopAsked() const;
    const RunController& controller() const { return *controller_; }
    // The selected mode, recognised by its entry text; none when no entry is
    // selected.
    std::optional<lw::engine::InsertionMode> selectedMode() const;
    // Where results go, as the list's menu chose (stored): beside each
    // listed file, or keeping their sub-folders in the output folder.
    bool besideItsFile() const;
    bool keepSubFolders() const;
    void setBesideItsFile(bool on);
    // How X is matched: "Match Whole Words" and "Match Case", checked in the
    // X box's context menu and remembered in the settings.
    lw::engine::XMatch xMatch() const override;
    QAction* matchWholeWordsAction() const { return matchWords_; }
    QAction* matchCaseAction() const { return matchCase_; }

    void Form_Load();
    // The files and folders named when the program was started, added as a
    // drop adds them; those not found are named in one message.
    // `unusable`: paths whose bytes are no text here, with a readable form.
    void addStartPaths(const QStringList& paths, const QHash<QString, QString>& unusable = {});
    // F1: the program's version, licence and home page.
    void showAbout();
    void Combo1_Click();
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void PushButton1_Click();
    void PushButton2_Click();
    // The file list's context menu: the selected row's changes, from the
    // inputs as they are, one file at a time with the others a Next or a
    // Previous away; and a dry run of the whole list, its details box titled
    // to say that nothing was written.
    void previewChanges();
    void previewWholeRun();
    // The file list's menu choices, kept in the settings store: the lines go
    // in only where they are missing, and the first line goes above a "#!"
    // line, an XML declaration or an encoding line too.
    bool onlyWhereMissing() const;
    void setOnlyWhereMissing(bool on);
    bool aboveEverything() const;
    void setAboveEverything(bool on);
    // The newest run not yet undone, after a question; nothing during a run
    // (the file list's menu, and Ctrl+Z outside the text boxes).
    void undoLastRun();
    // Escape during a run asks whether to stop now, leaving the file being
    // written as it was.
    void Form_KeyDown();
    void PushButton3_Click();
    void PushButton4_Click();
    void PushButton5_Click();
    void PushButton6_Click();
    void PushButton7_Click();
    void PushButton8_Click();

    // The file list's events.
    void ListView1_KeyDown(QKeyEvent* event);
    void ListView1_DblClick();
    void ListView1_ContextMenu(const QPoint& position);
    // The X box's own menu, with the two choices of matching after it.
    void Text2_ContextMenu(const QPoint& position);
    void ListView1_ItemClick();
    void ListView1_MouseDown();
    void ListView1_MouseMove(const QPoint& position);
    void ListView1_MouseUp();
    void ListView1_OLEDragOver(QDragMoveEvent* event);
    void ListView1_OLEDragDrop(QDropEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The output folder box shows the choice of writing beside each file.
    void showOutputChoice();
    // Rows may be added, removed, moved or cleared: nothing is under way.
    bool mayChangeList() const;

    // What a run takes from the window.
    QStringList listedFiles() const override;
    lw::batch::RowInputs rowInputs() const override;
    QString xText() const override;
    lw::batch::OutputPlacement placement() const override;
    lw::engine::EngineOptions engineOptions() const override;
    void showBusy(bool busy) override;
    void showStoppable(bool stoppable) override;

    void LoadSampleFiles();
    // A folder walked for a drop: every file below it, off the window's
    // thread.
    std::function<bool(const QString&, const std::function<void(const QString&)>&)> folderScan();
    void removeCurrentRow();
    QString defaultOutputFolder() const;

    std::unique_ptr<Ui::Form1> ui_;
    Form1Environment env_;
    std::unique_ptr<QtDialogs> ownDialogs_;
    Dialogs* dialogs_;
    std::unique_ptr<lw::report::ScopedReportSink> sink_;
    WindowPointers pointers_{*this};
    std::unique_ptr<RunController> controller_;
    StoredChoices choices_;
    QString startText_; // "Start Inserting" while the button reads "Stop"
    QAction* matchWords_ = nullptr;
    QAction* matchCase_ = nullptr;
    std::unique_ptr<lw::filelist::RowMover> rowMover_;
};

} // namespace lw::app
