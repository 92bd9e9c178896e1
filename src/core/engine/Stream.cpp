#include "engine/Stream.h"

#include "report/ErrorReport.h"

#include <QCoreApplication>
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
    if (pace_)
        pace_->check();
    if (offset + max <= head_.size()) {
        std::memcpy(into, head_.constData() + offset, size_t(max));
        if (pace_)
            pace_->reached(offset + max);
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
        throw StepFailure{
            kReadStep, Failure(lw::report::kErrDeviceIO, file_.path(),
                               QCoreApplication::translate("lw::engine",
                                                           "The file changed while it was read"))};
    if (pace_)
        pace_->reached(offset + got);
    return got;
}

void CopyPaced(Output& out, const lw::output::SourceFile& source, qint64 offset, qint64 length,
               Pace* pace) {
    const qsizetype piece = pace ? pace->piece() : 0;
    if (piece <= 0) {
        out.copyFrom(source, offset, length);
        return;
    }
    for (qint64 done = 0; done < length;) {
        pace->check();
        const qint64 n = qMin<qint64>(piece, length - done);
        out.copyFrom(source, offset + done, n);
        done += n;
        pace->reached(offset + done);
    }
}

} // namespace lw::engine
