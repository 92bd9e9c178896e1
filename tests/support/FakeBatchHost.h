#pragma once

// A batch host for tests: answers from its fields and records every call.

#include "batch/BatchRun.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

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
    bool hourglass = false;
    // Called at every yield with the number of yields so far.
    std::function<void(int)> onYield;
    bool stop = false;

    QList<lw::batch::RowResult> done;
    void rowDone(const lw::batch::RowResult& result) override { done << result; }
    QList<int> stopped;
    void runStopped(int rows, int total) override { stopped << rows << total; }

    int rowCount() override {
        calls << QStringLiteral("rowCount");
        return int(rows.size());
    }
    QStringList listedFiles() override { return rows; }
    QString rowText(int row) override {
        calls << QStringLiteral("rowText %1").arg(row);
        return rows.value(row - 1);
    }
    std::optional<lw::engine::InsertionMode> mode() override {
        calls << QStringLiteral("mode");
        return currentMode;
    }
    QString linesText() override {
        calls << QStringLiteral("lines");
        return lines;
    }
    QString xText() override {
        calls << QStringLiteral("x");
        return x;
    }
    QString outputFolder() override {
        calls << QStringLiteral("output");
        return output;
    }
    void checkFailed(lw::batch::Check check) override {
        calls << QStringLiteral("message");
        messages << lw::batch::CheckMessage(check);
    }
    void finished() override {
        calls << QStringLiteral("message");
        messages << lw::batch::DoneMessage();
    }
    void yield() override {
        calls << QStringLiteral("yield");
        if (onYield)
            onYield(int(calls.count(QStringLiteral("yield"))));
    }
    void setHourglass(bool on) override {
        calls << (on ? QStringLiteral("hourglass") : QStringLiteral("arrow"));
        hourglass = on;
    }
    void setProgress(double percent) override {
        calls << QStringLiteral("progress");
        progress << percent;
    }
    void setProgressFile(const QString& fileName) override {
        calls << QStringLiteral("caption");
        captions << lw::batch::ProcessingCaption(fileName);
    }
    void setProgressIdle() override {
        calls << QStringLiteral("caption");
        captions << lw::batch::IdleCaption();
    }
    bool stopRequested() override { return stop; }
    // Threads working on files ahead; none: as the machine pays for.
    std::optional<int> ahead;
    std::optional<int> threadsAhead() override { return ahead; }
};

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
        host_ = FakeHost();
    }
    // Native, as the window and lineweft-batch pass them on.
    QString src(const QString& name = QString()) {
        return QDir::toNativeSeparators(dir_->filePath(QStringLiteral("src/") + name));
    }
    QString out(const QString& name = QString()) {
        return QDir::toNativeSeparators(dir_->filePath(QStringLiteral("out/") + name));
    }
    void run(const lw::engine::EngineOptions& options = {}) {
        bool running = false;
        lw::batch::RunBatch(host_, running, options);
        QVERIFY(!running);
        QVERIFY(!host_.hourglass);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    FakeHost host_;
};
