// One-line field input. A prompt is written at a place, then the user types a value of a
// kind (text, text in upper case, or digits) up to a maximum length, with Backspace putting
// a dot back in place of the character removed. ENTER gives the text typed, ESC an empty
// text, F10 the F10 marker, which no typed text can be mistaken for.
#pragma once

#include <string>
#include <string_view>

#include "lib/dialogue/keys.h"

namespace gs {

// The message with which a call with an unknown kind stops the program.
inline constexpr std::string_view fieldKindError = "Invalid Call to INPUT Routine !";

// Kinds of field: "S" characters 32-127 returned in upper case, "s" the same characters
// left as typed, "N" the digits only.
namespace fieldKind {
constexpr char upperText = 'S';
constexpr char text = 's';
constexpr char digits = 'N';
}  // namespace fieldKind

// How the input ended.
enum class FieldEnd { enter, escape, f10 };

// The result of one input: the text typed (empty after ESC and after F10) and the key that
// ended it. An empty text after ENTER reads like ESC to the callers, as it always has.
struct FieldResult {
    FieldEnd end = FieldEnd::escape;
    std::string text;
    bool isF10() const { return end == FieldEnd::f10; }
    bool empty() const { return end != FieldEnd::f10 && text.empty(); }
};

// Writes the prompt at row, column in textColour on backColour and reads one value right
// after it: allowed characters are appended (and shown) while the text is shorter than
// maxLength (codes 32 to 127 for text, and for text as typed also the accented letters of
// code page 437; digits for digits), Backspace removes the last one and writes a "." in
// dotColour in its place,
// ENTER, ESC and F10 end; F1 shows the screen's help when a HelpScope names one
// (keyhelp.h); any other key sounds the refusal tune. The cursor is shown after
// the last character typed while the user types, and hidden at the end. An unknown kind
// stops the program with fieldKindError.
// Formerly SCRFLD.
FieldResult editField(std::string_view prompt, int textColour, int dotColour, int backColour,
                      int row, int column, char kind, int maxLength);

}  // namespace gs
