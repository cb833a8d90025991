// The loop both edit screens share: field-number prompt, value prompt, saving and
// cancelling, and the frame they are drawn in.
#include "gsedit/editscreen.h"

#include <array>
#include <utility>

#include "console/console.h"
#include "lib/dialogue/keys.h"
#include "lib/dialogue/messagebox.h"
#include "lib/dialogue/question.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/screenframe.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

// These rows depend on each other: the rule at 16 sits on the divider, which fills rows 17 to 20
// and ends in the bottom border at 21. With the message box starting at row 8, its second text
// line falls on row 10, where the confirm question is asked.
constexpr int ruleRow = 16;
constexpr int firstHelpRow = 17;
constexpr int lastHelpRow = 20;
constexpr int frameBottomRow = 21;
constexpr int messageTop = 8;
constexpr int confirmRow = 10;
constexpr int confirmColumn = 36;
constexpr int numberWidth = 2;
constexpr std::string_view fieldNumberText = "Field Number : ";
constexpr std::string_view newValueText = "New Value    : ";
// showBox shows a message for 5 seconds times its factor, so a failure, at 1.0, stays twice as
// long as a success.
constexpr float savedFactor = 0.5f;  // the saved message stays 2.5 s
constexpr float failedFactor = 1.0f;
constexpr std::size_t boxLineWidth = 74;

}  // namespace

// Turns the outcome of a guarded save into the lines for the message box. A written save gives no
// lines, and only notWritten leaves the switch to reach the shared ending below.
std::vector<std::string> saveFailureLines(const GuardedSaveOutcome& outcome,
                                          const std::vector<std::string_view>& notWritten,
                                          double waitSeconds) {
    switch (outcome.result) {
        case GuardedSaveResult::written:
            return {};
        case GuardedSaveResult::changedElsewhere:
            return {std::string(changedElsewhereText)};
        case GuardedSaveResult::held:
            // Adding 0.5 before the cast rounds to the nearest whole second, so a wait of 4.6 is
            // reported as 5.
            return {"Another Editor's Save Did Not End in " +
                        std::to_string(static_cast<int>(waitSeconds + 0.5)) + " Seconds",
                    outcome.reason};
        case GuardedSaveResult::partlyWritten:
            return {std::string(partlyWrittenText), outcome.reason};
        case GuardedSaveResult::notWritten:
            break;
    }
    // The record index selects the caller's text for that record. An index past the list means the
    // journal: with two texts, 0 and 1 name a record and 2 gives the journal text. The size test
    // must come before the indexing.
    const std::string_view what =
        outcome.record < notWritten.size() ? notWritten[outcome.record] : journalNotWrittenText;
    return {std::string(what), outcome.reason};
}

ScreenHelp EditScreen::fieldNumberHelp() const {
    ScreenHelp h;
    h.title = std::string(title());
    h.about = {
        "Type the number of a field and ENTER, then its new value. The values are "
        "tested as they are typed in; nothing reaches the data set before F10.",
        std::string(fieldsAbout())};
    h.keys = {{"digits", "the number of the field to change"},
              {"Backspace", "takes the last digit back"},
              {"ENTER", "goes to the new value of that field"},
              {"F10", "saves all changes"},
              {"ESC", "cancels the changes (after a question when there are any)"},
              {"F1", "this help"}};
    const std::vector<std::string> terms = labelTerms();
    if (!terms.empty()) h.glossary = {{"Abbreviations", terms}};
    return h;
}

// Starts from the field-number help so that the title and the glossary stay the same at both
// prompts, then replaces the introduction and the key list.
ScreenHelp EditScreen::newValueHelp() const {
    ScreenHelp h = fieldNumberHelp();
    h.about = {
        "Type the new value of the field and ENTER; the help beside the prompt says what "
        "the field takes. A value it refuses sounds a tone and the prompt stays.",
        std::string(fieldsAbout())};
    h.keys = {{"letters, digits", "the new value"},
              {"Backspace", "takes the last character back"},
              {"ENTER", "stores the value in the working copy"},
              {"ESC", "back to the field number; the field keeps its value"},
              {"F1", "this help"}};
    return h;
}

void EditScreen::paintFrame() {
    Console& c = con();
    c.showPage(0);
    drawFramePart(title(), s_.titleColour, s_.frameColour, s_.backColour, framePart::mainFrame);
    drawFramePart(editKeyHelp, s_.titleColour, s_.frameColour, s_.backColour,
                  framePart::keyHelpBar);
    // The rule goes over the finished frame and the divider over the rule. The junction characters
    // (CP437 C2 at the top, C1 at the bottom) replace the line characters already there, so
    // drawing them earlier would leave a gap in the joints.
    paintText(s_.frameColour, s_.backColour, ruleRow, 1, s_.singleRule, 0);
    const int divider = dividerColumn();
    paintText(s_.frameColour, s_.backColour, ruleRow, divider, "\xC2", 0);
    for (int row = firstHelpRow; row <= lastHelpRow; ++row)
        paintText(s_.frameColour, s_.backColour, row, divider, "\xB3", 0);
    paintText(s_.frameColour, s_.backColour, frameBottomRow, divider, "\xC1", 0);
}

WindowRecord EditScreen::helpColours() const {
    WindowRecord colours;
    setWindowColours(colours, s_.windowColours);
    return colours;
}

void EditScreen::showBox(const std::vector<std::string>& lines, float factor) {
    blankRows(s_.backColour, 5, 15, 2, 78);
    // A line the box cannot hold is cut to the screen's width within the frame.
    std::vector<std::string> shown = lines;
    // Works on a copy, because failure reasons can be longer than the box and the caller's lines
    // must stay whole.
    for (std::string& line : shown)
        if (line.size() > boxLineWidth) line.resize(boxLineWidth);
    showMessageBox(shown, static_cast<int>(shown.size()), messageTop, s_.titleColour,
                   s_.alertColour, s_.backColour, factor);
}

// Builds the options for one save. The pause callback holds a pointer to this screen, so the
// screen must outlive the options.
SaveOptions EditScreen::saveOptions() {
    // The callback keeps its own start time between calls, which is why the lambda is mutable. The
    // negative start marks the first call: only then is the waiting box drawn and the clock read,
    // so a save that never has to wait shows no box.
    LockPause pause = [this, start = -1.0]() mutable {
        Console& c = con();
        if (start < 0) {
            start = c.steadySeconds();
            blankRows(s_.backColour, 5, 15, 2, 78);
            const std::array<std::string, 1> lines{std::string(waitingText)};
            drawMessageBox(lines, 1, messageTop, s_.titleColour, s_.alertColour, s_.backColour);
        }
        // False ends the waiting. With a limit of 5, calls return true after one tick each until 5
        // seconds have passed since the first call; with a limit of 0 the first call already gives
        // up.
        if (c.steadySeconds() - start >= options_.saveWaitSeconds) return false;
        c.waitTicks(1);
        return true;
    };
    return {options_.writer, std::move(pause), s_.dataSetPath};
}

FieldResult EditScreen::askFieldNumber() {
    const PromptPlace& p = prompts();
    // The value prompt puts its own key help in the bar, so the bar is drawn again each time the
    // field number is asked.
    drawFramePart(editKeyHelp, s_.titleColour, s_.frameColour, s_.backColour,
                  framePart::keyHelpBar);
    paintNumberPrompt();
    const int input = p.numberColumn + static_cast<int>(fieldNumberText.size());
    paintText(s_.titleColour, s_.backColour, p.numberRow, p.numberColumn, fieldNumberText, 0);
    paintText(s_.alertColour, s_.backColour, p.numberRow, input, "..", 0);
    // The scope must be a named object: it has to live until editField has returned for F1 to show
    // this prompt's help.
    const HelpScope help(fieldNumberHelp(), helpColours());
    return editField("", s_.titleColour, s_.alertColour, s_.backColour, p.numberRow, input,
                     fieldKind::digits, numberWidth);
}

// Repeats the prompt until a value is accepted or the input comes back empty. Each pass repaints
// the help and the dots, which removes the refused text.
void EditScreen::askValue(int f) {
    const PromptPlace& p = prompts();
    const int input = p.valueColumn + static_cast<int>(newValueText.size());
    for (;;) {
        const ValueInput value = paintValuePrompt(f);
        drawFramePart(valueKeyHelp, s_.titleColour, s_.frameColour, s_.backColour,
                      framePart::keyHelpBar);
        paintText(s_.titleColour, s_.backColour, p.valueRow, p.valueColumn, newValueText, 0);
        paintText(s_.alertColour, s_.backColour, p.valueRow, input, std::string(value.width, '.'),
                  0);
        const HelpScope help(newValueHelp(), helpColours());
        const FieldResult typed = editField("", s_.titleColour, s_.alertColour, s_.backColour,
                                            p.valueRow, input, value.kind, value.width);
        // Saving is possible only from the field-number prompt, so F10 is refused here and a
        // half-typed value can't be mistaken for a stored one.
        if (typed.isF10()) {
            soundRefusal();
            continue;
        }
        // Empty input leaves before accept is called, so the working copy is untouched and
        // changesMade_ keeps its state.
        if (typed.empty()) {
            clearValueHelp();
            return;
        }
        // Any accepted value counts as a change, even one equal to the old value. The full repaint
        // is needed because one value can alter other fields too.
        if (accept(f, typed.text)) {
            changesMade_ = true;
            paintFields();
            return;
        }
        soundRefusal();
    }
}

// Only "Y" gives up the changes; every other answer, an empty one included, returns to editing.
bool EditScreen::confirmCancel() {
    // The box holds the question on its second line, asked at once.
    showBox({std::string(notSavedText), ""}, 0);
    con().setColour(s_.alertColour, s_.backColour);
    std::string answer;
    askOneKey(confirmPrompt, confirmRow, confirmColumn, 1, answer);
    return answer == "Y";
}

// Alternates between the field-number prompt and the value prompt until an outcome is reached.
// After a failed save changesMade_ stays true, so F10 tries again and ESC still asks first.
EditOutcome EditScreen::run() {
    changesMade_ = false;
    paintFields();
    for (;;) {
        const FieldResult typed = askFieldNumber();
        if (typed.isF10()) {
            // Without changes F10 ends the screen before save is called, so no file is touched.
            if (!changesMade_) return EditOutcome::unchanged;
            std::vector<std::string> why;
            if (save(why)) {
                showBox({std::string(savedText)}, savedFactor);
                return EditOutcome::saved;
            }
            // Nothing is claimed: the failure is shown and the changes stay on screen.
            why.insert(why.begin(), std::string(notSavedText));
            showBox(why, failedFactor);
            paintFields();
            continue;
        }
        if (typed.empty()) {
            if (!changesMade_) return EditOutcome::unchanged;
            if (confirmCancel()) return EditOutcome::cancelled;
            paintFields();
            continue;
        }
        const int f = typedNumber(typed.text);
        // Text that is not a number arrives as -1 and fails the first test. The range is tested
        // before fieldReady, so the screens are asked only about numbers from 1 to highestField.
        if (f < 1 || f > prompts().highestField || !fieldReady(f)) {
            soundRefusal();
            continue;
        }
        askValue(f);
    }
}

}  // namespace gs
