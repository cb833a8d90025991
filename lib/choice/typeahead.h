// Type-ahead in a list of names: letters typed within about a second of each other form a
// prefix, matched without regard to case, blanks or apostrophes ("mays, w" finds
// " Mays, Willie "). A single letter, or one letter typed again and again, keeps the
// selection list's letter jump (the next item beginning with it), so the keys that worked
// before still do what they did. Backspace takes back the last letter and the move it made;
// a pause, a cursor key or ENTER ends the prefix. The clock is the console's, read when a
// key arrives, so nothing waits for the pause to pass.
//
// In a list of years the digits typed form a year instead (TypeAheadDigits::formYears):
// one digit still jumps, but every digit after it adds to the year, the same digit again
// too ("2001", "22"), and a first digit that no year begins with is kept ("01"); where the
// digits lead is the list's own search (yearchoice.h).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// Seconds between two keys after which the later one starts a new prefix.
inline constexpr float typeAheadPause = 1.0f;

// A text as a prefix is matched against it: letters in upper case (the code page's accented
// letters too, where it has their capital), blanks and apostrophes left out, every other
// character kept ("O'Neil, Steve" gives "ONEIL,STEVE").
std::string searchKey(std::string_view text);

// The first item, from item `from` to the last and then from item 1, whose search key
// (keys[k - 1] for item k) begins with key; 0 when none does.
int firstMatch(std::span<const std::string> keys, std::string_view key, int from);

// What one typed key does to the highlight.
struct TypedKey {
    int item = 0;          // the item to highlight
    bool refused = false;  // the prefix matches nothing: the refusal tune, the highlight stays
};

// How digits typed one after another are taken.
enum class TypeAheadDigits {
    asLetters,  // as letters are: the same digit again jumps again
    formYears,  // they form a year
};

class TypeAhead {
  public:
    TypeAhead() = default;
    explicit TypeAhead(TypeAheadDigits digits) : digits_(digits) {}

    // Where a prefix of two or more characters, not all the same, leads: given its search
    // key and the highlighted item, the item to highlight, or 0 when nothing matches.
    using Search = std::function<int(std::string_view key, int current)>;

    // A key of code 1-255 (Backspace is 8) typed at `now`, seconds since midnight, with item
    // `current` of items highlighted. One letter, or one letter again, jumps as the
    // selection list does; a letter that no item begins with does nothing, as there.
    TypedKey key(int code, float now, int current, std::span<const std::string> items,
                 const Search& search);
    // A cursor key, ENTER or ESC: the prefix ends.
    void end();
    // The prefix goes on in another window, where item `current` is highlighted: Backspace
    // there leaves the highlight on it.
    void carryTo(int current);

    // The characters of the prefix as typed.
    const std::string& typed() const { return typed_; }

  private:
    // Adds a character that moved the highlight from `before`.
    void add(char ch, int before, float now);

    TypeAheadDigits digits_ = TypeAheadDigits::asLetters;
    std::string typed_;
    std::vector<int> before_;  // the item highlighted before each character of typed_
    float last_ = 0;           // when the last character came
};

// A key through the type-ahead at the console's time, with item `current` of items
// highlighted; a refusal sounds the refusal tune.
TypedKey typeKeyNow(TypeAhead& typing, int code, int current, std::span<const std::string> items,
                    const TypeAhead::Search& search);

}  // namespace gs
