#include "report/ErrorReport.h"

#include "BuildInfo.h"

#include <QTextStream>

#include <new>
#include <system_error>

namespace lw::report {

Failure::Failure(int code, QString description)
    : code_(code), description_(std::move(description)), utf8_(description_.toUtf8()) {}

Failure CurrentFailure() {
    try {
        throw;
    } catch (const Failure& failure) {
        return failure;
    } catch (const StepFailure& failure) {
        return failure.failure;
    } catch (const std::bad_alloc&) {
        return Failure(kErrOutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::system_error& error) {
        return Failure(CodeForSystemError(error.code()), QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        return Failure(kErrInternal, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return Failure(kErrInternal, QStringLiteral("Unknown failure"));
    }
}

namespace {

class StandardErrorSink : public ReportSink {
public:
    void showErrorReport(const QString& text) override { print(text); }
    void showTooManyFiles(const QString& text) override { print(text); }

private:
    static void print(const QString& text) {
        QTextStream(stderr) << PlainLineBreaks(text) << Qt::endl;
    }
};

StandardErrorSink g_standardErrorSink;
ReportSink* g_sink = nullptr;

} // namespace

ReportSink& CurrentReportSink() {
    return g_sink ? *g_sink : g_standardErrorSink;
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

QString PlainLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString ErrorReportText(const QString& description, const QString& location, int step) {
    return description + QLatin1String("\r\n") + location + QLatin1String("at line ") +
           QString::number(step) + QLatin1String("\r\r") +
           QLatin1String("Please email screenshot of this message to ") + SupportEmail();
}

QString TooManyFilesText() {
    return QStringLiteral("You've selected too many files to add.\r\rPlease try adding via the "
                          "\"Add All\" button.");
}

void Guard::report(const Failure& failure) {
    ++reports_;
    lastReportStep_ = step_;
    if (kind_ == GuardKind::AddFiles && failure.code() == kErrBufferTooSmall) {
        ended_ = true;
        lastReport_ = TooManyFilesText();
        CurrentReportSink().showTooManyFiles(lastReport_);
        return;
    }
    lastReport_ = ErrorReportText(failure.description(), location_, step_);
    CurrentReportSink().showErrorReport(lastReport_);
}

} // namespace lw::report
