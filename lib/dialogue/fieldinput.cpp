// The one-line input routine of the edit screens.
#include "lib/dialogue/fieldinput.h"

#include <cctype>

#include "console/console.h"
#include "console/cp437.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/dialogue/keys.h"
#include "lib/program/programend.h"

namespace gs {

namespace {

// The range of character codes a kind allows, compared in upper case; false for a kind
// no caller should pass.
bool allowedRange(char kind, int& low, int& high) {
    switch (std::toupper(static_cast<unsigned char>(kind))) {
        case 'S':
            low = 32;
            high = 127;
            return true;
        case 'N':
            low = '0';
            high = '9';
            return true;
        default:
            return false;
    }
}

// The text with its ASCII letters in upper case.
std::string upperCased(std::string text) {
    for (char& ch : text)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

}  // namespace

FieldResult editField(std::string_view prompt, int textColour, int dotColour, int backColour,
                      int row, int column, char kind, int maxLength) {
    Console& c = con();
    int low = 0;
    int high = 0;
    if (!allowedRange(kind, low, high)) {
        c.locate(row, column);
        c.writeLine(fieldKindError);
        endProgram(1, fieldKindError);
    }
    c.setColour(textColour, backColour);
    c.locate(row, column);
    c.write(prompt);
    const int start = column + static_cast<int>(prompt.size());

    FieldResult result;
    std::string text;
    for (;;) {
        c.locate(row, start + static_cast<int>(text.size()), true);
        const int code = waitKeyCode();
        // Text as typed (names) also takes the accented letters of the code page.
        const bool accented = kind == fieldKind::text && isCp437AccentedLetter(code);
        if ((code >= low && code <= high) || accented) {
            if (static_cast<int>(text.size()) < maxLength) {
                c.setColour(textColour, backColour);
                c.write(std::string(1, static_cast<char>(code)));
                text.push_back(static_cast<char>(code));
            }
        } else if (code == key::backspace) {
            if (!text.empty()) {
                text.pop_back();
                c.locate(row, start + static_cast<int>(text.size()));
                c.setColour(dotColour, backColour);
                c.write(".");
            }
        } else if (code == key::enter) {
            result.end = FieldEnd::enter;
            result.text = kind == fieldKind::upperText ? upperCased(text) : text;
            break;
        } else if (code == key::escape) {
            result.end = FieldEnd::escape;
            break;
        } else if (code == key::f10) {
            result.end = FieldEnd::f10;
            break;
        } else if (code == key::f1 && showScopedHelp()) {
            continue;  // the screen's help came and went; the text typed stays
        } else {
            soundRefusal();
        }
    }
    c.setCursorVisible(false);
    c.setColour(textColour, backColour);
    return result;
}

}  // namespace gs
