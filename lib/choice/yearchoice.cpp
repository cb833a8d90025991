// Year lists that find the year typed.
#include "lib/choice/yearchoice.h"

#include <cstdlib>

namespace gs {

namespace {

constexpr std::size_t yearDigits = 4;
// Two digits double as the ending of a year only after they have failed as its beginning; see
// yearMatch.
constexpr std::size_t endingDigits = 2;

// The season of a search key of four digits; 0 for any other key.
int yearOf(std::string_view key) {
    // The digit test keeps names such as the key of " Career " out, which atoi would turn into a
    // number or 0 without notice.
    if (key.size() != yearDigits || key.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    return std::atoi(std::string(key).c_str());
}

// True when the key is two digits.
bool twoDigits(std::string_view key) {
    return key.size() == endingDigits &&
           key.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

int yearMatch(std::span<const std::string> keys, std::string_view key, int current) {
    // A beginning wins over an ending: with 2001 in the list "20" leads to a season of the 2000s,
    // never to 1920.
    if (const int found = firstMatch(keys, key, current)) return found;
    if (!twoDigits(key)) return 0;
    int best = 0;
    int bestDistance = 0;
    for (int k = 1; k <= static_cast<int>(keys.size()); ++k) {
        const std::string& itemKey = keys[static_cast<std::size_t>(k - 1)];
        const int year = yearOf(itemKey);
        if (year == 0 || !itemKey.ends_with(key)) continue;
        // Nearness counts items, not years. In a list of every year with 1951 highlighted, "01" is
        // 50 items from both 1901 and 2001, and the tie goes to 2001.
        const int distance = std::abs(k - current);
        const bool nearer =
            best == 0 || distance < bestDistance ||
            (distance == bestDistance && year > yearOf(keys[static_cast<std::size_t>(best - 1)]));
        if (nearer) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

YearTyping::YearTyping(std::span<const std::string> items) : items_(items) {
    // keys_ stays parallel to items_, so item k has its key at keys_[k - 1].
    keys_.reserve(items.size());
    for (const std::string& item : items)
        keys_.push_back(searchKey(item));
}

SelectionTyping::Outcome YearTyping::typed(int code, int s) {
    const auto search = [this](std::string_view key, int current) {
        return yearMatch(keys_, key, current);
    };
    // Only the item is passed on, as typeKeyNow has already sounded any refusal.
    return {typeKeyNow(typing_, code, s, items_, search).item, false};
}

void openYearList(WindowRecord& window, std::span<const std::string> items, std::string_view title,
                  std::string_view footer) {
    // The typing keeps a view of items, so the caller's list must outlive the window.
    YearTyping typing(items);
    openWindow(window, items, title, footer, typing);
}

}  // namespace gs
