#pragma once

// The file list's context menu: the previews, the undo and the choices of
// how a run writes, as the window stands when it opens.

#include "journal/Journal.h"

#include <optional>

class QPoint;
class QWidget;

namespace lw::app {

struct ListMenuState {
    bool previewChanges = false; // a row is selected and nothing is under way
    bool previewWholeRun = false;
    bool undo = false;
    std::optional<lw::journal::RunInfo> lastRun; // what Undo takes back
    bool choicesMayChange = false;
    // The choices as stored.
    bool besideItsFile = false;
    bool keepSubFolders = false;
    bool onlyWhereMissing = false;
    bool aboveEverything = false;
};

struct ListMenuAnswer {
    enum class Choice {
        None,
        PreviewChanges,
        PreviewWholeRun,
        Undo,
        BesideItsFile,
        KeepSubFolders,
        OnlyWhereMissing,
        AboveEverything
    };
    Choice choice = Choice::None;
    bool checked = false; // a choice's new state
};

// Opens the menu at `global` and waits for the user's answer.
ListMenuAnswer ExecListMenu(QWidget* parent, const QPoint& global, const ListMenuState& state);

} // namespace lw::app
