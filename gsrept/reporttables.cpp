// The report tables: page settings by report and the printed titles.
#include "gsrept/reporttables.h"

namespace gs::rept {

namespace {

// Page settings by report number (index 0 is report 1).
constexpr std::array<PageSettings, reportCount> pageSettingsTable{{
    {131, 10, 10, 132, true},  // 1 to 3: the biographical lists
    {131, 10, 10, 132, true},
    {131, 10, 10, 132, true},
    {76, 4, 4, 80, false},  // 4 and 5: the breakdowns
    {76, 4, 4, 80, false},
    {61, 20, 20, 80, false},  // 6: the storage analysis
}};

}  // namespace

bool isReport(int report) {
    return report >= 1 && report <= reportCount;
}

bool isBiographical(int report) {
    return report >= report::byLastName && report <= report::byPositionName;
}

const PageSettings& pageSettings(int report) {
    return pageSettingsTable[isReport(report) ? report - 1 : 0];
}

std::string reportTitle(int report) {
    if (!isReport(report)) return "";
    const std::string_view name = reportNames[report - 1];
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    return std::string(name.substr(first, last - first + 1));
}

}  // namespace gs::rept
