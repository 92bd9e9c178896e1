/*
 * Turns each error report and too-many-files notice into its text and appends it to a public list;
 * on construction it hands itself to the ScopedReportSink member it owns.
 */
#pragma once

// Records every report instead of showing it.

#include "report/ErrorReport.h"

#include <QStringList>

class RecordingSink : public lw::report::ReportSink {
public:
    RecordingSink() : scope_(this) {}
    void showErrorReport(const lw::report::Report& report) override {
        reports << lw::report::ErrorReportText(report);
    }
    void showTooManyFiles() override { tooManyFiles << lw::report::TooManyFilesText(); }

    QStringList reports;
    QStringList tooManyFiles;

private:
    lw::report::ScopedReportSink scope_;
};
