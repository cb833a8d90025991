// The one-line input routine on the headless console: what each kind lets through, the
// length limit, Backspace and its dot, the three ways to end, the refusal tune, where the
// text and the cursor go, and the stop on an unknown kind.
#include "lib/dialogue/fieldinput.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/headless.h"
#include "lib/program/programend.h"
#include "tests/hub/headless_user.h"

namespace gs::testing {
namespace {

// Rows and columns count from one, as the subtraction before substr in the table test shows. The
// text and dot colours differ, so a cell's foreground tells a typed character from a restored dot.
constexpr int row = 19;
constexpr int column = 19;
constexpr int textColour = 15;
constexpr int dotColour = 4;
constexpr int backColour = 1;

// One edit from first key to last. The returned text and the cells on screen are held apart
// because kind 'S' upper-cases only the result: keys a and b return "AB" while the field still
// shows "ab...".
struct InputCase {
    const char* what;
    char kind;
    int maxLength;
    // Ints rather than chars, to hold function keys and codes above 127 as well. Each list closes
    // with the key that ends the edit: Enter, ESC or F10.
    std::vector<int> keys;
    FieldEnd end;
    const char* text;
    int tunes;
    const char* shown;  // the maxLength cells of the field afterwards
};

// Two sorts of unwanted key are told apart. A valid key beyond maxLength is dropped silently, so
// 1, 2, 3 in a width of two gives "12" and no tune; a key the kind does not accept costs one tune.
// Of 128, 200, 164 and 155, the first and third are kept and the other two refused, hence two
// tunes. In "\x80\xa4q" the q ends the hex escape; a letter from a to f there would be read as
// part of it.
const InputCase inputCases[] = {
    {"digits", 'N', 2, {'1', '2', key::enter}, FieldEnd::enter, "12", 0, "12"},
    {"more than the width is ignored",
     'N',
     2,
     {'1', '2', '3', key::enter},
     FieldEnd::enter,
     "12",
     0,
     "12"},
    {"a letter in a numeric field", 'N', 2, {'a', '5', key::enter}, FieldEnd::enter, "5", 1, "5."},
    {"Backspace on an empty field does nothing",
     'N',
     2,
     {key::backspace, '4', key::enter},
     FieldEnd::enter,
     "4",
     0,
     "4."},
    {"Backspace puts the dot back",
     'N',
     4,
     {'1', '2', '3', key::backspace, key::enter},
     FieldEnd::enter,
     "12",
     0,
     "12.."},
    {"typing after Backspace",
     'N',
     4,
     {'1', '2', key::backspace, '3', key::enter},
     FieldEnd::enter,
     "13",
     0,
     "13.."},
    {"upper-case text", 'S', 5, {'a', 'b', key::enter}, FieldEnd::enter, "AB", 0, "ab..."},
    {"text as typed",
     's',
     5,
     {'a', 'B', ' ', 'c', key::enter},
     FieldEnd::enter,
     "aB c",
     0,
     "aB c."},
    {"ESC gives nothing", 'S', 3, {'x', key::escape}, FieldEnd::escape, "", 0, "x.."},
    {"the text of the old marker is only a text",
     'S',
     5,
     {'x', 'y', 'z', 'z', 'y', key::enter},
     FieldEnd::enter,
     "XYZZY",
     0,
     "xyzzy"},
    {"F10 is the marker, not a text", 'N', 2, {'1', key::f10}, FieldEnd::f10, "", 0, "1."},
    {"a function key is refused",
     'N',
     2,
     {key::f1, key::up, key::enter},
     FieldEnd::enter,
     "",
     2,
     ".."},
    {"control characters are refused",
     's',
     3,
     {1, 9, 'q', key::enter},
     FieldEnd::enter,
     "q",
     2,
     "q.."},
    {"accented letters as typed, other characters above 127 refused",
     's',
     4,
     {128, 200, 164, 155, 'q', key::enter},
     FieldEnd::enter,
     "\x80\xa4q",
     2,
     "\x80\xa4q."},
    {"a character the code page lacks is refused",
     's',
     4,
     {'P', 'e', key::unmappedCharacter, 'a', key::enter},
     FieldEnd::enter,
     "Pea",
     1,
     "Pea."},
    {"no accented letters in upper-case text",
     'S',
     3,
     {164, 'b', key::enter},
     FieldEnd::enter,
     "B",
     1,
     "b.."},
    {"digits in a text field", 'S', 2, {'4', '2', key::enter}, FieldEnd::enter, "42", 0, "42"},
    {"lower-case kind n reads digits",
     'n',
     2,
     {'x', '7', key::enter},
     FieldEnd::enter,
     "7",
     1,
     "7."},
};

// A fresh console for each case starts the tune count and key queue anew, so one case cannot spoil
// the next.
TEST(FieldInput, KeysKindsAndEndings) {
    for (const InputCase& c : inputCases) {
        HeadlessConsole console;
        setConsole(&console);
        console.setColour(textColour, backColour);
        console.locate(row, column);
        // The dots are laid before the edit, so cells that are never typed into still compare as
        // dots, as in "5.".
        console.write(std::string(c.maxLength, '.'));
        for (int k : c.keys)
            console.pushKey(k);
        const FieldResult r =
            editField("", textColour, dotColour, backColour, row, column, c.kind, c.maxLength);
        EXPECT_EQ(r.end, c.end) << c.what;
        EXPECT_EQ(r.text, c.text) << c.what;
        EXPECT_EQ(static_cast<int>(console.tunes().size()), c.tunes) << c.what;
        // The count alone would accept any other tune in place of the refusal.
        for (int tune : console.tunes())
            EXPECT_EQ(tune, refusalTune) << c.what;
        EXPECT_EQ(console.screenRow(row).substr(column - 1, c.maxLength), c.shown) << c.what;
        EXPECT_EQ(console.keysWaiting(), 0u) << c.what;
        EXPECT_FALSE(console.cursorVisible()) << c.what;
        // The console is a local of the loop body, so the pointer is cleared before it dies. The
        // EXPECT checks above do not return on failure, so this line is still reached.
        setConsole(nullptr);
    }
}

// F10 also carries an empty text, yet empty() is false for it; a caller testing empty() does not
// mistake the marker for a blank answer.
TEST(FieldInput, EmptyTextReadsLikeEscapeButF10DoesNot) {
    FieldResult enter{FieldEnd::enter, ""};
    FieldResult escape{FieldEnd::escape, ""};
    FieldResult f10{FieldEnd::f10, ""};
    FieldResult typed{FieldEnd::enter, "XYZZY"};
    EXPECT_TRUE(enter.empty());
    EXPECT_TRUE(escape.empty());
    EXPECT_FALSE(f10.empty());
    EXPECT_TRUE(f10.isF10());
    EXPECT_FALSE(typed.isF10());
    EXPECT_FALSE(typed.empty());
}

// Each step checks the screen left by the previous step's keys, then pushes the next ones.
TEST(FieldInput, PromptColoursAndCursor) {
    ScriptedConsole c;
    c.then([](ScriptedConsole& c) {
         // Input begins right after the prompt, the cursor shown after the last character.
         EXPECT_TRUE(c.cursorVisible());
         EXPECT_EQ(c.cursorRow(), 5);
         // The prompt's eight characters fill columns 10 to 17, so input starts at 18.
         EXPECT_EQ(c.cursorColumn(), 18);
         c.pushText("ab");
     })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.cursorColumn(), 20);
            // Both ends of the span count: columns 10 to 19 are ten cells.
            EXPECT_EQ(c.span(5, 10, 19), "Prompt: ab");
            EXPECT_EQ(c.at(5, 10).foreground(), textColour);
            EXPECT_EQ(c.at(5, 18).foreground(), textColour);
            EXPECT_EQ(c.at(5, 18).background(), backColour);
            c.pushKey(key::backspace);
        })
        .then([](ScriptedConsole& c) {
            EXPECT_EQ(c.cursorColumn(), 19);
            EXPECT_EQ(c.span(5, 18, 19), "a.");
            // Backspace must restore the dot's own colour as well as its character.
            EXPECT_EQ(c.at(5, 19).foreground(), dotColour);
            c.pushKey(key::enter);
        });
    const FieldResult r = editField("Prompt: ", textColour, dotColour, backColour, 5, 10, 's', 3);
    EXPECT_EQ(r.text, "a");
    // Without this check, a step that never ran would take its expectations with it unnoticed.
    EXPECT_TRUE(c.scriptDone());
    EXPECT_FALSE(c.cursorVisible());
}

// An unknown kind ends the program instead of returning a result, so the call goes through
// runToEnd, which hands back how it ended.
TEST(FieldInput, UnknownKindStopsTheProgram) {
    ScriptedConsole c;
    const ProgramEnd end =
        runToEnd([] { editField("", textColour, dotColour, backColour, row, column, 'X', 2); });
    EXPECT_EQ(end.kind, ProgramEnd::Kind::exit);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.lastWords, fieldKindError);
    // The message must also be visible on the field's row, at whatever column.
    EXPECT_NE(c.row(row).find(std::string(fieldKindError)), std::string::npos);
}

}  // namespace
}  // namespace gs::testing
