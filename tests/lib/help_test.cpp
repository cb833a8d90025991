// The F1 help: its layout in lines and pages, the paged window over the screen and what it
// leaves behind, the keys read from a key-help bar, and the scopes through which selection
// lists and fields show a screen's help.
#include <string>
#include <vector>

#include "lib/dialogue/fieldinput.h"
#include "lib/dialogue/keyhelp.h"
#include "lib/screen/windows.h"
#include "libtest.h"

namespace gs::testing {
namespace {

// A record whose colours tell frame, text and title apart.
WindowRecord colours() {
    WindowRecord w;
    w.frameFg = 14, w.frameBg = 1;
    w.textFg = 15, w.textBg = 1;
    w.titleFg = 12, w.titleBg = 1;
    w.footFg = 10, w.footBg = 1;
    return w;
}

// A help of n one-line paragraphs "Line 1" .. and one key.
ScreenHelp longHelp(int n) {
    ScreenHelp h;
    h.title = "Long";
    for (int k = 1; k <= n; ++k)
        h.about.push_back("Line " + std::to_string(k));
    // The key adds a blank line, a heading and its own line, so a help of n paragraphs is n + 3
    // lines long.
    h.keys = {{"ESC", "close"}};
    return h;
}

// Tests that need keys set an idle hook, which runs when the code under test waits for input with
// no key queued. The hook looks at the screen as it stands and then pushes the next key, so screen
// contents and keys stay in step.
class Help : public LibTest {};

TEST_F(Help, TermsStandInAColumnWithTheirTextWrappedUnderIt) {
    ScreenHelp h;
    h.title = "Sample";
    h.cursorHelp = {"Home  = First Year"};
    h.about = {
        "A paragraph long enough to be wrapped: it goes on and on past the seventy-two "
        "columns of the window."};
    h.keys = {{"ENTER", "choose"}, {"Home, End", "the first item, the last item"}};
    // An unknown term is left out; a term of a second group shown once only; a term too
    // long for the column stands on a line of its own.
    h.glossary = {{"Shown", {"SECA", "HR/9", "ZZZ", "Career in Seasonal Notation"}},
                  {"Again", {"SECA", "R /9"}}};
    // The text column starts two blanks after the longest term that fits: "Home, End" has 9
    // letters, so its group's texts start after 2 + 9 + 2 = 13 characters. The overlong term does
    // not widen its group, whose texts stay at 2 + 4 + 2 = 8. SECA is missing under "Again"
    // because it was already explained, which leaves that group a column only three wide. Meanings
    // appear in their screen form, with a plain hyphen for the minus sign.
    const std::vector<std::string> expected{
        "Cursor Help",
        "  Home  = First Year",
        "",
        "A paragraph long enough to be wrapped: it goes on and on past the",
        "seventy-two columns of the window.",
        "",
        "Other Keys",
        "  ENTER      choose",
        "  Home, End  the first item, the last item",
        "",
        "Shown",
        "  SECA  secondary average: (TB - H + SB + BB) / AB",
        "  HR/9  home runs per nine innings",
        "  Career in Seasonal Notation",
        "        the career stated per standard season: every career count",
        "        divided by the seasons the career amounts to (Yrs Bat, Yrs @ PP",
        "        or, for a pitcher, Years)",
        "",
        "Again",
        "  R/9  runs per nine innings",
    };
    EXPECT_EQ(helpLines(h), expected);
}

TEST_F(Help, PagesNeitherEndOnAHeadingNorBeginOrEndBlank) {
    struct Case {
        const char* name;
        int paragraphs;
        std::vector<std::size_t> pageSizes;
    };
    // 18 lines, a blank and the heading "Keys" would put the heading on row 20.
    const Case cases[] = {
        {"one page", 5, {8}},
        {"the heading moves on", 18, {18, 2}},
        {"the heading fits on row 19", 17, {20}},
        {"full pages", 45, {20, 20, 8}},
    };
    // A page holds 20 lines. With 18 paragraphs the blank on row 19 is dropped and the heading
    // moves over, leaving 18 and 2 lines; with 45 there are 48 lines, so 20, 20 and 8.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto pages = helpPages(longHelp(k.paragraphs));
        std::vector<std::size_t> sizes;
        for (const auto& page : pages) {
            sizes.push_back(page.size());
            EXPECT_FALSE(page.front().empty());
            EXPECT_FALSE(page.back().empty());
            EXPECT_NE(page.back(), "Keys");
        }
        EXPECT_EQ(sizes, k.pageSizes);
    }
}

// A paging key is named only if there is a page in its direction, so a single page offers just
// ESC.
TEST_F(Help, FootersSayWhereThePagingKeysLead) {
    EXPECT_EQ(helpFooter(1, 1), " [ESC] Close Help ");
    EXPECT_EQ(helpFooter(1, 3), " Page 1 of 3   [PgDn] Next Page   [ESC] Close Help ");
    EXPECT_EQ(helpFooter(2, 3), " Page 2 of 3   [PgUp] [PgDn] Other Pages   [ESC] Close Help ");
    EXPECT_EQ(helpFooter(3, 3), " Page 3 of 3   [PgUp] Previous Page   [ESC] Close Help ");
}

// The window pages with PgUp, PgDn, Up, Down and any other key, refuses what leads
// nowhere, and closes after the last page, leaving every cell of the screen as it was.
TEST_F(Help, PagesWithTheKeysAndLeavesTheScreenAsItWas) {
    paintBackground();
    const std::vector<Cell> before = pageCells(0);
    const ScreenHelp help = longHelp(45);  // three pages
    // PgUp is refused on page 1, PgDn and Down lead to page 3, PgDn is refused there, Up goes back
    // to page 2, the first x moves on to page 3 and the second x closes the help.
    const std::vector<int> keys{key::pageUp, key::pageDown, key::down, key::pageDown,
                                key::up,     'x',           'x'};
    std::vector<std::string> firstLines;
    std::vector<std::string> footers;
    std::size_t next = 0;
    Cell frame;
    Cell text;
    c.setIdleHook([&](HeadlessConsole& h) {
        // The row is a string counted from 0, so offset 4 is column 5, the same place as the text
        // cell read below.
        firstLines.push_back(h.screenRow(3).substr(4, 8));
        footers.push_back(h.screenRow(23).substr(2, 76));
        frame = h.cell(h.displayedPage(), 2, 3);
        text = h.cell(h.displayedPage(), 3, 5);
        if (next < keys.size()) h.pushKey(keys[next++]);
    });
    showHelp(help, colours());
    // The hook holds references to locals of this test and must be gone before they are.
    c.setIdleHook(nullptr);
    EXPECT_EQ(firstLines, (std::vector<std::string>{"Line 1  ", "Line 1  ", "Line 21 ", "Line 41 ",
                                                    "Line 41 ", "Line 21 ", "Line 41 "}));
    EXPECT_NE(footers.front().find(helpFooter(1, 3)), std::string::npos);
    EXPECT_NE(footers.back().find(helpFooter(3, 3)), std::string::npos);
    EXPECT_EQ(c.tunes(), (std::vector<int>{2, 2}));  // PgUp on page 1, PgDn on page 3
    EXPECT_EQ(frame.ch, 0xDA);
    EXPECT_EQ(frame.foreground(), 14);
    EXPECT_EQ(text.foreground(), 15);
    EXPECT_EQ(c.displayedPage(), 0);
    EXPECT_EQ(pageCells(0), before);
    // The help used up the whole key list, so it did not close before the last x.
    EXPECT_EQ(c.keysWaiting(), 0u);
}

TEST_F(Help, EscapeClosesItFromAnyPageOverAnOpenWindow) {
    paintBackground();
    WindowRecord w = colours();
    w.top = 5, w.left = 5;
    const std::vector<std::string> items{" One ", " Two "};
    openWindow(w, items, " List ", "");
    // The list window was drawn on page 1, and that is the page the help must give back unchanged.
    const std::vector<Cell> before = pageCells(1);
    int shownOn = -1;
    c.setIdleHook([&](HeadlessConsole& h) {
        // The hook decides by what the footer says rather than by counting calls: it pages down
        // until page 2 is up, then presses ESC there, on a page that is neither first nor last.
        if (h.screenRow(23).find("Page 2 of") != std::string::npos) {
            shownOn = h.displayedPage();
            h.pushKey(key::escape);
        } else {
            h.pushKey(key::pageDown);
        }
    });
    showHelp(longHelp(45), colours());
    c.setIdleHook(nullptr);
    EXPECT_EQ(shownOn, 2);  // on the page above the list's
    EXPECT_EQ(c.displayedPage(), 1);
    EXPECT_EQ(pageCells(1), before);
}

TEST_F(Help, WithEveryWindowPageInUseItOnlySoundsTheTune) {
    const std::vector<std::string> items{" One "};
    // Six open windows take pages 1 to 6, which leaves none for the help.
    for (int k = 1; k <= 6; ++k) {
        WindowRecord w = colours();
        w.top = static_cast<int16_t>(k), w.left = static_cast<int16_t>(k);
        openWindow(w, items, "", "");
    }
    // The key is queued beforehand and must still be waiting afterwards: a help that cannot open
    // may not swallow input meant for the window below.
    c.pushKey('x');
    showHelp(longHelp(3), colours());
    EXPECT_EQ(c.tunes(), std::vector<int>{2});
    EXPECT_EQ(c.displayedPage(), 6);
    EXPECT_EQ(c.keysWaiting(), 1u);
}

TEST_F(Help, TheFormsHelpIsWhiteOnTheCategoryColour) {
    ScreenHelp h = longHelp(2);
    h.title = "Form";
    Cell frame;
    Cell text;
    std::string title;
    c.setIdleHook([&](HeadlessConsole& con) {
        frame = con.cell(con.displayedPage(), 2, 3);
        text = con.cell(con.displayedPage(), 3, 5);
        title = con.screenRow(2);
        con.pushKey(key::escape);
    });
    // The fourth number, 11, is the one that must come back as the background of both frame and
    // text.
    popUpKeyHelp(h, {15, 15, 1, 11, 0});
    c.setIdleHook(nullptr);
    for (const Cell& cell : {frame, text}) {
        EXPECT_EQ(cell.foreground(), 15);
        EXPECT_EQ(cell.background(), 11);
    }
    EXPECT_NE(title.find(" Help: Form "), std::string::npos);
}

TEST_F(Help, BarKeysAreTheBracketedKeysWithTheirWords) {
    struct Case {
        const char* bar;
        std::vector<std::pair<std::string, std::string>> keys;
    };
    // An action runs up to the comma before the next bracket, so words in round brackets stay part
    // of it. F1 is left out of the result, and a bracket that never closes gives no key.
    const Case cases[] = {
        {"  [F1] Help, [ESC] Select Initial, [ENTER] Select Batter",
         {{"ESC", "Select Initial"}, {"ENTER", "Select Batter"}}},
        {"  [F1] Help, [F10] Save All Changes, [ESC] Cancel Changes",
         {{"F10", "Save All Changes"}, {"ESC", "Cancel Changes"}}},
        {"[ESC] Select Minimum At Bats, [ENTER] Select Minimum Seasonal Years",
         {{"ESC", "Select Minimum At Bats"}, {"ENTER", "Select Minimum Seasonal Years"}}},
        {"[F5] Print Report (No Confirmation), [ESC] Return to Selections",
         {{"F5", "Print Report (No Confirmation)"}, {"ESC", "Return to Selections"}}},
        {"no keys here", {}},
        {"[ESC", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bar);
        std::vector<std::pair<std::string, std::string>> got;
        for (const HelpKey& key : barKeys(k.bar))
            got.emplace_back(key.keys, key.action);
        EXPECT_EQ(got, k.keys);
    }
    const std::vector<HelpKey> list = selectionKeys("[ESC] Back, [ENTER] Pick", ListKind::names);
    // Stops the test before the list is indexed, since size() - 3 would wrap round on a shorter
    // one.
    ASSERT_GE(list.size(), 7u);
    EXPECT_EQ(list[0].keys, "Up, Down");
    EXPECT_EQ(list[3].keys, "letters");
    // The bar's own keys come after the general moving keys and just before F1, which closes the
    // list.
    EXPECT_EQ(list[list.size() - 3].action, "Back");
    EXPECT_EQ(list.back().keys, "F1");
}

// F1 in a selection list shows the innermost scope's help and the list goes on where it
// was; with no scope F1 does nothing there.
TEST_F(Help, ScopesGiveSelectionListsTheirHelp) {
    const std::vector<std::string> items{" One ", " Two ", " Three "};
    ScreenHelp outer = longHelp(1);
    outer.title = "Outer";
    ScreenHelp inner = longHelp(1);
    inner.title = "Inner";
    std::vector<std::string> titles;
    // Down, F1 (the help, if any; ESC closes it), ENTER: item 2 chosen.
    const auto run = [&](bool scoped) {
        // Emptied for each run, so a title left from an earlier scope cannot satisfy a later
        // check.
        titles.clear();
        std::vector<int> keys{key::down, key::f1, key::enter};
        // ESC goes in between F1 and ENTER, giving Down, F1, ESC, ENTER. Without a scope no help
        // opens, and the ESC would reach the list itself.
        if (scoped) keys.insert(keys.begin() + 2, key::escape);
        std::size_t next = 0;
        c.setIdleHook([&](HeadlessConsole& h) {
            const std::string top = h.screenRow(2);
            if (top.find(" Help: ") != std::string::npos) titles.push_back(top);
            if (next < keys.size()) h.pushKey(keys[next++]);
        });
        WindowRecord w = colours();
        placeSelection(w, {5, 30, 0, 0}, 0, 1);
        // Returns only when the list is finished; the choice is then in the record. Getting 2
        // shows that the Down pressed before F1 was not lost while the help was up.
        openWindow(w, items, "", "");
        c.setIdleHook(nullptr);
        closeWindow();
        return w.choice;
    };
    EXPECT_EQ(run(false), 2);
    EXPECT_TRUE(titles.empty());
    {
        // A scope holds for as long as its object lives, so the braces here decide which help F1
        // finds.
        const HelpScope first(outer, colours());
        EXPECT_EQ(run(true), 2);
        ASSERT_FALSE(titles.empty());
        EXPECT_NE(titles.back().find(" Help: Outer "), std::string::npos);
        {
            const HelpScope second(inner, colours());
            EXPECT_EQ(run(true), 2);
            ASSERT_FALSE(titles.empty());
            EXPECT_NE(titles.back().find(" Help: Inner "), std::string::npos);
        }
        // The inner scope has ended with its block, and the outer help must be in force again.
        EXPECT_EQ(run(true), 2);
        ASSERT_FALSE(titles.empty());
        EXPECT_NE(titles.back().find(" Help: Outer "), std::string::npos);
    }
    // With both scopes gone there is nothing to show, and the call reports that.
    EXPECT_FALSE(showScopedHelp());
}

// F1 in a field shows the scope's help and the typing goes on; without one F1 is refused.
TEST_F(Help, FieldsShowTheScopesHelpAndKeepWhatWasTyped) {
    for (const bool scoped : {false, true}) {
        SCOPED_TRACE(scoped);
        // Both turns of the loop share one console, so the refusal tune of the first would
        // otherwise be counted in the second.
        c.clearTunes();
        std::vector<int> keys{'1', key::f1, '2', key::enter};
        // The help needs an ESC before typing can go on; without a scope F1 is merely refused and
        // the ESC would go to the field.
        if (scoped) keys.insert(keys.begin() + 2, key::escape);
        std::size_t next = 0;
        bool helpShown = false;
        c.setIdleHook([&](HeadlessConsole& h) {
            if (h.screenRow(2).find(" Help: Long ") != std::string::npos) helpShown = true;
            if (next < keys.size()) h.pushKey(keys[next++]);
        });
        FieldResult typed;
        if (scoped) {
            // The scope must outlive the call to editField, which is why the call stands inside
            // each branch.
            const HelpScope scope(longHelp(1), colours());
            typed = editField("Field : ", 15, 14, 1, 18, 3, fieldKind::digits, 2);
        } else {
            typed = editField("Field : ", 15, 14, 1, 18, 3, fieldKind::digits, 2);
        }
        c.setIdleHook(nullptr);
        EXPECT_EQ(typed.text, "12");
        EXPECT_EQ(helpShown, scoped);
        // Without a scope F1 sounds tune 2 once; with one it opens the help and no tune is played.
        EXPECT_EQ(c.tunes(), scoped ? std::vector<int>{} : std::vector<int>{2});
        // Prompt and digits take ten columns from column 3, so reading up to 12 also shows that
        // the field's line is intact after the help closed.
        EXPECT_EQ(text(18, 3, 12), "Field : 12");
    }
}

}  // namespace
}  // namespace gs::testing
