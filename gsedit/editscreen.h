// The two edit screens of the editor, biographical and statistical, and the loop they
// share: the fields shown numbered, a field number typed, then a new value that is tested
// and stored in the working copy; F10 saves everything, ESC cancels.
//
// Nothing reaches the disk before F10. A save rewrites records in place and only while
// they still hold what the screen started from (guardedsave.h): a record another editor
// changed meanwhile is not overwritten. A save that is refused or fails leaves the files
// as they were, is shown as such, and the screen goes on with the changes kept, so the
// user can try again or cancel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/guardedsave.h"
#include "data/records.h"
#include "data/session.h"
#include "gsedit/fields.h"
#include "lib/dialogue/fieldinput.h"
#include "lib/dialogue/keyhelp.h"

namespace gs {

// What the editor's saves take from their caller: how records are written (a stand-in in
// tests) and how long a save waits for another editor's save to end.
struct EditorOptions {
    RecordWriter writer;
    double saveWaitSeconds = 5;
};

// The lines under "Changes have not been Saved" after a guarded save that did not write:
// what was not written (notWritten[record], or the save's journal) and why.
std::vector<std::string> saveFailureLines(const GuardedSaveOutcome& outcome,
                                          const std::vector<std::string_view>& notWritten,
                                          double waitSeconds);

// How an edit screen ended.
enum class EditOutcome { saved, cancelled, unchanged };

// The texts of saving and cancelling.
inline constexpr std::string_view savedText = "Changes have been Saved";
inline constexpr std::string_view notSavedText = "Changes have not been Saved";
inline constexpr std::string_view confirmPrompt = "OK (Y/N)? ";
inline constexpr std::string_view headerNotWrittenText = "Player Biographical File Not Written";
inline constexpr std::string_view seasonNotWrittenText = "Player Statistical File Not Written";
inline constexpr std::string_view changedElsewhereText = "Player Record Changed Elsewhere";
inline constexpr std::string_view partlyWrittenText = "Player Files Only Partly Written";
inline constexpr std::string_view journalNotWrittenText = "Save Journal Not Written";
inline constexpr std::string_view waitingText = "Waiting for Another Editor's Save ...";
inline constexpr std::string_view seasonRecordsDamagedText = "Player Season Records Damaged";
inline constexpr std::string_view headerNotReadText = "Player Biographical File Not Read";
inline constexpr std::string_view editKeyHelp =
    "  [F1] Help, [F10] Save All Changes, [ESC] Cancel Changes";
inline constexpr std::string_view valueKeyHelp = "  [F1] Help, [ESC] Select Field Number";

// One edit screen: what the shared loop asks of the biographical and statistical screens.
class EditScreen {
  public:
    EditScreen(const SessionSettings& settings, const EditorOptions& options)
        : s_(settings), options_(options) {}
    virtual ~EditScreen() = default;
    EditScreen(const EditScreen&) = delete;
    EditScreen& operator=(const EditScreen&) = delete;

    // Runs the screen until it is saved, cancelled or left without changes.
    EditOutcome run();

  protected:
    // What a value prompt reads: the input kind and the number of characters.
    struct ValueInput {
        char kind;
        int width;
    };

    // Draws the whole screen from the working copy: frame, identification line, fields.
    virtual void paintFields() = 0;
    // The screen's own parts of the field-number prompt (the clearing and its help text).
    virtual void paintNumberPrompt() = 0;
    // Whether the value prompt of field f may be given now.
    virtual bool fieldReady(int f) const = 0;
    // Clears the help area and writes the help texts of field f; returns its input.
    virtual ValueInput paintValuePrompt(int f) = 0;
    // Clears the help texts after ESC at the value prompt.
    virtual void clearValueHelp() = 0;
    // Tests a typed value and stores it in the working copy; false when refused.
    virtual bool accept(int f, const std::string& typed) = 0;
    // Writes the working copy back; on failure, the lines saying why nothing was saved.
    virtual bool save(std::vector<std::string>& why) = 0;

    // What the F1 help says of the screen's fields, and the abbreviations of its labels.
    virtual std::string_view fieldsAbout() const = 0;
    virtual std::vector<std::string> labelTerms() const { return {}; }

    // The screen's title, divider column and prompt places.
    virtual std::string_view title() const = 0;
    virtual int dividerColumn() const = 0;
    virtual const PromptPlace& prompts() const = 0;

    // The frame both screens share, on page 0.
    void paintFrame();
    // The options of a save in the data set's folder; while another editor's save holds a
    // record, the save says that it waits, and gives up after the options' wait.
    SaveOptions saveOptions();

    const SessionSettings& s_;
    const EditorOptions& options_;

  public:
    // The F1 help at the field-number prompt and at the value prompt.
    ScreenHelp fieldNumberHelp() const;
    ScreenHelp newValueHelp() const;

  private:
    // The window colours the help is drawn in.
    WindowRecord helpColours() const;
    // Rows 5-15 blanked and a message box of the lines from row 8, shown for 5 * factor
    // seconds.
    void showBox(const std::vector<std::string>& lines, float factor);
    // Reads a field number; the result of the input.
    FieldResult askFieldNumber();
    // Runs the value prompt of field f until a value is accepted or ESC.
    void askValue(int f);
    // ESC with changes: true when the user confirms losing them.
    bool confirmCancel();

    bool changesMade_ = false;
};

// The biographical screen over editHeader, record chosenHeader of HEADER.DAT.
EditOutcome editBiography(const SessionSettings& settings, const EditorOptions& options,
                          PlayerHeader& editHeader, int chosenHeader);

// The statistical screen over editSeason, record editRecord of the category's season file,
// season editYear of the player whose header is editHeader (record chosenHeader). A save
// also marks the header record on disk as edited; it writes nothing unless the record is
// one of that player's own (seasonspan.h).
EditOutcome editStatistics(const SessionSettings& settings, const EditorOptions& options,
                           Category category, const PlayerHeader& editHeader, int chosenHeader,
                           SeasonRecord& editSeason, int editRecord, int editYear);

}  // namespace gs
