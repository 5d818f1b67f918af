#pragma once
// Lays a template out into pages: bands in the order of the page, data
// bands once per row of their data set, stretching texts, page breaks and
// texts continued on the next page.
#include "PreparedReport.h"

#include <functional>
#include <map>
#include <optional>

class UserDataSet;

namespace report {

struct LayoutContext {
    // Value of a variable other than the page numbers; nothing when the
    // name is unknown (the caller has noted it).
    std::function<std::optional<QString>(const QString& name)> resolve;
    std::function<UserDataSet*(const QString& name)> dataSet;
    std::function<void(const QString& message)> warn;
    int totalPages = 0;                  // what [TotalPages] prints in this pass
    std::map<QString, QImage> pictures;  // pictures read in this run, by path
};

PreparedReport lay_out_report(const ReportTemplate& tpl, LayoutContext& context);

// Whether any visible page refers to the total page count, which then
// needs a second pass.
bool uses_total_pages(const ReportTemplate& tpl);

// Names of the built-in variables.
bool is_page_variable(const QString& name);
bool is_total_pages_variable(const QString& name);

}  // namespace report
