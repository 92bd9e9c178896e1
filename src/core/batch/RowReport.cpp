/*
 * Builds what a run says about its rows: DescribeRow's line for a person, RowToJson's object for a
 * program, and RunTally with SummaryLine for the whole run. Each row's form comes from
 * DecidedForm, which reads an Undecided body again through a UTF-8 validator; DecideForm stores
 * that answer in the row, so that describing the row later reads nothing. The texts for people go
 * through QCoreApplication::translate in the "lw::batch" context, while the JSON's words for
 * status, encoding and line break are fixed.
 */
#include "batch/RowReport.h"

#include "engine/CodePage.h"
#include "engine/TextFile.h"
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonValue>

namespace lw::batch {

using lw::engine::FileForm;
using lw::engine::Mark;
using lw::engine::Outcome;
using lw::engine::TextEncoding;

namespace {

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The report's text, as the window shows it.
QString ReportText(const Outcome& outcome) {
    return outcome.failure ? lw::report::ErrorReportText(*outcome.failure) : QString();
}

// The failure's own words: the report's first line.
QString FirstLine(const QString& report) {
    // The report's first line ends at its first '\r'; a report without one is taken whole.
    const qsizetype end = report.indexOf(QLatin1Char('\r'));
    return end < 0 ? report : report.left(end);
}

// An empty line break is the translated "no line break"; any other is named by the engine.
QString LineBreakOf(const Outcome& outcome) {
    return outcome.lineBreak.isEmpty() ? QCoreApplication::translate("lw::batch", "no line break")
                                       : lw::engine::LineBreakName(outcome.lineBreak);
}

// A body copied without being decoded reads the same as UTF-8 and as the code
// page; which one it is is told by its bytes. Inserted text is ASCII there, so
// the source tells it as well after the run as before. A file that cannot be
// read again stays undecided.
FileForm DecidedForm(const RowResult& result) {
    // Starts from the outcome's form; only its encoding can change here.
    FileForm form = result.outcome.form;
    // A stopped run is not held up by reading the file again.
    if (form.encoding != TextEncoding::Undecided ||
        result.outcome.status == Outcome::Status::Stopped)
        return form;
    QFile file(result.source);
    // A source that cannot be opened, or fails a read, leaves the form Undecided.
    if (!file.open(QIODevice::ReadOnly))
        return form;
    lw::engine::Utf8Validator validator;
    // Reads in 64 KiB chunks until the end of the file or until feed() returns false; complete()
    // then chooses UTF-8 or the code page.
    constexpr qint64 kChunk = qint64(1) << 16;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), kChunk);
        if (got < 0)
            return form;
        if (got == 0 || !validator.feed(chunk.constData(), qsizetype(got)))
            break;
    }
    form.encoding = validator.complete() ? TextEncoding::Utf8 : TextEncoding::CodePage;
    return form;
}

// The JSON's fixed words. A UTF-8 mark before a body that is not UTF-8 says
// nothing about the body, which is the code page's.
QString EncodingToken(const FileForm& form) {
    // A UTF-8 mark adds "-bom" only to a UTF-8 body; the code page's name is lowercased, and
    // Undecided gives "unknown".
    switch (form.encoding) {
    case TextEncoding::Utf8:
        return form.mark == Mark::Utf8 ? QStringLiteral("utf-8-bom") : QStringLiteral("utf-8");
    case TextEncoding::Utf16LE:
        return QStringLiteral("utf-16le");
    case TextEncoding::Utf16BE:
        return QStringLiteral("utf-16be");
    case TextEncoding::CodePage:
        return lw::engine::CodePageName().toLower();
    case TextEncoding::Undecided:
        break;
    }
    return QStringLiteral("unknown");
}

// Any break other than empty, "\r\n" or "\r" is reported as "lf".
QString LineBreakToken(const QString& lineBreak) {
    if (lineBreak.isEmpty())
        return QStringLiteral("none");
    if (lineBreak == QLatin1String("\r\n"))
        return QStringLiteral("crlf");
    if (lineBreak == QLatin1String("\r"))
        return QStringLiteral("cr");
    return QStringLiteral("lf");
}

QString Files(int count) {
    return QCoreApplication::translate("lw::batch", "%n files", nullptr, count);
}

} // namespace

// PluralCount(count) picks the translation's plural form, and ShowCount is given the full count.
QString InsertionCount(qint64 count) {
    const int n = lw::i18n::PluralCount(count);
    return lw::i18n::ShowCount(
        QCoreApplication::translate("lw::batch", "%n insertions", nullptr, n), count);
}

// One untranslated word per status, as the JSON's "status" field uses them.
QString StatusWord(Outcome::Status status) {
    switch (status) {
    case Outcome::Status::Changed:
        return QStringLiteral("changed");
    case Outcome::Status::Unchanged:
        return QStringLiteral("unchanged");
    case Outcome::Status::Binary:
        return QStringLiteral("binary");
    case Outcome::Status::Failed:
        return QStringLiteral("failed");
    case Outcome::Status::Stopped:
        return QStringLiteral("stopped");
    case Outcome::Status::Present:
        return QStringLiteral("present");
    }
    return {};
}

// Only these three statuses name the form in DescribeRow, so no other row reads its file again.
void DecideForm(RowResult& result) {
    // The rows whose line names the file's form.
    const Outcome::Status status = result.outcome.status;
    if (status == Outcome::Status::Changed || status == Outcome::Status::Unchanged ||
        status == Outcome::Status::Present)
        result.outcome.form = DecidedForm(result);
}

// formOf calls DecidedForm, which reads the source again unless DecideForm has already stored a
// decided encoding.
QString DescribeRow(const RowResult& result, bool usesX) {
    const Outcome& outcome = result.outcome;
    const auto formOf = [&] {
        return lw::engine::FormName(DecidedForm(result)) + QStringLiteral(", ") +
               LineBreakOf(outcome);
    };
    switch (outcome.status) {
    case Outcome::Status::Changed:
        return QCoreApplication::translate("lw::batch", "Changed: %1 -> %2 (%3, %4)")
            .arg(Native(result.source), Native(result.output), InsertionCount(outcome.insertions),
                 formOf());
    case Outcome::Status::Unchanged:
        // The same status reads "X not found" where the mode searches for X and "Copied unchanged"
        // where it does not.
        return QCoreApplication::translate("lw::batch", "%1: %2 -> %3 (%4)")
            .arg(usesX ? QCoreApplication::translate("lw::batch", "X not found, copied unchanged")
                       : QCoreApplication::translate("lw::batch", "Copied unchanged"),
                 Native(result.source), Native(result.output), formOf());
    case Outcome::Status::Present:
        return QCoreApplication::translate("lw::batch",
                                           "Already there, left as it was: %1 -> %2 (%3)")
            .arg(Native(result.source), Native(result.output), formOf());
    case Outcome::Status::Binary:
        return QCoreApplication::translate("lw::batch", "Binary file, left as it was: %1 -> %2")
            .arg(Native(result.source), Native(result.output));
    case Outcome::Status::Failed:
        // Only the report's first line is shown; an outcome with no report gives an empty reason.
        return QCoreApplication::translate("lw::batch", "Failed: %1: %2")
            .arg(Native(result.source), FirstLine(ReportText(outcome)));
    case Outcome::Status::Stopped:
        return QCoreApplication::translate("lw::batch", "Run stopped; left as it was: %1 -> %2")
            .arg(Native(result.source), Native(result.output));
    }
    return {};
}

QJsonObject RowToJson(const RowResult& result) {
    const Outcome& outcome = result.outcome;
    const bool failed = outcome.status == Outcome::Status::Failed;
    QJsonObject row;
    row.insert(QStringLiteral("source"), Native(result.source));
    // An output still unknown is JSON null rather than an empty string.
    row.insert(QStringLiteral("output"),
               result.output.isEmpty() ? QJsonValue() : QJsonValue(Native(result.output)));
    row.insert(QStringLiteral("status"), StatusWord(outcome.status));
    // JSON numbers are doubles, which hold every count up to 2^53 exactly.
    row.insert(QStringLiteral("insertions"), double(outcome.insertions));
    // What the file is, once it was looked at.
    row.insert(QStringLiteral("encoding"),
               outcome.examined ? EncodingToken(DecidedForm(result)) : QStringLiteral("unknown"));
    row.insert(QStringLiteral("lineBreak"),
               outcome.examined ? LineBreakToken(outcome.lineBreak) : QStringLiteral("unknown"));
    // A failure without a report of its own is still a failure.
    const lw::report::Failure failure =
        outcome.failure ? outcome.failure->failure
                        : lw::report::Failure(lw::report::kErrInternal, QStringLiteral("failed"));
    // "error" and "errorCode" are null on every row that did not fail.
    row.insert(QStringLiteral("error"),
               failed ? QJsonValue(lw::report::FailureLine(failure, Native(result.source)))
                      : QJsonValue());
    row.insert(QStringLiteral("errorCode"),
               failed ? QJsonValue(QString::fromLatin1(lw::report::FailureCodeWord(failure.code())))
                      : QJsonValue());
    return row;
}

// Adds one to the counter of the row's status; total() sums all six.
void RunTally::add(const RowResult& result) {
    switch (result.outcome.status) {
    case Outcome::Status::Changed:
        ++changed;
        break;
    case Outcome::Status::Unchanged:
        ++unchanged;
        break;
    case Outcome::Status::Binary:
        ++binary;
        break;
    case Outcome::Status::Failed:
        ++failed;
        break;
    case Outcome::Status::Stopped:
        ++stopped;
        break;
    case Outcome::Status::Present:
        ++present;
        break;
    }
}

// For example, with X searched and 9 changed, 2 unchanged and 1 failed: "12 files: 9 changed, 2
// without X, 1 failed". Changed, unchanged and failed always appear; present, binary and stopped
// only when above zero.
QString SummaryLine(const RunTally& tally, bool usesX, bool stopped) {
    // Each count with its words, which agree with it in many languages.
    const auto count = [](const char* text, int n) {
        // The words are marked with QT_TRANSLATE_N_NOOP below so they are extracted; translating
        // with n picks the plural form.
        return QCoreApplication::translate("lw::batch", text, nullptr, n);
    };
    QStringList parts{
        count(QT_TRANSLATE_N_NOOP("lw::batch", "%n changed"), tally.changed),
        usesX ? count(QT_TRANSLATE_N_NOOP("lw::batch", "%n without X"), tally.unchanged)
              : count(QT_TRANSLATE_N_NOOP("lw::batch", "%n copied unchanged"), tally.unchanged)};
    if (tally.present > 0)
        parts << count(QT_TRANSLATE_N_NOOP("lw::batch", "%n already there"), tally.present);
    if (tally.binary > 0)
        parts << count(QT_TRANSLATE_N_NOOP("lw::batch", "%n binary left as it was"), tally.binary);
    parts << count(QT_TRANSLATE_N_NOOP("lw::batch", "%n failed"), tally.failed);
    if (tally.stopped > 0)
        parts << count(QT_TRANSLATE_N_NOOP("lw::batch", "%n stopped"), tally.stopped);
    QString line =
        QCoreApplication::translate("lw::batch", "%1: %2", "the files: their counts")
            .arg(Files(tally.total()), parts.join(QCoreApplication::translate(
                                           "lw::batch", ", ", "between the counts of a summary")));
    // The note is added after the counts, whatever they are.
    if (stopped)
        line += QCoreApplication::translate("lw::batch", " (stopped before the end of the list)");
    return line;
}

} // namespace lw::batch
