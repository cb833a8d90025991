// The six special reports: their menu names, printed titles and page settings.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gs::rept {

constexpr int reportCount = 6;

// Report numbers, in menu order.
namespace report {
constexpr int byLastName = 1;
constexpr int byPositionYear = 2;
constexpr int byPositionName = 3;
constexpr int decadeBreakdown = 4;
constexpr int yearlyBreakdown = 5;
constexpr int storageAnalysis = 6;
}  // namespace report

// The menu items, 43 characters each.
inline constexpr std::array<std::string_view, reportCount> reportNames{
    " Biographical Data by Last Name            ", " Biographical Data by Position, Year       ",
    " Biographical Data by Position, Last Name  ", " Decade Breakdown by Primary Position      ",
    " Yearly Breakdown by Primary Position      ", " Data Storage Requirements Analysis        ",
};

// Players printed on one page of a biographical list.
constexpr int playersPerPage = 50;

// How a report's pages are laid out: the line width, the left margin (that many blanks),
// the rule offset (the footer rule is the line width less it), the width the printer is
// set to and whether the compressed pitch is used. The footer ends in the last column of
// the line for every report.
struct PageSettings {
    int lineWidth;
    int marginWidth;
    int ruleOffset;
    int printerWidth;
    bool compressed;
};
constexpr int footerOffset = -1;

// True for a report number 1..6.
bool isReport(int report);
// True for the three biographical lists.
bool isBiographical(int report);

// A report's page settings (those of report 1 for a number outside 1..6).
const PageSettings& pageSettings(int report);

// The printed title: the menu name without its leading and trailing blanks.
std::string reportTitle(int report);

}  // namespace gs::rept
