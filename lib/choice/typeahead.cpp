// Type-ahead: the prefix typed so far, its timing, and where it leads in a list.
#include "lib/choice/typeahead.h"

#include <algorithm>

#include "console/clock.h"
#include "console/console.h"
#include "console/cp437.h"
#include "lib/dialogue/keys.h"
#include "lib/screen/windows.h"

namespace gs {

namespace {

constexpr int backspaceCode = 8;

// True for the characters a prefix ignores.
bool ignored(char ch) {
    return ch == ' ' || ch == '\'';
}

// Seconds from `from` to `to` on the clock of one day (a wait across midnight included).
float elapsed(float from, float to) {
    const float d = to - from;
    return d < 0 ? d + static_cast<float>(secondsPerDay) : d;
}

// True when the key is one character, once or repeated.
bool oneCharacter(std::string_view key) {
    return !key.empty() && key.find_first_not_of(key.front()) == std::string_view::npos;
}

// True when the key is made of digits alone.
bool digitsOnly(std::string_view key) {
    return !key.empty() && key.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string searchKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (const char ch : text) {
        if (ignored(ch)) continue;
        key += static_cast<char>(cp437UpperCase(static_cast<uint8_t>(ch)));
    }
    return key;
}

int firstMatch(std::span<const std::string> keys, std::string_view key, int from) {
    const int n = static_cast<int>(keys.size());
    from = std::clamp(from, 1, std::max(n, 1));
    for (int i = 0; i < n; ++i) {
        const int k = (from - 1 + i) % n + 1;
        if (keys[k - 1].starts_with(key)) return k;
    }
    return 0;
}

TypedKey TypeAhead::key(int code, float now, int current, std::span<const std::string> items,
                        const Search& search) {
    if (!typed_.empty() && elapsed(last_, now) > typeAheadPause) end();
    if (code == backspaceCode && !typed_.empty()) {
        const int back = before_.back();
        typed_.pop_back();
        before_.pop_back();
        last_ = now;
        return {back, false};
    }
    const char ch = static_cast<char>(code);
    if (ignored(ch) && !typed_.empty()) {
        add(ch, current, now);
        return {current, false};
    }
    const std::string key = searchKey(typed_ + ch);
    const bool year = digits_ == TypeAheadDigits::formYears && digitsOnly(key);
    if (typed_.empty() || key.empty() || (oneCharacter(key) && !year)) {
        // The letter jump; a key no item begins with does nothing and adds nothing, except
        // that a year's first digit is kept for the digits that follow it.
        const int found = letterJump(items, code, current);
        if (found == 0) {
            if (year) add(ch, current, now);
            return {current, false};
        }
        if (!key.empty()) add(ch, current, now);
        return {found, false};
    }
    const int found = search(key, current);
    if (found == 0) return {current, true};
    add(ch, current, now);
    return {found, false};
}

void TypeAhead::end() {
    typed_.clear();
    before_.clear();
}

void TypeAhead::carryTo(int current) {
    std::fill(before_.begin(), before_.end(), current);
}

void TypeAhead::add(char ch, int before, float now) {
    typed_ += ch;
    before_.push_back(before);
    last_ = now;
}

TypedKey typeKeyNow(TypeAhead& typing, int code, int current, std::span<const std::string> items,
                    const TypeAhead::Search& search) {
    const TypedKey result = typing.key(code, con().secondsSinceMidnight(), current, items, search);
    if (result.refused) soundRefusal();
    return result;
}

}  // namespace gs
