// "Add All File(s) In Folder" over a folder tree, without the window: one
// walk with CollectFilesInFolderTree, timed. bench/compare.sh runs it side by
// side with `find DIR -type f -iname '*.EXT' | sort`.
//
//   bench_addall FOLDER EXT           prints the number of files and the time
//   bench_addall FOLDER EXT --list    prints the paths instead, one a line
//   bench_addall FOLDER EXT --worker  times the walk as the window runs it: on
//                                     a worker thread, counted and cancellable,
//                                     while this thread waits in its event loop,
//                                     and says how long that loop went unheard

#include "folders/AddAll.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    // The walk lets pending events run between folders, as in the window.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_addall FOLDER EXT [--list|--worker]\n");
        return 2;
    }
    const bool worker = args.size() > 3 && args[3] == QLatin1String("--worker");
    QElapsedTimer timer;
    timer.start();
    QStringList paths;
    qint64 longestGapMs = 0;
    const auto walk = [&](const lw::folders::WalkControl& control) {
        lw::folders::CollectFilesInFolderTree(
            args[1], args[2], [&](const QString& path) { paths << path; }, nullptr, control);
    };
    if (worker) {
        std::atomic<bool> cancel{false};
        std::atomic<qint64> count{0};
        lw::folders::WalkControl control;
        control.cancel = &cancel;
        control.counted = [&](qint64 files) { count.store(files, std::memory_order_relaxed); };
        const std::unique_ptr<QThread> thread(QThread::create([&] { walk(control); }));
        QEventLoop loop;
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        // A window would be drawn by this loop: the longest time between two
        // ticks is how long it would have gone unanswered.
        QTimer tick;
        tick.setInterval(5);
        QElapsedTimer sinceTick;
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longestGapMs = qMax(longestGapMs, sinceTick.restart()); });
        thread->start();
        sinceTick.start();
        tick.start();
        loop.exec();
        thread->wait();
    } else {
        walk({});
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (args.size() > 3 && args[3] == QLatin1String("--list")) {
        for (const QString& path : paths)
            std::printf("%s\n", path.toLocal8Bit().constData());
        return 0;
    }
    std::printf("%lld files in %.3f s (%.0f files/s)", static_cast<long long>(paths.size()),
                seconds, seconds > 0 ? double(paths.size()) / seconds : 0.0);
    if (worker)
        std::printf(" on a worker thread; the event loop waited at most %lld ms",
                    static_cast<long long>(longestGapMs));
    std::printf("\n");
    return 0;
}
