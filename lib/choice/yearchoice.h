// Choosing a year from a list of seasons by typing it: the Leader Board's Start Year and
// End Year windows, the browser's and the editor's year windows.
//
// The digits typed within the type-ahead pause form a year (typeahead.h): "2001" highlights
// the season 2001, found as a name is (the first item from the highlight on, then from the
// top, that begins with the digits), so "19" or "200" lead to the first season of those
// beginning. Two digits that no season begins with are the year's last two digits: "01"
// highlights the season ending in 01 nearest to the highlighted item (the later one of two
// equally near). A single digit keeps the selection list's jump to the next item beginning
// with it; letters find " Career " and " Seasonal " as in any list.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/choice/typeahead.h"
#include "lib/screen/windows.h"

namespace gs {

// The item a year key leads to in a list whose search keys are keys (keys[k - 1] for item
// k) with item `current` highlighted: the first item from `current` on beginning with the
// key, else for two digits the nearest season ending in them; 0 when there is none.
int yearMatch(std::span<const std::string> keys, std::string_view key, int current);

// The typing of a year list: digits form a year, Backspace takes one back, a pause or a
// cursor key ends it; no match is refused with the refusal tune.
class YearTyping : public SelectionTyping {
  public:
    explicit YearTyping(std::span<const std::string> items);

    Outcome typed(int code, int s) override;
    void interrupted() override { typing_.end(); }
    std::string footer(int) const override { return {}; }

  private:
    std::span<const std::string> items_;
    std::vector<std::string> keys_;
    TypeAhead typing_{TypeAheadDigits::formYears};
};

// openWindow over a year list, with the years typed as above.
void openYearList(WindowRecord& window, std::span<const std::string> items, std::string_view title,
                  std::string_view footer);

}  // namespace gs
