// addStatisticToLine: one statistics value into the print line being built.
#include "lib/print/statisticline.h"

#include "console/picture.h"
#include "lib/print/printjob.h"
#include "stats/stattable.h"

namespace gs {

// Builds a print line one value at a time. addStatisticToLine reads the value and its flags from
// the state's table, has printCellText turn it into text, and appends padding, text and mark to
// printLineText. In item-line mode it also sends the line; otherwise the line keeps growing until
// the caller uses it.
std::string printCellText(float value, float threshold, std::string_view picture, int& pad) {
    const std::size_t point = picture.find('.');
    if (threshold != 0.0f && value >= 0.0f && value < threshold &&
        point != std::string_view::npos) {
        const int p = static_cast<int>(point) + 1;  // 1-based position of the point
        const int n = static_cast<int>(picture.size());
        // For picture "##.###", threshold 1 and value 0.325, p is 3, so pad grows by 2 and the
        // text is ".325".
        pad += p - 1;
        if (value == 0.0f) return "." + std::string(n - p, '0');
        return formatNumber("." + std::string(n - p, '#'), value);
    }
    std::string text = formatNumber(picture, value);
    if (!text.empty() && text[0] == '%') text[0] = '-';
    return text;
}

void addStatisticToLine(std::string_view label, int labelWidth, int row, int statistic, int basis,
                        float threshold, std::string_view picture, int pad) {
    PrintState& ps = printState();
    if (ps.itemLineMode == 1) ps.printLineText.clear();
    if (!label.empty()) {
        std::string padded(label);
        if (static_cast<int>(padded.size()) < labelWidth)
            padded.append(labelWidth - padded.size(), ' ');
        ps.printLineText = ps.labelMargin + ps.printLineText + padded;
    }
    float value = 0.0f;
    bool marked = false;
    bool hasValue = true;
    if (ps.statTable != nullptr) {
        value = ps.statTable->value(row, statistic, basis);
        marked = ps.statTable->isIncomplete(row, statistic, basis);
        hasValue = ps.statTable->hasValue(row, statistic, basis);
    }
    // Stays set until printPageFooter has printed the legend.
    if (marked) ps.incompleteSeen = 1;
    // Must run before the padding is appended, because printCellText may enlarge pad.
    const std::string text =
        hasValue ? printCellText(value, threshold, picture, pad) : noValueCell(picture);
    ps.printLineText.append(pad > 0 ? pad : 0, ' ');
    ps.printLineText += text;
    ps.printLineText += marked ? '*' : ' ';
    if (ps.itemLineMode == 1) printText(ps.printLineText + ps.lineEnd);
}

}  // namespace gs
