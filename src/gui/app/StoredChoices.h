#pragma once

// The window's values kept in the settings store: what the boxes hold, as
// they change, and the file list menu's choices. A store that cannot be
// written is said once, not at every value it refuses.

#include "batch/BatchRun.h"
#include "engine/AddRemove.h"

#include <QString>

namespace lw::app {

class StoredChoices {
public:
    // Outside a command: a failure is reported here, under `location`.
    void store(const char* location, const QString& key, const QString& value);
    // Inside a command: a failure reaches the command's own report (thrown),
    // once.
    void storeInCommand(const QString& key, const QString& value);
    // A failure of the store was already said (at start).
    void failureShown() { failureShown_ = true; }

    // A menu choice: off where it was never made or cannot be read.
    bool choice(const QString& key) const;
    void setChoice(const char* location, const QString& key, bool on);

    // Where results go: beside each listed file, or keeping their
    // sub-folders in the output folder (never both).
    bool besideItsFile() const;
    bool keepSubFolders() const;
    // The lines go in only where they are missing.
    bool onlyWhereMissing() const;
    // The first line goes above a "#!" line, an XML declaration or an
    // encoding line too.
    bool aboveEverything() const;
    // Where a run's results go: those choices.
    lw::batch::OutputPlacement placement() const;
    // The engine's options of a run: those choices.
    lw::engine::EngineOptions engineOptions() const;

private:
    bool failureShown_ = false;
};

} // namespace lw::app
