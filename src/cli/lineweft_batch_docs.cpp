// Writes lineweft-batch's manual page and bash completion from its option
// table while the program is built, so that they say what --help says:
//
//   lineweft-batch-docs man TEMPLATE OUTPUT
//   lineweft-batch-docs completion OUTPUT

#include "CommandLineHelp.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace {

bool WriteText(const char* path, const QString& text) {
    QSaveFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "lineweft-batch-docs: %s: %s\n", path, qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "man") == 0) {
        QFile roffTemplate(QString::fromLocal8Bit(argv[2]));
        if (!roffTemplate.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "lineweft-batch-docs: %s: %s\n", argv[2],
                         qPrintable(roffTemplate.errorString()));
            return 1;
        }
        return WriteText(argv[3], lw::cli::ManPage(QString::fromUtf8(roffTemplate.readAll()))) ? 0
                                                                                               : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "completion") == 0)
        return WriteText(argv[2], lw::cli::BashCompletion()) ? 0 : 1;
    std::fprintf(stderr, "usage: lineweft-batch-docs man TEMPLATE OUTPUT\n"
                         "       lineweft-batch-docs completion OUTPUT\n");
    return 2;
}
