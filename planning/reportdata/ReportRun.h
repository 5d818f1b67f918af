#pragma once
// What a report command tells the variable provider about the report it is
// preparing: which module's report, whether the frame parts-list mode is on
// and the print country. A command opens a ReportRunScope around its
// preparation; outside one (the manual export) the provider falls back on
// the Tags of the main window's preview items Vorschauneu1 to 5.
#include <optional>

struct ReportRun {
    // 1 statics (also the portal and pipe-clamp reports), 2 L-bend,
    // 3 U-bend, 4 axial compensator, 5 trestle; 0 none.
    int module = 0;
    bool partsListMode = false;  // started from the frame parts-list window
    int printCountry = 0;        // 0 to 17, as the print dialog's Land1.Tag
};

// The run being prepared, or nothing.
const ReportRun* current_report_run();

// Sets the run for its lifetime and restores the previous one afterwards.
class ReportRunScope {
public:
    explicit ReportRunScope(const ReportRun& run);
    ~ReportRunScope();
    ReportRunScope(const ReportRunScope&) = delete;
    ReportRunScope& operator=(const ReportRunScope&) = delete;

private:
    std::optional<ReportRun> previous_;
};
