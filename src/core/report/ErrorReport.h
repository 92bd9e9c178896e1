#pragma once

// The uniform error report: a guarded routine runs as numbered steps, and a
// failure in a step is shown once, naming the routine and the step, after
// which the routine goes on with its next step.

#include "report/Failures.h"

#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace lw::report {

// What went wrong: a code, the path it concerns (empty when none) and the
// reason, in the system's own words where the system gave them.
class Failure : public std::exception {
public:
    Failure(int code, QString reason);
    Failure(int code, QString path, QString reason);
    int code() const { return code_; }
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }
    // "path: reason" with the path in the platform's spelling, or the reason.
    QString description() const;
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    int code_;
    QString path_;
    QString reason_;
    QByteArray utf8_;
};

// A failure that belongs to another step of the routine than the one that
// is running: a read failure met while the result is written is the reading
// step's.
struct StepFailure {
    int step;
    Failure failure;
};

// Thrown where a run was asked to stop: no failure, and nothing is shown. A
// guarded routine that meets it ends there (Guard::stopped()).
struct Stopped {};

// Turns whatever was thrown into a Failure (code and description). Call only
// from inside a catch block.
Failure CurrentFailure();

// A failure as a guarded routine reports it: the failure, the routine's
// location string and the step that failed. Its text is made only where it
// is shown (ErrorReportText).
struct Report {
    Failure failure;
    QString location;
    int step = 0;
};

// Where reports go: the window shows message boxes, the command line prints,
// the tests record.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // The uniform report: OK only, warning icon, caption "Application Error".
    virtual void showErrorReport(const Report& report) = 0;
    // The too-many-files box of "Add File(s)" (TooManyFilesText): OK only, no
    // icon, application title.
    virtual void showTooManyFiles() = 0;
};

// The sink in force; when none was installed, reports go to standard error.
ReportSink& CurrentReportSink();

// Installs a sink for its lifetime and puts the previous one back afterwards.
class ScopedReportSink {
public:
    explicit ScopedReportSink(ReportSink* sink);
    ~ScopedReportSink();
    ScopedReportSink(const ScopedReportSink&) = delete;
    ScopedReportSink& operator=(const ScopedReportSink&) = delete;

private:
    ReportSink* previous_;
};

// Installs a sink for the calling thread alone, ahead of the one in force,
// for its lifetime: a walk on a worker thread keeps its reports for the
// window's thread to show, where message boxes belong.
class ScopedThreadReportSink {
public:
    explicit ScopedThreadReportSink(ReportSink* sink);
    ~ScopedThreadReportSink();
    ScopedThreadReportSink(const ScopedThreadReportSink&) = delete;
    ScopedThreadReportSink& operator=(const ScopedThreadReportSink&) = delete;

private:
    ReportSink* previous_;
};

// Empty unless the build names a support address; the report then asks for
// no screenshot.
QString SupportEmail();
// A word that names a failure code and stays the same from release to
// release, for scripts: "not-found", "permission-denied", ... ("other" for a
// code without a word of its own).
const char* FailureCodeWord(int code);
// `text` with every line break made a blank.
QString OneLine(QString text);
// The failure as one line for a terminal or a script: "PATH: reason", with
// the failure's own path, else `concerning` (the file being worked on), else
// the reason alone.
QString FailureLine(const Failure& failure, const QString& concerning);
// The report's CR and CR LF breaks as plain LF, for surfaces that break lines
// on LF only (message boxes, terminals: a lone CR there would overwrite).
QString PlainLineBreaks(QString text);
QString ErrorReportText(const QString& description, const QString& location, int step);
QString ErrorReportText(const Report& report);
QString TooManyFilesText();

// Which routine tests the dialog-buffer code.
enum class GuardKind { Uniform, AddFiles };

class Guard {
public:
    explicit Guard(const char* location, GuardKind kind = GuardKind::Uniform)
        : location_(QString::fromLatin1(location)), kind_(kind) {}

    // Runs one numbered step. Answers true when it ran to its end; false when it
    // failed (the failure has been reported) or the command has already ended.
    template <class Body> bool step(int number, Body&& body) {
        if (ended_)
            return false;
        step_ = number;
        return run(std::forward<Body>(body));
    }

    // Runs code under the guard with the step number last begun (0 before the
    // first step).
    template <class Body> bool run(Body&& body) {
        if (ended_)
            return false;
        const Running running(this);
        try {
            body();
            return true;
        } catch (const Stopped&) {
            stopped_ = true;
            ended_ = true;
            return false;
        } catch (const StepFailure& failure) {
            step_ = failure.step;
            report(failure.failure);
            return false;
        } catch (...) {
            report(CurrentFailure());
            return false;
        }
    }

    void report(const Failure& failure);
    bool ended() const { return ended_; }
    // A stop was asked for while a step ran: the routine has ended unreported.
    bool stopped() const { return stopped_; }
    // The last report shown (none when none was), and how many reports this
    // guard has shown.
    const std::optional<Report>& lastReport() const { return lastReport_; }
    int lastReportStep() const { return lastReport_ ? lastReport_->step : 0; }
    int reports() const { return reports_; }

    // The innermost guard running a step on the calling thread; null outside
    // any. What is done later for that step is reported as its own.
    static const Guard* running() { return t_running; }
    const QString& location() const { return location_; }
    int currentStep() const { return step_; }

private:
    struct Running {
        explicit Running(const Guard* guard) : outer(t_running) { t_running = guard; }
        ~Running() { t_running = outer; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        const Guard* outer;
    };
    static inline thread_local const Guard* t_running = nullptr;

    QString location_;
    GuardKind kind_;
    int step_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
    std::optional<Report> lastReport_;
    int reports_ = 0;
};

} // namespace lw::report
