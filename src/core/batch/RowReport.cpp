#include "batch/RowReport.h"

#include <QDir>
#include <QJsonValue>

namespace lw::batch {

using lw::engine::Outcome;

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
    const qsizetype end = report.indexOf(QLatin1Char('\r'));
    return end < 0 ? report : report.left(end);
}

QString LineBreakOf(const Outcome& outcome) {
    return outcome.lineBreak.isEmpty() ? QStringLiteral("no line break")
                                       : lw::engine::LineBreakName(outcome.lineBreak);
}

QString Files(int count) {
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

} // namespace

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
    }
    return {};
}

QString DescribeRow(const RowResult& result, bool usesX) {
    const Outcome& outcome = result.outcome;
    const QString form =
        lw::engine::FormName(outcome.form) + QStringLiteral(", ") + LineBreakOf(outcome);
    switch (outcome.status) {
    case Outcome::Status::Changed:
        return QStringLiteral("Changed: %1 -> %2 (%3, %4)")
            .arg(Native(result.source), Native(result.output),
                 outcome.insertions == 1 ? QStringLiteral("1 insertion")
                                         : QStringLiteral("%1 insertions").arg(outcome.insertions),
                 form);
    case Outcome::Status::Unchanged:
        return QStringLiteral("%1: %2 -> %3 (%4)")
            .arg(usesX ? QStringLiteral("X not found, copied unchanged")
                       : QStringLiteral("Copied unchanged"),
                 Native(result.source), Native(result.output), form);
    case Outcome::Status::Binary:
        return QStringLiteral("Binary file, left as it was: %1 -> %2")
            .arg(Native(result.source), Native(result.output));
    case Outcome::Status::Failed:
        return QStringLiteral("Failed: %1: %2")
            .arg(Native(result.source), FirstLine(ReportText(outcome)));
    }
    return {};
}

QJsonObject RowToJson(const RowResult& result) {
    const Outcome& outcome = result.outcome;
    const bool failed = outcome.status == Outcome::Status::Failed;
    QJsonObject row;
    row.insert(QStringLiteral("source"), Native(result.source));
    row.insert(QStringLiteral("output"),
               result.output.isEmpty() ? QJsonValue() : QJsonValue(Native(result.output)));
    row.insert(QStringLiteral("status"), StatusWord(outcome.status));
    row.insert(QStringLiteral("insertions"), double(outcome.insertions));
    // What the file is, once it was looked at.
    row.insert(QStringLiteral("encoding"),
               outcome.examined ? QJsonValue(lw::engine::FormName(outcome.form)) : QJsonValue());
    row.insert(QStringLiteral("lineBreak"),
               !outcome.examined ? QJsonValue()
               : outcome.lineBreak.isEmpty()
                   ? QJsonValue(QStringLiteral("none"))
                   : QJsonValue(lw::engine::LineBreakName(outcome.lineBreak)));
    row.insert(QStringLiteral("error"), failed ? QJsonValue(ReportText(outcome)) : QJsonValue());
    return row;
}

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
    }
}

QString SummaryLine(const RunTally& tally, bool usesX, bool stopped) {
    QString line =
        QStringLiteral("%1: %2 changed, %3 %4, ")
            .arg(Files(tally.total()))
            .arg(tally.changed)
            .arg(tally.unchanged)
            .arg(usesX ? QStringLiteral("without X") : QStringLiteral("copied unchanged"));
    if (tally.binary > 0)
        line += QStringLiteral("%1 binary left as it was, ").arg(tally.binary);
    line += QStringLiteral("%1 failed").arg(tally.failed);
    if (stopped)
        line += QStringLiteral(" (stopped before the end of the list)");
    return line;
}

} // namespace lw::batch
