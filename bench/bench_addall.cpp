// "Add All File(s) In Folder" over a folder tree, without the window: one
// walk with CollectFilesInFolderTree, timed. bench/compare.sh runs it side by
// side with `find DIR -type f -iname '*.EXT' | sort`.
//
//   bench_addall FOLDER EXT           prints the number of files and the time
//   bench_addall FOLDER EXT --list    prints the paths instead, one a line

#include "folders/AddAll.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The walk lets pending events run between folders, as in the window.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_addall FOLDER EXT [--list]\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    QStringList paths;
    lw::folders::CollectFilesInFolderTree(args[1], args[2],
                                          [&](const QString& path) { paths << path; });
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (args.size() > 3 && args[3] == QLatin1String("--list")) {
        for (const QString& path : paths)
            std::printf("%s\n", path.toLocal8Bit().constData());
        return 0;
    }
    std::printf("%lld files in %.3f s (%.0f files/s)\n", static_cast<long long>(paths.size()),
                seconds, seconds > 0 ? double(paths.size()) / seconds : 0.0);
    return 0;
}
