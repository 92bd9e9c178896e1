#pragma once

// A batch host for tests: answers from its fields and records every call.

#include "batch/BatchRun.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// Answers from its fields and records every call, in order.
class FakeHost : public lw::batch::BatchHost {
public:
    QStringList rows;
    std::optional<lw::engine::InsertionMode> currentMode;
    QString lines, x, output;
    QStringList calls;
    QStringList messages;
    QList<double> progress;
    QStringList captions;
    // Called as the inputs are taken, with the number of times so far: the
    // first is the checks', then one per row begun.
    std::function<void(int)> onInputs;
    // Set from the host's calls to stop the run.
    std::atomic<bool> stop = false;

    QList<lw::batch::RowResult> done;
    // Called as each row is done, with its row.
    std::function<void(int)> onDone;
    void rowDone(const lw::batch::RowResult& result) override {
        calls << QStringLiteral("done");
        done << result;
        if (onDone)
            onDone(result.row);
    }
    QList<int> stopped;
    std::optional<lw::batch::RunEnd> end;
    void ended(const lw::batch::RunEnd& end) override {
        calls << QStringLiteral("message");
        this->end = end;
        if (end.stopped)
            stopped << end.done << end.total;
        else
            messages << lw::batch::DoneMessage();
    }

    QStringList listedFiles() override {
        calls << QStringLiteral("listed");
        return rows;
    }
    lw::batch::RowInputs inputs() override {
        calls << QStringLiteral("inputs");
        if (onInputs)
            onInputs(int(calls.count(QStringLiteral("inputs"))));
        return {currentMode, lines, output};
    }
    QString xText() override {
        calls << QStringLiteral("x");
        return x;
    }
    void checkFailed(lw::batch::Check check) override {
        calls << QStringLiteral("message");
        messages << lw::batch::CheckMessage(check);
    }
    void folderRefused(const lw::report::Failure& why) override {
        calls << QStringLiteral("message");
        messages << why.reason();
    }
    void rowBegun(int row, int rows, const QString& fileName) override {
        calls << QStringLiteral("begun %1").arg(row);
        progress << (row - 1) * 100.0 / rows;
        captions << lw::batch::ProcessingCaption(fileName);
    }
    void fileProgress(int row, int rows, qint64 done, qint64 size) override {
        progress << (row - 1 + double(done) / double(size)) / rows * 100.0;
    }
    void rowsEnded() override {
        calls << QStringLiteral("ended");
        // The bar back at its start, idle.
        progress << 0.0;
        captions << lw::batch::IdleCaption();
    }
    // Threads working on files ahead; none: as the machine pays for.
    std::optional<int> ahead;
};

// A run of `host` as the programs make one, its stop the host's flag.
inline void RunFake(FakeHost& host, lw::engine::EngineOptions options = {},
                    lw::output::RunKeeper* keeper = nullptr) {
    lw::batch::RunSetup setup;
    setup.threadsAhead = host.ahead;
    setup.keeper = keeper;
    setup.engine = std::move(options);
    if (!setup.engine.cancel)
        setup.engine.cancel = &host.stop;
    lw::batch::RunBatch(host, setup);
}

inline bool IsPlainFile(const QString& path) {
    return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
}

// Nothing but the names a test expects: no temporary file is ever left.
inline QStringList EntriesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A fresh folder with src/ and out/ and a fresh host for every test of a
// batch run.
class BatchTestBase : public QObject {
protected:
    void startAfresh() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir().mkpath(src());
        QDir().mkpath(out());
        // The stop flag keeps the host from being assigned afresh.
        std::destroy_at(&host_);
        std::construct_at(&host_);
    }
    // Native, as the window and lineweft-batch pass them on.
    QString src(const QString& name = QString()) {
        return QDir::toNativeSeparators(dir_->filePath(QStringLiteral("src/") + name));
    }
    QString out(const QString& name = QString()) {
        return QDir::toNativeSeparators(dir_->filePath(QStringLiteral("out/") + name));
    }
    void run(lw::engine::EngineOptions options = {}) { RunFake(host_, std::move(options)); }

    std::unique_ptr<QTemporaryDir> dir_;
    FakeHost host_;
};
