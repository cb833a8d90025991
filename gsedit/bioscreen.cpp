// The biographical edit screen: the eleven editable fields of a header record around the
// divider at column 41, with the field and value prompts on its left and the help lines
// on its right.
#include <array>
#include <string>

#include "console/console.h"
#include "data/codes.h"
#include "data/dataset.h"
#include "data/guardedsave.h"
#include "data/recordfile.h"
#include "gsedit/editscreen.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

// Supplies the biographical part of an edit screen whose loop lives in the EditScreen base:
// painting the fields, the prompts and help, checking a typed value and saving. Everything works
// on one header record, held by reference, so accepted values show at the next paintFields and are
// what save encodes. A copy of the stored bytes, taken at construction, lets save notice that the
// record on disk has changed since. Fields are addressed by number throughout, with their places
// and labels read from the bioFields table.
constexpr int helpRow = 18;
constexpr int helpColumn = 43;
constexpr int helpWidth = 36;
constexpr std::string_view numberHelp = "Enter Field Number between 1 and 11";

// A field number in two columns and a space: " 7 ", "10 ".
std::string numberLabel(int number) {
    std::string text = std::to_string(number);
    if (text.size() < 2) text.insert(0, 1, ' ');
    return text + " ";
}

class BioScreen : public EditScreen {
  public:
    // The snapshot in started_ is encoded here, before any value can be accepted; taken later, it
    // would contain the user's own edits and no longer match the file.
    BioScreen(const SessionSettings& settings, const EditorOptions& options, PlayerHeader& header,
              int chosenHeader)
        : EditScreen(settings, options),
          h_(header),
          chosen_(chosenHeader),
          started_(encodeRecord(header, settings.dataSet.format)) {}

  private:
    std::string_view title() const override { return "Edit Biographical Data"; }
    std::string_view fieldsAbout() const override {
        return "The names, the primary position and the first and last seasons cannot be "
               "changed here; the other fields can.";
    }
    int dividerColumn() const override { return 41; }
    const PromptPlace& prompts() const override { return bioPrompts; }

    void paintFields() override {
        paintFrame();
        // The identity line is centred and may vary in length, so its row is blanked first.
        blankRows(s_.backColour, 2, 2, 2, 78);
        const std::string identity = h_.firstName.trimmed() + " " + h_.lastName.trimmed() + ", " +
                                     std::to_string(h_.firstYear) + "-" +
                                     std::to_string(h_.lastYear) + ", " +
                                     std::string(positionShort(h_.primaryPosition));
        paintText(s_.titleColour, s_.backColour, 2, 0, identity, 1);
        for (const BioField& field : bioFields) {
            // Entries numbered 0 cannot be chosen and get no label or value here.
            if (field.number == 0) continue;
            // The label is three characters wide for numbers up to 99, so starting three columns
            // to the left makes it end right before the field's text.
            paintText(s_.alertColour, s_.backColour, field.row, field.column - 3,
                      numberLabel(field.number), 0);
            const std::string shown =
                " " + std::string(field.label) + " : " + bioValueText(h_, field.number);
            paintText(s_.titleColour, s_.backColour, field.row, field.column, shown, 0);
            // The stored value is shown as it is, with the short position name after it; its
            // column follows from the length of the text just painted.
            if (field.number == bioField::secondaryPosition) {
                paintText(s_.whiteColour, s_.backColour, field.row,
                          field.column + static_cast<int>(shown.size()),
                          " (" + std::string(positionShort(h_.secondaryPosition)) + ")", 0);
            }
        }
    }

    void paintNumberPrompt() override {
        paintText(s_.titleColour, s_.backColour, helpRow, helpColumn, numberHelp, 0);
        // Clears the value prompt's rows on the left, columns 2 to 39, which stops short of the
        // divider at column 41.
        blankRows(s_.backColour, 18, 19, 2, 38);
    }

    bool fieldReady(int f) const override { return bioFieldReady(h_, f); }

    ValueInput paintValuePrompt(int f) override {
        // The old help goes first, since a shorter new text would leave the end of the longer one
        // standing.
        clearValueHelp();
        const HelpLines help = bioHelp(h_, f, latestYear());
        paintText(s_.titleColour, s_.backColour, helpRow, helpColumn, help.first, 0);
        paintText(s_.titleColour, s_.backColour, helpRow + 1, helpColumn, help.second, 0);
        const BioField* field = bioFieldByNumber(f);
        return {bioFieldKind(f), field != nullptr ? field->width : 1};
    }

    void clearValueHelp() override {
        blankRows(s_.backColour, helpRow, helpRow + 1, helpColumn, helpWidth);
    }

    bool accept(int f, const std::string& typed) override {
        // Uses the same year limit as the help in paintValuePrompt, so a change to one must be
        // made to the other.
        return acceptBioValue(h_, f, typed, latestYear());
    }

    // The current year by the console's clock: the last year a death year may take.
    static int latestYear() { return yearOfDateText(con().dateText()); }

    // Written only while the record holds what the screen started from; a change of the
    // edited mark alone (a season saved meanwhile) is no conflict.
    bool save(std::vector<std::string>& why) override {
        // The edited mark is put on a copy, so a failed save leaves h_ without it; h_ takes the
        // mark over only once the record is written.
        PlayerHeader marked = h_;
        marked.editFlag.assign("Y");
        const DataSetFormat format = s_.dataSet.format;
        // Carries both the bytes expected on disk and the bytes to write, in the data set's own
        // format, so that the two compare byte for byte. The flag's offset and 'Y' name the one
        // difference that is tolerated.
        GuardedRecord record{s_.headerPath,
                             recordLengths(format).header,
                             chosen_,
                             started_,
                             encodeRecord(marked, format),
                             headerEditFlagOffset(format),
                             'Y'};
        const GuardedSaveOutcome outcome = saveGuarded({record}, saveOptions());
        if (outcome.result == GuardedSaveResult::written) {
            h_ = marked;
            return true;
        }
        why = saveFailureLines(outcome, {headerNotWrittenText}, options_.saveWaitSeconds);
        return false;
    }

    // The caller's record, not a copy: it must outlive the screen.
    PlayerHeader& h_;
    int chosen_;
    std::vector<uint8_t> started_;  // the header as stored, in the set's format
};

}  // namespace

EditOutcome editBiography(const SessionSettings& settings, const EditorOptions& options,
                          PlayerHeader& editHeader, int chosenHeader) {
    // Values are accepted straight into editHeader, so after the run it can hold changes that were
    // not saved.
    BioScreen screen(settings, options, editHeader, chosenHeader);
    return screen.run();
}

}  // namespace gs
