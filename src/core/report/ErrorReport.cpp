/*
 * Builds failures and their texts, and routes each report to one sink: a thread's sink set by
 * ScopedThreadReportSink comes first, then the process sink set by ScopedReportSink, then standard
 * error. CurrentFailure turns whatever exception is being handled into a Failure, and
 * Guard::report records each failure before showing it through the current sink. Both scoped
 * setters keep the sink they replaced and restore it when destroyed, so they must end in the
 * reverse order of their making.
 */
#include "report/ErrorReport.h"

#include "BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <new>
#include <system_error>

namespace lw::report {

// utf8_ is computed from reason_ here and from description() below, so it must stay declared after
// the fields it reads.
Failure::Failure(int code, QString reason)
    : code_(code), reason_(std::move(reason)), utf8_(reason_.toUtf8()) {}

Failure::Failure(int code, QString path, QString reason)
    : code_(code), path_(std::move(path)), reason_(std::move(reason)),
      utf8_(description().toUtf8()) {}

QString Failure::description() const {
    if (path_.isEmpty())
        return reason_;
    return QDir::toNativeSeparators(path_) + QLatin1String(": ") + reason_;
}

// Call this only while an exception is being handled: the bare throw rethrows it, and with none
// std::terminate is called. Failure and StepFailure are caught before the standard types, and
// bad_alloc and system_error before std::exception, which would otherwise catch them first.
Failure CurrentFailure() {
    try {
        throw;
    } catch (const Failure& failure) {
        return failure;
    } catch (const StepFailure& failure) {
        return failure.failure;
    } catch (const std::bad_alloc&) {
        return Failure(kErrOutOfMemory, QCoreApplication::translate("lw::report", "Out of memory"));
    } catch (const std::system_error& error) {
        return Failure(CodeForSystemError(error.code()), QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        return Failure(kErrInternal, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return Failure(kErrInternal, QCoreApplication::translate("lw::report", "Unknown failure"));
    }
}

namespace {

class StandardErrorSink : public ReportSink {
public:
    void showErrorReport(const Report& report) override { print(ErrorReportText(report)); }
    void showTooManyFiles() override { print(TooManyFilesText()); }

private:
    static void print(const QString& text) {
        QTextStream(stderr) << PlainLineBreaks(text) << Qt::endl;
    }
};

// A null g_sink means no process sink is set; t_threadSink is per thread, so one thread's scope
// does not change where another thread reports.
StandardErrorSink g_standardErrorSink;
ReportSink* g_sink = nullptr;
thread_local ReportSink* t_threadSink = nullptr;

} // namespace

ReportSink& CurrentReportSink() {
    if (t_threadSink)
        return *t_threadSink;
    return g_sink ? *g_sink : g_standardErrorSink;
}

ScopedThreadReportSink::ScopedThreadReportSink(ReportSink* sink) : previous_(t_threadSink) {
    t_threadSink = sink;
}

ScopedThreadReportSink::~ScopedThreadReportSink() {
    t_threadSink = previous_;
}

ScopedReportSink::ScopedReportSink(ReportSink* sink) : previous_(g_sink) {
    g_sink = sink;
}

ScopedReportSink::~ScopedReportSink() {
    g_sink = previous_;
}

QString SupportEmail() {
    return QStringLiteral(LINEWEFT_SUPPORT_EMAIL);
}

// kErrBufferTooSmall reads as "too-many-files", the case that Guard::report handles apart; any
// other unlisted code gives "other".
const char* FailureCodeWord(int code) {
    switch (code) {
    case kErrInvalidArgument:
        return "invalid-argument";
    case kErrOverflow:
        return "overflow";
    case kErrOutOfMemory:
        return "out-of-memory";
    case kErrDivisionByZero:
        return "division-by-zero";
    case kErrInternal:
        return "internal";
    case kErrFileNotFound:
        return "not-found";
    case kErrDeviceIO:
        return "io-error";
    case kErrPermissionDenied:
        return "permission-denied";
    case kErrPathFileAccess:
        return "access-error";
    case kErrPathNotFound:
        return "path-not-found";
    case kErrInvalidProperty:
        return "invalid-value";
    case kErrBufferTooSmall:
        return "too-many-files";
    default:
        return "other";
    }
}

// "\r\n" is replaced first so that a Windows break becomes one space rather than two.
QString OneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The failure's own path wins over `concerning`; with neither, the line is the reason alone.
QString FailureLine(const Failure& failure, const QString& concerning) {
    const QString path = failure.path().isEmpty() ? concerning : failure.path();
    if (path.isEmpty())
        return OneLine(failure.reason());
    return OneLine(QDir::toNativeSeparators(path) + QLatin1String(": ") + failure.reason());
}

QString PlainLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Breaks are written as "\r\n" and "\r\r"; StandardErrorSink passes the text through
// PlainLineBreaks, so "\r\r" prints as a blank line. `location` is joined to the line text with
// nothing between them.
QString ErrorReportText(const QString& description, const QString& location, int step) {
    QString text = description + QLatin1String("\r\n") + location +
                   QCoreApplication::translate("lw::report", "at line %1").arg(step);
    // Only a real address is ever named: a build without one asks for nothing.
    if (const QString email = SupportEmail(); !email.isEmpty())
        text += QLatin1String("\r\r") +
                QCoreApplication::translate("lw::report",
                                            "Please email screenshot of this message to %1")
                    .arg(email);
    return text;
}

QString ErrorReportText(const Report& report) {
    return ErrorReportText(report.failure.description(), report.location, report.step);
}

QString TooManyFilesText() {
    return QCoreApplication::translate("lw::report", "You've selected too many files to add.") +
           QLatin1String("\r\r") +
           QCoreApplication::translate("lw::report",
                                       "Please try adding via the \"Add All\" button.");
}

// Every call is counted and keeps its report; in an AddFiles guard, a kErrBufferTooSmall failure
// ends the guard and shows the too-many-files message in place of the report.
void Guard::report(const Failure& failure) {
    ++reports_;
    lastReport_ = Report{failure, location_, step_};
    if (kind_ == GuardKind::AddFiles && failure.code() == kErrBufferTooSmall) {
        ended_ = true;
        CurrentReportSink().showTooManyFiles();
        return;
    }
    CurrentReportSink().showErrorReport(*lastReport_);
}

} // namespace lw::report
