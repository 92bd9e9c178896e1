/*
 * Reads and writes the window's choices in the settings store, with on and off kept as the strings
 * "1" and "0". Writes go through storeInCommand, which rethrows only the first of a series of
 * failures; store wraps it and reports that failure under a Guard of its own. A read that fails
 * counts as off, and the placement and engine options are built from these reads.
 */
#include "app/StoredChoices.h"

#include "report/ErrorReport.h"
#include "settings/Settings.h"

namespace lw::app {

void StoredChoices::store(const char* location, const QString& key, const QString& value) {
    // The handler reports for itself: once, not at every keystroke.
    try {
        storeInCommand(key, value);
    } catch (const lw::report::Failure& failure) {
        lw::report::Guard guard(location);
        guard.report(failure);
    }
}

void StoredChoices::storeInCommand(const QString& key, const QString& value) {
    try {
        lw::settings::WriteSetting(key, value);
        // A write that succeeds rearms the flag, so the next failure after it is shown again.
        failureShown_ = false;
    } catch (const lw::report::Failure&) {
        if (failureShown_)
            return;
        failureShown_ = true;
        throw;
    }
}

bool StoredChoices::choice(const QString& key) const {
    try {
        // Only the exact string "1" is on; a missing key reads as the default "0".
        return lw::settings::ReadSetting(key, QStringLiteral("0")) == QLatin1String("1");
    } catch (const lw::report::Failure&) {
        // A store that cannot be read was said at start; the choice is off.
        return false;
    }
}

void StoredChoices::setChoice(const char* location, const QString& key, bool on) {
    store(location, key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool StoredChoices::besideItsFile() const {
    return choice(lw::settings::kKeyBesideItsFile);
}

bool StoredChoices::keepSubFolders() const {
    // Beside its file wins: with both keys stored as "1", this gives false, so placement() picks
    // InPlace and never KeepTree.
    return !besideItsFile() && choice(lw::settings::kKeyKeepSubFolders);
}

bool StoredChoices::onlyWhereMissing() const {
    return choice(lw::settings::kKeyOnlyWhereMissing);
}

bool StoredChoices::aboveEverything() const {
    return choice(lw::settings::kKeyAboveEverything);
}

lw::batch::OutputPlacement StoredChoices::placement() const {
    using Layout = lw::batch::OutputPlacement::Layout;
    lw::batch::OutputPlacement placement;
    placement.layout = besideItsFile()    ? Layout::InPlace
                       : keepSubFolders() ? Layout::KeepTree
                                          : Layout::Flat;
    return placement;
}

lw::engine::EngineOptions StoredChoices::engineOptions() const {
    lw::engine::EngineOptions options;
    options.once = onlyWhereMissing();
    options.aboveEverything = aboveEverything();
    return options;
}

} // namespace lw::app
