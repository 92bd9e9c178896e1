#pragma once

// Reports kept in the order they were made, to be shown later through
// another sink: a walk on a worker thread records them there, and the
// window's thread shows them once the walk has ended.

#include "report/ErrorReport.h"

#include <optional>
#include <vector>

namespace lw::report {

class RecordedReports : public ReportSink {
public:
    void showErrorReport(const Report& report) override { reports_.emplace_back(report); }
    void showTooManyFiles() override { reports_.emplace_back(std::nullopt); }

    bool isEmpty() const { return reports_.empty(); }
    void clear() { reports_.clear(); }
    // Each report, in the order made, through `sink`.
    void replay(ReportSink& sink) const {
        for (const std::optional<Report>& report : reports_) {
            if (report)
                sink.showErrorReport(*report);
            else
                sink.showTooManyFiles();
        }
    }

private:
    // No report: the too-many-files box.
    std::vector<std::optional<Report>> reports_;
};

} // namespace lw::report
