#include "folders/UnusableNames.h"

#include "paths/Paths.h"

namespace lw::folders {

namespace {

thread_local UnusableNames* g_current = nullptr;
thread_local QStringList* g_paths = nullptr;

} // namespace

UnusableNames::UnusableNames() : previous_(g_current) {
    g_current = this;
    g_paths = &paths_;
}

UnusableNames::~UnusableNames() {
    g_current = previous_;
    g_paths = previous_ ? &previous_->paths_ : nullptr;
}

void UnusableNames::Note(const QString& folder, const QByteArray& name) {
    if (!g_paths)
        return;
    QString path = folder;
    const QChar sep = paths::Separator();
    if (!path.isEmpty() && !path.endsWith(sep))
        path += sep;
    path += paths::ReadableName(name);
    if (!g_paths->contains(path))
        g_paths->append(path);
}

report::Failure UnusableNameFailure(const QString& readablePath) {
    return report::Failure(report::kErrPathFileAccess, readablePath,
                           QStringLiteral("The name is not valid UTF-8, so no file can be opened "
                                          "by it here (its odd bytes are shown as \\xNN); it "
                                          "was left out"));
}

} // namespace lw::folders
