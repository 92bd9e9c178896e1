#include "settings/SettingsPlatform.h"

namespace lw::settings {

// The store is the registry, written key by key: Qt keeps no failed write to
// try again, and a write that fails shows in the status of its own object.
bool StoreTakesWrites(const QString& fileName) {
    Q_UNUSED(fileName);
    return true;
}

} // namespace lw::settings
