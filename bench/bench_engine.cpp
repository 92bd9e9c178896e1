// Speed and peak memory of the four insertion operations on one large CR LF
// file with the search word in one line of fifty. Each operation runs in a
// child process of its own so that its peak memory is its own.
//
//   bench_engine [MiB] [folder]

#include "engine/AddRemove.h"
#include "output/NewFile.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void Generate(const QString& path, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    for (int line = 0; line < 50; ++line) {
        if (line == 25)
            block += "the quick brown fox finds a NeedLe in the haystack\r\n";
        else
            block += "lorem ipsum dolor sit amet, consectetur adipiscing\r\n";
    }
    qint64 written = 0;
    // Overshoots by up to one block: 64 MiB (67108864 bytes) becomes 25812 blocks, which is
    // 67111200 bytes.
    while (written < bytes) {
        file.write(block);
        written += block.size();
    }
}

// The result goes to a new file named out.txt in the folder.
class FileOutput : public lw::engine::Output {
public:
    FileOutput(const lw::output::OutputFolder& folder, const QString& path, unsigned permissions)
        : file_(folder, path, permissions) {}
    void write(const char* data, qsizetype size) override { file_.write(data, size); }
    void copyFrom(const lw::output::SourceFile& source, qint64 offset, qint64 length) override {
        file_.copyFrom(source, offset, length);
    }
    void restart() override { file_.restart(); }
    // Moves the finished file to out.txt, whatever the engine passes to commit.
    void commit(bool) override { file_.replace(QStringLiteral("out.txt")); }

private:
    lw::output::NewFile file_;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 64;
    QTemporaryDir temp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-XXXXXX")
                                : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    const QString source = temp.filePath(QStringLiteral("source.txt"));
    Generate(source, mib << 20);
    // Measured from the file itself because Generate overshoots the requested size.
    const double size = double(QFile(source).size()) / (1 << 20);
    std::printf("file: %.1f MiB, CR LF, \"needle\" in 1 line of 50\n", size);
    std::printf("%-10s %10s %12s %14s\n", "operation", "seconds", "MiB/s", "peak RSS/size");

    const char* names[] = {"after X", "before X", "first", "last"};
    for (int op = 0; op < 4; ++op) {
        // Removes the previous operation's result so that each child starts without an out.txt.
        QFile::remove(temp.filePath(QStringLiteral("out.txt")));
        // Flushes here so that text still buffered, such as the header, is not inherited by the
        // child and printed a second time by its own flush.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            QElapsedTimer timer;
            timer.start();
            const QString lines = QStringLiteral("inserted line one[newline]inserted line two");
            const lw::output::SourceFile in(source);
            const lw::output::OutputFolder folder(temp.path());
            FileOutput out(folder, temp.filePath(QStringLiteral("out.txt")), in.permissions());
            switch (op) {
            case 0:
                lw::engine::InsertTextAfterEachXInFile(in, out, QStringLiteral("needle"), lines);
                break;
            case 1:
                lw::engine::InsertTextBeforeEachXInFile(in, out, QStringLiteral("needle"), lines);
                break;
            case 2:
                lw::engine::InsertTextAtBeginningInFile(in, out, lines);
                break;
            default:
                lw::engine::InsertTextAtLastInFile(in, out, lines);
            }
            // The timing includes flushFileSystem, so the cost of writing out is counted too.
            folder.flushFileSystem();
            const double seconds = timer.nsecsElapsed() / 1e9;
            // Prints only the first three columns, with no line end; the parent adds the memory
            // column once the child has ended.
            std::printf("%-10s %10.3f %12.1f", names[op], seconds, size / seconds);
            std::fflush(stdout);
            // Uses _exit so that returning from main cannot run QTemporaryDir's destructor in the
            // child and remove the folder the later operations still need.
            _exit(0);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        // ru_maxrss is taken as KiB, so dividing by 1024 gives MiB, then by the file size in MiB.
        // For example, 8192 KiB on a 64 MiB file gives 0.12.
        std::printf(" %14.2f\n", double(usage.ru_maxrss) / 1024.0 / size);
    }
    return 0;
}
