// The glossary: its lookups (entries, joined abbreviations, blanks), the code-page texts of
// every entry, and the README's list of abbreviations, which must be the one it makes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "lib/dialogue/glossary.h"

namespace gs {
namespace {

// Checks how an abbreviation as shown on a screen becomes a meaning, and how meanings reach the
// screen and the README. A shown text is first reduced to a key without surplus blanks, then
// looked up within its kind, either as an entry or as two parts joined by a slash. Meanings are
// held in UTF-8 and turned into code-page bytes for display. The same sections also make the
// README's list, so changing an entry makes the last test fail until that list is written again.
TEST(Glossary, LooksUpEntriesJoinedAbbreviationsAndBlanks) {
    struct Case {
        const char* shown;
        GlossaryKind kind;
        const char* meaning;  // "" when the glossary does not know it
    };
    // The kind decides between equal abbreviations: 1B is singles as a statistic and first base as
    // a position. Blanks before the slash or at the end do not matter, and a slash with nothing
    // after it has no meaning unless the glossary knows it so, as with G/.
    const Case cases[] = {
        {"SECA", GlossaryKind::statistic, "secondary average: (TB − H + SB + BB) / AB"},
        {"SECA ", GlossaryKind::statistic, "secondary average: (TB − H + SB + BB) / AB"},
        {"RC/G", GlossaryKind::statistic,
         "runs created per game: RC / OM × the outs in a game of the era (25.5, 26 or 27)"},
        {"HR/9", GlossaryKind::statistic, "home runs per nine innings"},
        {"R /9  ", GlossaryKind::statistic, "runs per nine innings"},
        {"TC/G", GlossaryKind::statistic, "total chances per game"},
        {"BB/PA", GlossaryKind::statistic, "walks per plate appearance"},
        {"G/", GlossaryKind::statistic, "games per one: G / the count"},
        {"2  Tms ", GlossaryKind::statistic,
         "two clubs in the season (3 Tms, 4 Tms: three or four)"},
        {"1B", GlossaryKind::statistic, "singles: H − 2B − 3B − HR"},
        {"1B", GlossaryKind::position, "first base"},
        {"SS", GlossaryKind::statistic, ""},
        {"HR/", GlossaryKind::statistic, ""},
        {"/", GlossaryKind::statistic, ""},
        {"XYZ/9", GlossaryKind::statistic, ""},
        {"HR/9", GlossaryKind::position, ""},
        {"", GlossaryKind::statistic, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shown);
        EXPECT_EQ(glossaryMeaning(k.shown, k.kind), k.meaning);
    }
    // Blanks at the ends go and runs of blanks inside shrink to one.
    EXPECT_EQ(glossaryKey("  Yrs  @ PP "), "Yrs @ PP");
    EXPECT_EQ(firstPhrase("hits (by a batter; allowed)"), "hits");
}

// Each abbreviation once in its kind, written as the lookup takes it, with a meaning that
// the screen's code page shows whole.
TEST(Glossary, EveryEntryIsOneOfItsKindAndShowsInTheCodePage) {
    // Kind and abbreviation together must be unique, also across sections of the same kind; the
    // same abbreviation in two kinds is allowed.
    std::set<std::pair<int, std::string>> seen;
    for (const GlossarySection& section : glossarySections()) {
        SCOPED_TRACE(section.title);
        EXPECT_FALSE(section.entries.empty());
        for (const GlossaryEntry& entry : section.entries) {
            SCOPED_TRACE(entry.abbreviation);
            EXPECT_TRUE(
                seen.insert({static_cast<int>(section.kind), std::string(entry.abbreviation)})
                    .second);
            // An entry must already be in key form, with no blanks that glossaryKey would remove.
            EXPECT_EQ(glossaryKey(entry.abbreviation), entry.abbreviation);
            EXPECT_FALSE(firstPhrase(entry.meaning).empty());
            const std::string shown = glossaryScreenText(entry.meaning);
            // A question mark replaces what the code page lacks, so a meaning cannot contain one
            // of its own either.
            EXPECT_EQ(shown.find('?'), std::string::npos) << shown;
            EXPECT_EQ(entry.meaning.find('|'), std::string::npos);  // a table cell of the README
        }
    }
}

TEST(Glossary, ScreenTextsStandInForWhatTheCodePageLacks) {
    EXPECT_EQ(glossaryScreenText("a − b × c…"), "a - b x c...");
    // The literal is split because the letter a would be taken as a further hex digit of \xA4.
    EXPECT_EQ(glossaryScreenText("Peña"),
              "Pe\xA4"
              "a");
    EXPECT_EQ(glossaryScreenText("€ 5"), "? 5");
    // These are the first two bytes of a three-byte character; together they give one question
    // mark, not two.
    EXPECT_EQ(glossaryScreenText("cut \xE2\x88"), "cut ?");  // a character cut off
    EXPECT_EQ(glossaryScreenText("\x88x"), "?x");            // a byte of one, alone
}

TEST(Glossary, TheReadmeListIsReplacedBetweenItsMarkersOnly) {
    const std::string begin(glossaryBeginMarker);
    const std::string end(glossaryEndMarker);
    std::string text = "# Title\n\n" + begin + "\nold list\n" + end + "\n\nAfter.\n";
    ASSERT_TRUE(replaceReadmeGlossary(text));
    EXPECT_EQ(text, "# Title\n\n" + begin + "\n" + glossaryMarkdown() + end + "\n\nAfter.\n");
    // No markers, a missing end and markers in the wrong order must each be refused with the text
    // unchanged. The loop takes copies because the function edits its argument in place.
    for (std::string broken :
         {std::string("no markers\n"), begin + "\nno end\n", end + "\n" + begin + "\n"}) {
        const std::string before = broken;
        EXPECT_FALSE(replaceReadmeGlossary(broken));
        EXPECT_EQ(broken, before);
    }
}

TEST(Glossary, TheReadmeHoldsTheListTheGlossaryMakes) {
    std::ifstream in(std::string(GS_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in) << "README.md not found in " << GS_SOURCE_DIR;
    std::ostringstream all;
    all << in.rdbuf();
    const std::string readme = all.str();
    // Replacing the list in a copy must change nothing if the README is up to date.
    std::string made = readme;
    ASSERT_TRUE(replaceReadmeGlossary(made)) << "README.md has lost its glossary markers";
    // EXPECT_TRUE on the comparison keeps a failure from printing both whole texts.
    EXPECT_TRUE(made == readme) << "README.md's list of abbreviations differs from the glossary: "
                                   "build/bin/gsglossary --readme README.md writes it anew";
}

}  // namespace
}  // namespace gs
