#include "engine/Stream.h"

#include "report/ErrorReport.h"

#include <QDir>

#include <cstring>

namespace lw::engine {

using lw::report::Failure;
using lw::report::StepFailure;

void Reader::readHead(qsizetype size) {
    QByteArray head(size, Qt::Uninitialized);
    head.resize(read(0, head.data(), size));
    head_ = std::move(head);
}

qsizetype Reader::read(qint64 offset, char* into, qsizetype max) const {
    if (offset + max <= head_.size()) {
        std::memcpy(into, head_.constData() + offset, size_t(max));
        return max;
    }
    qsizetype got = 0;
    try {
        while (got < max) {
            const qsizetype n = file_.readAt(offset + got, into + got, max - got);
            if (n == 0)
                break;
            got += n;
        }
    } catch (...) {
        throw StepFailure{kReadStep, lw::report::CurrentFailure()};
    }
    if (got < max && offset + got < file_.size())
        throw StepFailure{kReadStep, Failure(lw::report::kErrDeviceIO, file_.path(),
                                             QStringLiteral("The file changed while it was read"))};
    return got;
}

} // namespace lw::engine
