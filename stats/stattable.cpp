// The statistics table: sizing, clearing, marking, and the picture choice of a value.
#include "stats/stattable.h"

#include <algorithm>

namespace gs {

// Sizes the table for the given number of season rows and clears every element.
void StatTable::reset(int seasonCount) {
    seasonCount_ = std::clamp(seasonCount, 0, maxSeasonCount);
    const std::size_t size = static_cast<std::size_t>(rowCount()) * statisticCount * basisCount;
    values_.assign(size, 0.0f);
    marks_.assign(size, 0);
}

// Marks an element of a row together with the career and seasonal figures it feeds.
void StatTable::markIncomplete(int row, int stat, int basis) {
    setMark(row, stat, basis, 1);
    setMark(careerRow(), stat, basis, 1);
    setMark(seasonalRow(), stat, basis, 1);
}

// Chooses between the full and the short picture by the value and its threshold.
std::string_view pictureFor(float value, float threshold, std::string_view picture,
                            std::string_view shortPicture) {
    if (value >= 0.0f && value < threshold) return shortPicture;
    return picture;
}

std::string noValueCell(std::string_view picture) {
    const std::size_t width = std::max(picture.size(), noValueText.size());
    return std::string(width - noValueText.size(), ' ') + std::string(noValueText);
}

}  // namespace gs
