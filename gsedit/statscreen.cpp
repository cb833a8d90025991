// The statistical edit screen: the 25 fields of a batting season or the 26 of a pitching
// season in three columns, with the prompts left of the divider at column 23 and the
// field's maximum and notes right of it.
#include <array>
#include <string>

#include "console/console.h"
#include "data/codes.h"
#include "data/dataset.h"
#include "data/guardedsave.h"
#include "gsedit/editscreen.h"
#include "gsedit/seasonspan.h"
#include "lib/screen/blankrows.h"
#include "lib/screen/text.h"

namespace gs {

namespace {

constexpr int helpColumn = 24;
constexpr int helpWidth = 55;
constexpr int identityColumn = 3;
constexpr int positionEndColumn = 78;
constexpr std::string_view maximumText = "Current Field MAXIMUM Value :";

// A number as the screen writes it: a space before a value that is not negative.
std::string spacedNumber(int value) {
    return (value >= 0 ? " " : "") + std::to_string(value);
}

// A number right-aligned in five columns.
std::string fiveColumns(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    return text;
}

// An explanatory note of a value prompt: its place and text, in the alert colour.
struct Note {
    int row;
    int column;
    std::string_view text;
};
constexpr Note teamNote{19, 32, "Consult your manual for valid Team Codes"};
constexpr Note clearNote{20, 36, "Zero will reset all other Fields"};
constexpr Note unknownNote{19, 35, "When a value is unknown enter 9999"};
constexpr Note thirdsNote{20, 32, "Innings Pitched MUST end with a 0, 3 or 7"};

class StatScreen : public EditScreen {
  public:
    StatScreen(const SessionSettings& settings, const EditorOptions& options, Category category,
               const PlayerHeader& header, int chosenHeader, SeasonRecord& season, int record,
               int year)
        : EditScreen(settings, options),
          category_(category),
          h_(header),
          chosen_(chosenHeader),
          season_(season),
          record_(record),
          year_(year),
          started_(encode(season)) {}

  private:
    std::string_view title() const override { return "Edit Statistical Data"; }
    std::string_view fieldsAbout() const override {
        return "Lg/Tm No. 1 and No. 2 are the codes of the season's clubs (0 for No. 1 clears "
               "the whole season); a count that is not known is 9999.";
    }
    std::vector<std::string> labelTerms() const override {
        return {"Lg/Tm", "GIDP", "Int.", "Inn. Pitched *10"};
    }
    int dividerColumn() const override { return 23; }
    const PromptPlace& prompts() const override { return statPrompts(category_); }

    void paintFields() override {
        paintFrame();
        blankRows(s_.backColour, 2, 2, 2, 78);
        const std::string position(positionShort(h_.primaryPosition));
        const int positionColumn = positionEndColumn - static_cast<int>(position.size()) + 1;
        std::string identity = h_.firstName.trimmed() + " " + h_.lastName.trimmed() + " -" +
                               spacedNumber(year_) + " " + seasonTeamsText(season_);
        // Long names and team texts are cut so that the line stays on its row.
        const std::size_t room = static_cast<std::size_t>(positionColumn - identityColumn - 1);
        if (identity.size() > room) identity.resize(room);
        paintText(s_.titleColour, s_.backColour, 2, identityColumn, identity, 0);
        paintText(s_.titleColour, s_.backColour, 2, positionColumn, position, 0);

        const auto& fields = statFields(category_);
        for (int n = 1; n <= statFieldCount(category_); ++n) {
            const StatField& field = fields[n - 1];
            paintText(s_.alertColour, s_.backColour, field.row, field.column - (n <= 9 ? 1 : 2),
                      std::to_string(n), 0);
            paintText(s_.titleColour, s_.backColour, field.row, field.column + 1,
                      std::string(field.label) + " :" + spacedNumber(season_.field(n)), 0);
        }
    }

    void paintNumberPrompt() override {
        blankRows(s_.backColour, 15, 15, helpColumn, helpWidth);
        blankRows(s_.backColour, 18, 19, 2, 20);
        blankRows(s_.backColour, 18, 20, helpColumn, helpWidth);
        paintText(s_.titleColour, s_.backColour, 18, 34,
                  "Enter a Field Number between 1 and" + spacedNumber(prompts().highestField), 0);
    }

    bool fieldReady(int) const override { return true; }

    ValueInput paintValuePrompt(int f) override {
        blankRows(s_.backColour, 15, 15, helpColumn, helpWidth);
        blankRows(s_.backColour, 18, 20, helpColumn, helpWidth);
        paintText(s_.titleColour, s_.backColour, 18, 35,
                  std::string(maximumText) + fiveColumns(statFieldMaximum(category_, f)), 0);
        const auto note = [this](const Note& n) {
            paintText(s_.alertColour, s_.backColour, n.row, n.column, n.text, 0);
        };
        if (f == bat::team1 || f == bat::team2) {
            note(teamNote);
            if (f == bat::team1) note(clearNote);
        } else {
            note(unknownNote);
            if (category_ == Category::pitching && f == pit::inningsPitchedX10) note(thirdsNote);
        }
        return {fieldKind::digits, 4};
    }

    void clearValueHelp() override { blankRows(s_.backColour, 18, 19, helpColumn, helpWidth); }

    bool accept(int f, const std::string& typed) override {
        const int v = typedNumber(typed);
        return v >= 0 && acceptStatValue(season_, category_, year_, f, v);
    }

    // Only a record of the player's own seasons is written (seasonspan.h). The season is
    // written while it holds what the screen started from, then the header's edited mark;
    // a failure puts back what was written, and a kill between the two is undone by the
    // next save (guardedsave.h), so that the season never changes without the mark.
    bool save(std::vector<std::string>& why) override {
        why = seasonRecordRefusal(s_, category_, chosen_, record_, year_);
        if (!why.empty()) return false;
        const auto bytes = encode(season_);
        const GuardedRecord season{category_ == Category::batting ? s_.batterPath : s_.pitcherPath,
                                   seasonRecordLength,
                                   record_,
                                   {started_.begin(), started_.end()},
                                   {bytes.begin(), bytes.end()}};
        // The mark where the set's format keeps it.
        const DataSetFormat format = s_.dataSet.format;
        const GuardedRecord header{s_.headerPath,
                                   recordLengths(format).header,
                                   chosen_,
                                   {},
                                   {},
                                   headerEditFlagOffset(format),
                                   'Y'};
        const GuardedSaveOutcome outcome = saveGuarded({season, header}, saveOptions());
        if (outcome.result == GuardedSaveResult::written) return true;
        why = saveFailureLines(outcome, {seasonNotWrittenText, headerNotWrittenText},
                               options_.saveWaitSeconds);
        return false;
    }

    Category category_;
    const PlayerHeader& h_;
    int chosen_;
    SeasonRecord& season_;
    int record_;
    int year_;
    std::array<uint8_t, seasonRecordLength> started_;
};

}  // namespace

EditOutcome editStatistics(const SessionSettings& settings, const EditorOptions& options,
                           Category category, const PlayerHeader& editHeader, int chosenHeader,
                           SeasonRecord& editSeason, int editRecord, int editYear) {
    StatScreen screen(settings, options, category, editHeader, chosenHeader, editSeason, editRecord,
                      editYear);
    return screen.run();
}

}  // namespace gs
