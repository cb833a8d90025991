// formatCount: counts of up to nine digits grouped by threes and right-aligned in 11 columns.
#include "lib/print/countformat.h"

namespace gs {

void formatCount(int32_t value, std::string& text) {
    const std::string digits = std::to_string(value);
    if (value < 0 || digits.size() >= 10) {
        text = digits;
        return;
    }
    std::string grouped;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    text = std::string(11 - grouped.size(), ' ') + grouped;
}

}  // namespace gs
