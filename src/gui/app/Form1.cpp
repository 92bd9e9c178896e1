/*
 * Builds the main window from the generated form, wires each control to a handler, and hands runs,
 * scans, previews, undo and stopping to a RunController, which reads the window back through its
 * accessors (listedFiles, rowInputs, xText, placement). Form_Load then fills the list header, the
 * mode box and the text boxes from stored settings, each part as its own numbered step under a
 * report guard. Changes to the boxes, the mode and the menu choices are stored through choices_ as
 * they happen. The list view's viewport and key events pass through eventFilter, which drives row
 * moves, removal and file drops, all gated by mayChangeList.
 */
#include "app/Form1.h"
#include "report/Locations.h"

#include "app/CaptionProgressBar.h"
#include "app/DroppedPaths.h"
#include "app/ExactTextEdit.h"
#include "app/FolderDrop.h"
#include "app/WindowKeys.h"
#include "app/WindowLook.h"
// The generated form names its promoted widgets without their namespace.
using lw::app::CaptionProgressBar;
using lw::app::ExactTextEdit;
#include "ui_Form1.h"

#include "BuildInfo.h"
#include "app/AllFilesFilter.h"
#include "app/Browse.h"
#include "app/ListMenu.h"
#include "app/ModeEntries.h"
#include "app/StoredChoices.h"
#include "filelist/FileList.h"
#include "filelist/RowMover.h"
#include "folders/UnusableNames.h"
#include "paths/Paths.h"
#include "samples/Samples.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QShortcut>

#include <memory>
#include <utility>

// The resources' initialiser is declared in the global namespace, so it is
// called from there.
static void InitResources() {
    Q_INIT_RESOURCE(lineweft);
}

namespace lw::app {

namespace {

// The list column is 7000 twips at 15 twips per pixel.
constexpr int kColumnWidth = 467;

} // namespace

Form1::Form1(Form1Environment environment, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Form1>()), env_(std::move(environment)) {
    ::InitResources();
    ui_->setupUi(this);
    // With no dialogs in the environment, the window owns a QtDialogs of its own. From here on,
    // env_.dialogs and dialogs_ both point at whichever is in use.
    if (!env_.dialogs) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        env_.dialogs = ownDialogs_.get();
    }
    dialogs_ = env_.dialogs;
    rowMover_ = std::make_unique<lw::filelist::RowMover>(*ui_->ListView1);
    sink_ = std::make_unique<lw::report::ScopedReportSink>(dialogs_);
    // The controller is built after the dialogs, the row mover and the sink, and it is given the
    // window twice. The destructor resets it first.
    controller_ = std::make_unique<RunController>(*this, *this, *ui_->ProgressBar1, *dialogs_,
                                                  RunHooks{env_.scanCounted, env_.runFileBegun});
    CompleteEnvironment(env_);

    // The layout sizes the window from its texts and the screen; main()
    // places it.
    SetUpFonts(*this);
    // Ctrl+Enter starts a run; during one it is not a second way to stop.
    // Ctrl+Z outside the text boxes, which keep it for their own undo.
    SetUpKeys(
        *this, [this] { controller_->start(); }, [this] { undoLastRun(); },
        {ui_->Text1, ui_->Text2, ui_->Text3});
    // The folder is kept with a trailing separator. With Separator() as '/', /data/out becomes
    // /data/out/, and /data/out/ stays as it is.
    new FolderDrop(ui_->Text3, [this](const QString& folder) {
        ui_->Text3->setText(
            folder.endsWith(lw::paths::Separator()) ? folder : folder + lw::paths::Separator());
    });
    lw::filelist::KeepColumnAcrossView(ui_->ListView1);
    ui_->ProgressBar1->setTextVisible(true);
    ui_->ListView1->header()->setStretchLastSection(false);
    lw::filelist::ShowRowsAsPaths(ui_->ListView1);
    // The list has no columns until Form_Load gives it its one header column.
    ui_->ListView1->setColumnCount(0);

    // The pointer follows the mouse over the window and its controls.
    setMouseTracking(true);
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QGroupBox*>(w) || w == ui_->Text3)
            pointers_.follow(w);
    pointers_.follow(ui_->Text1->viewport());
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->Text2->viewport()), static_cast<QWidget*>(ui_->Combo1),
          static_cast<QWidget*>(ui_->ProgressBar1)})
        pointers_.follow(w, true);
    ui_->ListView1->viewport()->setMouseTracking(true);
    // The viewport gets the mouse and drop events, and the list itself gets the key presses. Both
    // go through eventFilter below.
    ui_->ListView1->viewport()->installEventFilter(this);
    ui_->ListView1->installEventFilter(this);
    // Qt's own item drag is off, so rows move only through rowMover_. Drops from outside are still
    // taken.
    ui_->ListView1->setDragEnabled(false);
    ui_->ListView1->setAcceptDrops(true);
    connect(ui_->ListView1, &QTreeWidget::itemPressed, this, &Form1::ListView1_ItemClick);
    ui_->ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->ListView1, &QWidget::customContextMenuRequested, this,
            &Form1::ListView1_ContextMenu);
    // How X is matched: two choices in the X box's own menu, kept as they are
    // checked. The run takes them with X, as it begins.
    const auto matchChoice = [this](const char* text, const QString& key) {
        // Each action is owned by the window and is only borrowed by the X box's menu. Its checked
        // state is written at once under the key it was made with.
        auto* action = new QAction(tr(text), this);
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, [this, key](bool on) {
            choices_.store(lw::report::loc::kText2Change, key,
                           on ? QStringLiteral("1") : QStringLiteral("0"));
        });
        return action;
    };
    matchWords_ = matchChoice(QT_TR_NOOP("Match Whole Words"), lw::settings::kKeyMatchWords);
    matchCase_ = matchChoice(QT_TR_NOOP("Match Case"), lw::settings::kKeyMatchCase);
    ui_->Text2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->Text2, &QWidget::customContextMenuRequested, this, &Form1::Text2_ContextMenu);

    connect(ui_->Combo1, &QComboBox::currentIndexChanged, this, &Form1::Combo1_Click);
    connect(ui_->Text1, &QPlainTextEdit::textChanged, this, &Form1::Text1_Change);
    connect(ui_->Text2, &QPlainTextEdit::textChanged, this, &Form1::Text2_Change);
    connect(ui_->Text3, &QLineEdit::textChanged, this, &Form1::Text3_Change);
    connect(ui_->PushButton1, &QPushButton::clicked, this, &Form1::PushButton1_Click);
    connect(ui_->PushButton2, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(ui_->PushButton3, &QPushButton::clicked, this, &Form1::PushButton3_Click);
    connect(ui_->PushButton4, &QPushButton::clicked, this, &Form1::PushButton4_Click);
    connect(ui_->PushButton5, &QPushButton::clicked, this, &Form1::PushButton5_Click);
    connect(ui_->PushButton6, &QPushButton::clicked, this, &Form1::PushButton6_Click);
    connect(ui_->PushButton7, &QPushButton::clicked, this, &Form1::PushButton7_Click);
    connect(ui_->PushButton8, &QPushButton::clicked, this, &Form1::PushButton8_Click);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &Form1::showAbout);
}

void Form1::showAbout() {
    // Version and licence come from build macros. The home page goes to the dialog next to the
    // text.
    dialogs_->about(tr("Lineweft %1\n\n"
                       "Inserts lines of text into many text files at once.\n\n"
                       "Copyright (c) 2026 The Lineweft developers\n"
                       "Released under the %2 License.")
                        .arg(QStringLiteral(LINEWEFT_VERSION), QStringLiteral(LINEWEFT_LICENSE)),
                    env_.homePage);
}

void Form1::addStartPaths(const QStringList& paths, const QHash<QString, QString>& unusableNames) {
    const lw::folders::UnusableNames unusable;
    // Everything is gathered before anything is added. This is what lets a cancelled scan leave
    // the list untouched.
    const GatheredPaths gathered = GatherStartPaths(paths, unusableNames, folderScan());
    // A cancelled scan adds nothing of what was given.
    if (!gathered.cancelled)
        for (const QString& row : gathered.rows)
            lw::filelist::AddRow(ui_->ListView1, row);
    // The missing paths follow a blank line under the heading, one per line, split by carriage
    // returns.
    if (!gathered.missing.isEmpty())
        dialogs_->message(tr("Not found, so not added:") + QLatin1String("\r\r") +
                          gathered.missing.join(QLatin1String("\r")));
    // Each unusable name, whether from the gathering or from the UnusableNames made before it,
    // becomes a thrown UnusableNameFailure inside guard.run.
    lw::report::Guard guard(lw::report::loc::kFormLoad);
    for (const QString& path : gathered.unusable + unusable.paths())
        guard.run([&] { throw lw::folders::UnusableNameFailure(path); });
}

FolderScan Form1::folderScan() {
    // Hands the gather helpers a scanner that takes every file ('*'), uses no guard, and gives
    // each found path to add. Whatever the controller's scan returns is passed back unchanged.
    return [this](const QString& folder, const std::function<void(const QString&)>& add) {
        return controller_->scan(folder, QStringLiteral("*"), nullptr, add);
    };
}

// The controller is destroyed before the other members, while the ui, the row mover and the sink
// it was built with still exist.
Form1::~Form1() {
    controller_.reset();
}

// Joins a '/'-written relative path to the program folder, turning each '/' into the platform
// separator. A separator is added between the two only when the folder lacks one. With '\' as
// separator, folder C:\P and x/o.cjs give C:\P\x\o.cjs.
QString Form1::besideProgram(const QString& relative) const {
    QString path = env_.programFolder;
    if (!path.endsWith(lw::paths::Separator()))
        path += lw::paths::Separator();
    return path + QString(relative).replace(QLatin1Char('/'), lw::paths::Separator());
}

void Form1::Form_Load() {
    // Each step below runs under this guard with its own step number.
    lw::report::Guard guard(lw::report::loc::kFormLoad);

    // Skin: there is no skinning engine, only its colour change.
    guard.step(102, [&] {
        // Without it, the desktop's own colours.
        if (QFileInfo(besideProgram(QStringLiteral("x/o.cjs"))).isFile())
            PaintBackground(*this, palette().color(QPalette::Button));
    });

    guard.step(104, [&] {
        setWindowTitle(QStringLiteral("Lineweft"));
        setWindowIcon(QIcon(QStringLiteral(":/lineweft/lineweft.png")));
        // Only dialogs owned by the window take the shortened title. Dialogs brought in by the
        // environment keep their own.
        if (ownDialogs_)
            ownDialogs_->setTitle(ShortenTitle(QStringLiteral("Lineweft")));
    });

    // Whether the file exists is checked in a step of its own. No load is tried when it is absent,
    // and a failed check and a failed load carry different step numbers.
    bool hasHand = false;
    guard.step(
        106, [&] { hasHand = lw::paths::PathExists(besideProgram(QStringLiteral("HAND-M.CUR"))); });
    if (hasHand) {
        guard.step(108, [&] {
            const QPixmap hand(besideProgram(QStringLiteral("HAND-M.CUR")));
            // A file that does not load as a pixmap leaves the pointer as it was. The hot spot is
            // the image's top-left corner.
            if (!hand.isNull())
                pointers_.setCustom(QCursor(hand, 0, 0));
        });
    }

    // The home page opens only on one particular draw from the environment, and only when one is
    // set.
    guard.step(110, [&] {
        // A build without a home page has nothing to visit.
        if (env_.drawHomePageNumber() == 7 && !env_.homePage.isEmpty())
            env_.openUrl(QUrl(env_.homePage));
    });

    // A record that failed just now (a store that cannot be written) would
    // fail the same way again: its failure is said once.
    if (!lw::samples::RecordSamplesAtStart(env_.programFolder, guard))
        choices_.failureShown();

    guard.step(128, [&] {
        ui_->ListView1->setColumnCount(1);
        ui_->ListView1->setHeaderLabels({tr("File(s)")});
    });
    guard.step(130, [&] { ui_->ListView1->setColumnWidth(0, kColumnWidth); });

    // Filling the list selects nothing yet.
    int step = 132;
    // Each mode is added in a step of its own, numbered 132, 134, 136 and on by twos, one step for
    // each entry in kModeEntryModes.
    for (const lw::engine::InsertionMode mode : lw::app::kModeEntryModes) {
        guard.step(step, [&] {
            // The blocker keeps an add from running Combo1_Click and storing a selection. The
            // index goes back to -1 after each add, because adding to an empty box selects the new
            // item.
            const QSignalBlocker blocker(ui_->Combo1);
            ui_->Combo1->addItem(lw::app::ModeEntryText(mode));
            ui_->Combo1->setCurrentIndex(-1);
        });
        step += 2;
    }

    guard.step(140, [&] {
        const QString stored =
            lw::settings::ReadSetting(lw::settings::kKeyCombo1, QStringLiteral("0"));
        bool ok = false;
        const int position = stored.trimmed().toInt(&ok);
        // The stored index must be a whole number from -1 (no selection) to the last entry. With
        // four entries, '3' is taken, while '4' or 'abc' fails the step as an invalid property
        // value.
        if (!ok || position < -1 || position >= ui_->Combo1->count())
            throw lw::report::Failure(lw::report::kErrInvalidProperty,
                                      tr("Invalid property value"));
        // This is not blocked, so if the index changes, currentIndexChanged already runs
        // Combo1_Click here.
        ui_->Combo1->setCurrentIndex(position);
    });
    guard.step(142, [&] {
        ui_->Text1->setExactText(
            lw::settings::ReadSetting(lw::settings::kKeyTextbox, QStringLiteral("Zarvel")));
    });
    guard.step(144, [&] {
        ui_->Text2->setExactText(lw::settings::ReadSetting(lw::settings::kKeyText2, QString()));
    });
    guard.step(144, [&] {
        for (const auto& [action, key] : {std::pair{matchWords_, lw::settings::kKeyMatchWords},
                                          std::pair{matchCase_, lw::settings::kKeyMatchCase}}) {
            // Blocked so that restoring the check does not store it again through toggled. Only a
            // stored '1', surrounding whitespace ignored, checks the action.
            const QSignalBlocker blocker(action);
            action->setChecked(lw::settings::ReadSetting(key, QStringLiteral("0")).trimmed() ==
                               QLatin1String("1"));
        }
    });
    guard.step(146, [&] {
        // With no stored folder, the desktop or home folder is used. Setting the text runs
        // Text3_Change, which stores it.
        ui_->Text3->setText(
            lw::settings::ReadSetting(lw::settings::kKeyOutputFolder, defaultOutputFolder()));
    });
    // Runs Combo1_Click again, so Text2's visibility matches the restored mode even when a stored
    // -1 changed nothing.
    guard.step(148, [&] { Combo1_Click(); });
    // This comes last, so that a beside-its-file choice replaces the folder just put into Text3
    // with its notice.
    showOutputChoice();
}

QString Form1::defaultOutputFolder() const {
    // Many Linux set-ups have no desktop folder; a first run there writes into
    // the home folder rather than into a folder that is not there.
    QString folder = env_.desktopFolder();
    // An empty or missing desktop folder falls back to the home folder. A non-empty result ends in
    // one separator: /home/a becomes /home/a/.
    if (folder.isEmpty() || !lw::paths::IsExistingFolder(folder))
        folder = env_.homeFolder();
    if (folder.isEmpty() || folder.endsWith(lw::paths::Separator()))
        return folder;
    return folder + lw::paths::Separator();
}

std::optional<lw::engine::InsertionMode> Form1::selectedMode() const {
    // Index -1, as Form_Load leaves it or a stored -1 sets it, means no mode. Otherwise the mode
    // is found from the entry's text, not its position.
    if (ui_->Combo1->currentIndex() < 0)
        return std::nullopt;
    return lw::app::ModeForEntryText(ui_->Combo1->currentText());
}

lw::engine::XMatch Form1::xMatch() const {
    return {matchWords_->isChecked(), matchCase_->isChecked()};
}

void Form1::Text2_ContextMenu(const QPoint& position) {
    // A new standard menu is made each time and deleted when exec returns. The two match actions
    // are only added to it, and they stay owned by the window.
    const std::unique_ptr<QMenu> menu(ui_->Text2->createStandardContextMenu(position));
    menu->addSeparator();
    menu->addAction(matchWords_);
    menu->addAction(matchCase_);
    menu->exec(ui_->Text2->viewport()->mapToGlobal(position));
}

void Form1::Combo1_Click() {
    // A run under way takes the mode, the lines and the output folder afresh
    // from its next file on.
    controller_->inputsChanged();
    choices_.store(lw::report::loc::kCombo1Click, lw::settings::kKeyCombo1,
                   QString::number(ui_->Combo1->currentIndex()));
    // Only the box hides; its frame, its "?" and its text stay.
    const std::optional<lw::engine::InsertionMode> mode = selectedMode();
    // Text2 shows only when a mode is selected and that mode uses X. With no mode it is hidden.
    ui_->Text2->setVisible(mode && lw::engine::ModeUsesX(*mode));
}

void Form1::Text1_Change() {
    controller_->inputsChanged();
    choices_.store(lw::report::loc::kText1Change, lw::settings::kKeyTextbox,
                   ui_->Text1->exactText());
}

void Form1::Text2_Change() {
    // Unlike Text1 and Text3, no inputsChanged call is made here.
    choices_.store(lw::report::loc::kText2Change, lw::settings::kKeyText2, ui_->Text2->exactText());
}

void Form1::Text3_Change() {
    controller_->inputsChanged();
    choices_.store(lw::report::loc::kText3Change, lw::settings::kKeyOutputFolder,
                   ui_->Text3->text());
}

void Form1::PushButton6_Click() {
    lw::report::Guard guard(lw::report::loc::kPushButton6);
    guard.step(100, [&] {
        dialogs_->message(
            tr("Software will insert a new line if you type [newline] into this text box"));
    });
}

void Form1::PushButton8_Click() {
    lw::report::Guard guard(lw::report::loc::kPushButton8);
    guard.step(100, [&] {
        dialogs_->message(
            tr("Software will search for a new line if you type [newline] into this text box."));
    });
}

void Form1::PushButton2_Click() {
    // During a run the button reads "Stop", and stops as Escape does.
    if (controller_->stoppable())
        controller_->askToStop();
    else
        controller_->start();
}

void Form1::ListView1_ContextMenu(const QPoint& position) {
    // The menu takes the button's release: no row move may follow it.
    ListView1_MouseUp();
    ListMenuState state;
    const bool preview = controller_->allows(RunController::Action::Preview);
    // SelectedIndex gives 0 when there is no current row. So previewing changes needs a selected
    // row, while previewing the whole run needs only the controller's leave.
    state.previewChanges = preview && lw::filelist::SelectedIndex(ui_->ListView1) > 0;
    state.previewWholeRun = preview;
    state.undo = controller_->allows(RunController::Action::Undo);
    if (state.undo)
        state.lastRun = lw::journal::LastRunToUndo();
    // Choices may change only while the controller is Idle, not while running, previewing or
    // scanning.
    state.choicesMayChange = controller_->state() == RunController::State::Idle;
    state.besideItsFile = besideItsFile();
    state.keepSubFolders = keepSubFolders();
    state.onlyWhereMissing = onlyWhereMissing();
    state.aboveEverything = aboveEverything();
    using Choice = ListMenuAnswer::Choice;
    const ListMenuAnswer answer =
        ExecListMenu(this, ui_->ListView1->viewport()->mapToGlobal(position), state);
    switch (answer.choice) {
    case Choice::None:
        break;
    case Choice::PreviewChanges:
        previewChanges();
        break;
    case Choice::PreviewWholeRun:
        previewWholeRun();
        break;
    case Choice::Undo:
        undoLastRun();
        break;
    case Choice::BesideItsFile:
        setBesideItsFile(answer.checked);
        break;
    case Choice::KeepSubFolders:
        // Keep-sub-folders is stored directly. Unlike BesideItsFile, the output box is not redrawn
        // for it.
        choices_.setChoice(lw::report::loc::kText3Change, lw::settings::kKeyKeepSubFolders,
                           answer.checked);
        break;
    case Choice::OnlyWhereMissing:
        setOnlyWhereMissing(answer.checked);
        break;
    case Choice::AboveEverything:
        setAboveEverything(answer.checked);
        break;
    }
}

bool Form1::besideItsFile() const {
    return choices_.besideItsFile();
}

bool Form1::keepSubFolders() const {
    return choices_.keepSubFolders();
}

void Form1::setBesideItsFile(bool on) {
    choices_.setChoice(lw::report::loc::kText3Change, lw::settings::kKeyBesideItsFile, on);
    showOutputChoice();
}

void Form1::showOutputChoice() {
    // The folder stays stored beneath: the box shows the choice instead,
    // and takes no folder while it does.
    const bool beside = besideItsFile();
    QLineEdit* box = ui_->Text3;
    // Blocking keeps Text3_Change from storing the notice text as the output folder.
    const QSignalBlocker quiet(box);
    if (beside) {
        box->setText(tr("Each result beside its file"));
    } else if (box->isReadOnly()) {
        QString folder;
        try {
            folder = lw::settings::ReadSetting(lw::settings::kKeyOutputFolder, QString());
        } catch (const lw::report::Failure&) {
            // A store that cannot be read was said at start: the box is
            // left empty.
        }
        box->setText(folder);
    }
    // Read-only also makes FolderDrop refuse dropped folders, and the browse button is disabled
    // along with it.
    box->setReadOnly(beside);
    ui_->PushButton7->setEnabled(!beside);
}

bool Form1::onlyWhereMissing() const {
    return choices_.onlyWhereMissing();
}

void Form1::setOnlyWhereMissing(bool on) {
    choices_.setChoice(lw::report::loc::kListView1Menu, lw::settings::kKeyOnlyWhereMissing, on);
}

bool Form1::aboveEverything() const {
    return choices_.aboveEverything();
}

void Form1::setAboveEverything(bool on) {
    choices_.setChoice(lw::report::loc::kListView1Menu, lw::settings::kKeyAboveEverything, on);
}

lw::engine::EngineOptions Form1::engineOptions() const {
    return choices_.engineOptions();
}

void Form1::undoLastRun() {
    controller_->undoLastRun();
}

void Form1::previewChanges() {
    // The current row, with 0 meaning none, and the row count both go to the controller.
    controller_->previewChanges(lw::filelist::SelectedIndex(ui_->ListView1),
                                lw::filelist::RowCount(ui_->ListView1));
}

void Form1::previewWholeRun() {
    controller_->previewWholeRun();
}

void Form1::Form_KeyDown() {
    // Escape during a run asks whether to stop now; the file being written
    // is dropped before it takes its name.
    controller_->askToStop();
}

void Form1::PushButton1_Click() {
    // The list takes nothing new while a run or a scan is under way.
    if (!mayChangeList())
        return;
    lw::report::Guard guard(lw::report::loc::kPushButton1, lw::report::GuardKind::AddFiles);
    const QStringList chosen = AskFilesToAdd(*dialogs_, choices_, guard);
    if (chosen.isEmpty())
        return;
    // A single file is added as given. With several, each has its backslashes normalised first, in
    // a pair of steps of its own.
    if (chosen.size() == 1) {
        guard.step(122, [&] { lw::filelist::AddRow(ui_->ListView1, chosen.front()); });
        return;
    }
    for (const QString& path : chosen) {
        QString cleaned;
        guard.step(138, [&] { cleaned = lw::paths::NormalizeBackslashes(path); });
        guard.step(140, [&] { lw::filelist::AddRow(ui_->ListView1, cleaned); });
    }
}

void Form1::PushButton3_Click() {
    if (!mayChangeList())
        return;
    lw::report::Guard guard(lw::report::loc::kPushButton3);
    const std::optional<FolderToScan> chosen = AskFolderToScan(*dialogs_, choices_, guard);
    if (!chosen)
        return;
    // The hourglass shows during the scan, which adds each found path straight to the list. The
    // default pointer comes back in a later step.
    guard.step(112, [&] { setWindowPointer(WindowPointer::Hourglass); });
    const lw::folders::UnusableNames unusable;
    // Unlike folderScan, this scan gets the guard and the chosen extension.
    controller_->scan(chosen->folder, chosen->extension, &guard,
                      [&](const QString& path) { lw::filelist::AddRow(ui_->ListView1, path); });
    // A name that cannot be listed is said, not left out silently.
    for (const QString& path : unusable.paths())
        guard.step(132, [&] { throw lw::folders::UnusableNameFailure(path); });
    guard.step(136, [&] { setWindowPointer(WindowPointer::Default); });
}

void Form1::PushButton4_Click() {
    lw::report::Guard guard(lw::report::loc::kPushButton4);
    guard.step(100, [&] {
        // The check sits inside the step, so Clear does nothing during a run or a scan.
        if (mayChangeList())
            lw::filelist::ClearRows(ui_->ListView1);
    });
}

void Form1::PushButton5_Click() {
    if (!mayChangeList())
        return;
    lw::report::Guard guard(lw::report::loc::kPushButton5);
    guard.step(100, [&] { LoadSampleFiles(); });
}

void Form1::LoadSampleFiles() {
    for (const QString& piece : lw::samples::SnapshotPaths()) {
        // A sample is added only if it exists and is not listed yet, so pressing twice adds no
        // duplicates.
        if (lw::paths::PathExists(piece) && !lw::filelist::ListHasEntry(ui_->ListView1, piece))
            lw::filelist::AddRow(ui_->ListView1, piece);
    }
    // The question is asked even when every sample was already listed or none exists.
    if (dialogs_->askYesNo(tr(
            "Would you like this software to open the folder where these sample files are stored "
            "(so that you can view them before working with them)?")))
        env_.openUrl(QUrl::fromLocalFile(lw::samples::SamplesFolder(env_.programFolder)));
}

void Form1::PushButton7_Click() {
    lw::report::Guard guard(lw::report::loc::kPushButton7);
    // The folder in the box, else the one chosen last.
    const QString inBox = ui_->Text3->isReadOnly() ? QString() : ui_->Text3->text();
    // An empty answer leaves the box unchanged. A chosen folder goes into the box and is stored
    // through Text3_Change.
    if (const QString chosen = ChooseOutputFolder(*dialogs_, choices_, guard, inBox);
        !chosen.isEmpty())
        guard.step(106, [&] { ui_->Text3->setText(chosen); });
}

void Form1::removeCurrentRow() {
    // Both the Delete key and a double-click end here.
    if (!mayChangeList() || lw::filelist::RowCount(ui_->ListView1) <= 0)
        return;
    // Rows without a current one: nothing to remove.
    if (const int current = lw::filelist::SelectedIndex(ui_->ListView1))
        lw::filelist::RemoveRow(ui_->ListView1, current);
}

void Form1::ListView1_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete)
        removeCurrentRow();
}

void Form1::ListView1_DblClick() {
    removeCurrentRow();
}

void Form1::ListView1_ItemClick() {
    // The pressed item is picked for moving, with drag.ico beside the program as its image. A
    // missing file gives a null pixmap.
    rowMover_->pick(QPixmap(besideProgram(QStringLiteral("drag.ico"))));
}

void Form1::ListView1_MouseDown() {
    rowMover_->press();
}

void Form1::ListView1_MouseUp() {
    rowMover_->release();
}

void Form1::ListView1_MouseMove(const QPoint& position) {
    // When isBusy is false, the pointer goes back to the default on every move. The row follows
    // only while the list may change.
    if (!isBusy())
        setWindowPointer(WindowPointer::Default);
    if (mayChangeList())
        rowMover_->moveTo(position);
}

namespace {

// One local URL among several is enough here, unlike FolderDrop, which wants exactly one.
bool CarriesLocalFiles(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

} // namespace

void Form1::ListView1_OLEDragOver(QDragMoveEvent* event) {
    if (mayChangeList() && CarriesLocalFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Form1::ListView1_OLEDragDrop(QDropEvent* event) {
    if (!mayChangeList() || !CarriesLocalFiles(event->mimeData()))
        return;
    lw::report::Guard guard(lw::report::loc::kListView1DragDrop);
    const lw::folders::UnusableNames unusable;
    // Read once, before any scan lets other events in.
    const GatheredPaths gathered = GatherDroppedUrls(event->mimeData()->urls(), folderScan());
    // The drop counts as taken even when the scan is then cancelled.
    event->acceptProposedAction();
    // A cancelled scan adds nothing of the drop.
    if (gathered.cancelled)
        return;
    for (const QString& row : gathered.rows)
        lw::filelist::AddRow(ui_->ListView1, row);
    for (const QString& path : gathered.unusable + unusable.paths())
        guard.run([&] { throw lw::folders::UnusableNameFailure(path); });
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the event, so the list never handles it itself.
    if (watched == ui_->ListView1->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            ListView1_MouseDown();
            break;
        case QEvent::MouseMove:
            ListView1_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            // The list's own drag-selection would fight the row move.
            return rowMover_->held();
        case QEvent::MouseButtonRelease:
            ListView1_MouseUp();
            break;
        case QEvent::MouseButtonDblClick:
            // Swallowed, so the double-click only removes the row.
            ListView1_DblClick();
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            ListView1_OLEDragOver(static_cast<QDragMoveEvent*>(event));
            return true;
        case QEvent::Drop:
            ListView1_OLEDragDrop(static_cast<QDropEvent*>(event));
            return true;
        default:
            break;
        }
        // Presses and releases still reach the list after being seen here, so its selection works
        // as usual.
        return QWidget::eventFilter(watched, event);
    }
    if (watched == ui_->ListView1 && event->type() == QEvent::KeyPress)
        ListView1_KeyDown(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    if (!isBusy())
        setWindowPointer(WindowPointer::Default);
    QWidget::mouseMoveEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // A run under way asks first, as Escape does, and shows what it wrote
    // before the window goes.
    if (!controller_->mayClose()) {
        // An ignored close keeps the window open and the run going.
        event->ignore();
        return;
    }
    // Form_Unload: the program ends; a scan in progress stops at once and is
    // joined by the handler that started it before anything goes away.
    controller_->windowClosing();
    event->accept();
    QCoreApplication::quit();
}

bool Form1::mayChangeList() const {
    return controller_->allows(RunController::Action::ChangeList);
}

bool Form1::isRunning() const {
    const RunController::State state = controller_->state();
    // Previewing counts as running, and Scanning does not.
    return state == RunController::State::Running || state == RunController::State::Previewing;
}

bool Form1::isClosing() const {
    return controller_->closing();
}

bool Form1::isScanning() const {
    return controller_->state() == RunController::State::Scanning;
}

bool Form1::isStopAsked() const {
    return controller_->stopAsked();
}

QStringList Form1::listedFiles() const {
    return lw::filelist::RowTexts(ui_->ListView1);
}

lw::batch::RowInputs Form1::rowInputs() const {
    // The mode may be empty. The lines come exactly as typed, and the folder as the box shows it.
    return {selectedMode(), ui_->Text1->exactText(), ui_->Text3->text()};
}

QString Form1::xText() const {
    return ui_->Text2->exactText();
}

lw::batch::OutputPlacement Form1::placement() const {
    return choices_.placement();
}

void Form1::showBusy(bool busy) {
    setWindowPointer(busy ? WindowPointer::Hourglass : WindowPointer::Default);
}

void Form1::showStoppable(bool stoppable) {
    // The button keeps its own text, as the form and the language have it,
    // for the end of the run.
    if (stoppable) {
        // The start text is saved on each switch to Stop and given back once, so a second call
        // with false leaves the button as it is.
        startText_ = ui_->PushButton2->text();
        ui_->PushButton2->setText(tr("Stop"));
    } else if (!startText_.isEmpty()) {
        ui_->PushButton2->setText(startText_);
        startText_.clear();
    }
}

} // namespace lw::app
