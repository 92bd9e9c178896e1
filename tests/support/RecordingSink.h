#pragma once

// Records every report instead of showing it.

#include "report/ErrorReport.h"

#include <QStringList>

class RecordingSink : public lw::report::ReportSink {
public:
    RecordingSink() : scope_(this) {}
    void showErrorReport(const QString& text) override { reports << text; }
    void showTooManyFiles(const QString& text) override { tooManyFiles << text; }

    QStringList reports;
    QStringList tooManyFiles;

private:
    lw::report::ScopedReportSink scope_;
};
