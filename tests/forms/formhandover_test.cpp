// The hand-over block: every field survives the trip through its bytes, anything but a
// well-formed block of this layout arrives as an empty block, the largest block fits the
// carrier, and the constant tables hold the texts the forms print.
#include "forms/formhandover.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gs {
namespace {

// A block with a distinct value in every field, lists and statistics included.
std::unique_ptr<FormHandOver> filledBlock(int seasons = 5) {
    // One running number feeds the groups below: the ints get 1 to 10, the shorts 11 to 27 and the
    // four record positions 40028 to 40031. Two fields swapped on the way through the bytes would
    // therefore show up as unequal.
    auto b = std::make_unique<FormHandOver>();
    int next = 1;
    for (int* v :
         {&b->backColour, &b->frameColour, &b->barTextColour, &b->barBackColour, &b->titleColour,
          &b->alertColour, &b->whiteColour, &b->battingColour, &b->pitchingColour, &b->dimColour}) {
        *v = next++;
    }
    for (int16_t* v :
         {&b->categoryColour, &b->headingBackColour, &b->rememberedCategory, &b->rememberedLetter,
          &b->rememberedFormat, &b->rememberedDisplay, &b->rememberedYear, &b->categoryChanged,
          &b->samePlayer, &b->category, &b->formNumber, &b->compressedMode, &b->extraRows,
          &b->seasonCount, &b->startRow, &b->selectedYear, &b->returnFlag}) {
        *v = static_cast<int16_t>(next++);
    }
    // Record numbers and positions of a wide data set, beyond what 16 bits hold.
    for (int32_t* v :
         {&b->rememberedPlayer, &b->chosenHeader, &b->previousHeader, &b->lastComputedHeader}) {
        *v = 40000 + next++;
    }
    // The display's two fields take only the values of the two displays.
    b->compressedMode = 1;
    // The running number had left 22 and 23 in these two fields, which the decoder would refuse,
    // so they are set again after the loop.
    b->extraRows = compressedExtraRows;
    b->window.top = 7;
    b->window.count = 70000;
    b->window.choice = -1;
    b->window.footBg = 6;
    b->setup.dataSetName.assign("LONGNAME1234");
    b->setup.controlWord8 = -8;
    b->setup.playerCount = setupWideCountMark;
    b->dataSet = {DataSetFormat::wide, 40001, 3, 1234567};
    int text = 0;
    // The 33 texts become "text 1" to "text 33", each ending in the byte 0xC4. That byte is above
    // 127, so a text must travel as raw bytes and not as plain ASCII.
    for (std::string* s :
         {&b->normalPitch,  &b->compressedPitch, &b->printerReset,     &b->printerPortName,
          &b->formFeed,     &b->lineEnd,         &b->carriageReturn,   &b->emptyText,
          &b->doubleRule,   &b->singleRule,      &b->shortRule,        &b->verticalBar,
          &b->longRule,     &b->controlPath,     &b->sortIndexPath,    &b->headerPath,
          &b->batterPath,   &b->pitcherPath,     &b->initialIndexPath, &b->basePath,
          &b->dataSetPath,  &b->dataSetLine,     &b->playerTitle,      &b->careerYearsText,
          &b->batsText,     &b->throwsText,      &b->bornText,         &b->diedText,
          &b->positionText, &b->hallOfFameText,  &b->reportTitle,      &b->printTitleLine,
          &b->keyHelpText}) {
        *s = "text " + std::to_string(++text) + std::string(1, '\xC4');
    }
    // One text is left empty so that a length of zero makes the trip as well.
    b->emptyText.clear();
    b->displayThresholds = {1.0f, 0.95f, 0.995f, 0.9995f};
    // AnUnusableBlockArrivesEmpty finds the batter list by searching the encoded block for exactly
    // these three entries and their length. Change them here and the byte pattern there must
    // change too.
    b->lists.batterList = {11, 0, 13};
    b->lists.pitcherList = {21};
    b->lists.playerList = {31, 32, 33, 2000000034};
    b->lists.initialTable[25] = {3, 1, 4};
    b->lists.initialTable[18] = {40000, 1, 2};
    b->lists.letterItems[2].assign(" C ");
    b->header.firstName.assign("Babe");
    b->header.realName.assign("George Herman");
    b->header.idNumber = 98765;
    b->header.batRecord = 119000;
    b->header.pitRecord = 77;
    b->header.headerSpare.assign("x");
    b->stats.category = Category::pitching;
    b->stats.firstYear = 1914;
    b->stats.primaryPosition = 12;
    // The table must be sized before values and marks are set, since the calls below write to rows
    // 1 and 2 and to the seasonal row. The row teams and yearsPlayed use the same number of
    // seasons to stay in step with it.
    b->stats.table.reset(seasons);
    b->stats.table.setValue(1, 5, 1, 200.33333f);
    b->stats.table.setValue(b->stats.seasonalRow(), 32, 9, -1.5f);
    b->stats.table.setMark(2, 25, 4, 3);
    b->stats.rowTeam1.assign(seasons, 66);
    b->stats.rowTeam2.assign(seasons, 0);
    b->stats.yearsPlayed = seasons;
    b->stats.seasonalYears = 9.27f;
    b->stats.fieldingYears = 3.5f;
    b->stats.seasonalHundredths = 927.5;  // a pitcher's exact half
    b->stats.fieldingHundredths = 350.0;
    b->stats.careerOutsFactor = 25.75f;
    loadConstantTables(*b);
    b->work.numbers[31] = -123456;
    b->work.reals[0] = 0.25f;
    b->work.texts[15] = "page 3";
    b->returnTo = FormReturn::leaderBoard;
    // The kept state is plain bytes, so it includes both 0, which would end a C string, and 255,
    // the largest byte.
    b->keptState = {1, 0, 255, 7, 0};
    return b;
}

// The same block: the same bytes and every field equal.
void expectSameBlock(const FormHandOver& a, const FormHandOver& b) {
    // Equal bytes alone would not reveal a field that the encoder leaves out, because it would be
    // absent from both sides. The second check compares the blocks themselves.
    EXPECT_EQ(encodeHandOver(a), encodeHandOver(b));
    EXPECT_TRUE(a == b) << "the blocks differ";
}

TEST(HandOverBytes, EveryFieldSurvivesTheTrip) {
    const auto sent = filledBlock();
    std::vector<uint8_t> bytes = encodeHandOver(*sent);
    bytes.resize(bytes.size() + 1000, 0);  // the carrier's unused room after the block
    auto received = std::make_unique<FormHandOver>();
    // This has to stop the test on failure: a refused block arrives with empty lists, and the
    // check of playerList[3] below would then read past the end.
    ASSERT_TRUE(decodeHandOver(bytes, *received));
    expectSameBlock(*sent, *received);
    EXPECT_EQ(received->stats.table.value(1, 5, 1), 200.33333f);
    EXPECT_EQ(received->stats.table.mark(2, 25, 4), 3);
    EXPECT_EQ(received->stats.category, Category::pitching);
    EXPECT_EQ(received->stats.primaryPosition, 12);
    EXPECT_EQ(received->lists.pitcherList, std::vector<int32_t>{21});
    EXPECT_EQ(received->lists.playerList[3], 2000000034);
    EXPECT_EQ(received->lists.initialTable[18][0], 40000);
    EXPECT_EQ(received->header.batRecord, 119000);
    EXPECT_EQ(received->header.idNumber, 98765);
    EXPECT_EQ(received->chosenHeader, sent->chosenHeader);
    EXPECT_GT(received->chosenHeader, 32767);
    EXPECT_EQ(received->window.count, 70000);
    EXPECT_EQ(received->dataSet, (DataSetCounts{DataSetFormat::wide, 40001, 3, 1234567}));
    EXPECT_EQ(received->lists.letterItems[2].full(), " C ");
    // full() gives the fixed-width field with its padding, so the 13 characters of the name come
    // back followed by 7 spaces, 20 in all.
    EXPECT_EQ(received->header.realName.full(), "George Herman       ");
    EXPECT_EQ(received->returnTo, FormReturn::leaderBoard);
    EXPECT_EQ(received->keptState, (std::vector<uint8_t>{1, 0, 255, 7, 0}));
}

TEST(HandOverBytes, AnUnusableBlockArrivesEmpty) {
    const auto sent = filledBlock();
    const std::vector<uint8_t> good = encodeHandOver(*sent);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    // Where the statistics' category travels: the one byte two blocks differing only in it
    // differ in.
    auto batting = filledBlock();
    batting->stats.category = Category::batting;
    const std::vector<uint8_t> battingBytes = encodeHandOver(*batting);
    // The offset is found by comparing two encodings, so it follows the layout without being
    // counted by hand. This works only while the two blocks differ in nothing before this field.
    const std::size_t categoryAt = static_cast<std::size_t>(
        std::mismatch(good.begin(), good.end(), battingBytes.begin()).first - good.begin());
    // And the rows the display adds (a form draws that many more rows).
    auto normal = filledBlock();
    normal->extraRows = 0;
    const std::vector<uint8_t> normalBytes = encodeHandOver(*normal);
    // The values 18 and 0 differ only in their low byte, so this is the offset of the low byte of
    // a 16-bit number stored low byte first. The display mode is the 16-bit field just before it,
    // which is why a case below writes at extraRowsAt - 2.
    const std::size_t extraRowsAt = static_cast<std::size_t>(
        std::mismatch(good.begin(), good.end(), normalBytes.begin()).first - good.begin());
    // The data set's format and counts follow the setup record: the front (12 bytes), ten
    // colours (ints), two colours and the window record (16 shorts and 2 ints) and the setup
    // record (12 bytes and 13 shorts).
    const std::size_t formatAt = 12 + 10 * 4 + 2 * 2 + 16 * 2 + 2 * 4 + 12 + 13 * 2;
    // The batter list: its length (3) and its entries 11, 0, 13, each in 32 bits.
    const uint8_t batterList[] = {3, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 0};
    const std::size_t listAt = static_cast<std::size_t>(
        std::search(good.begin(), good.end(), std::begin(batterList), std::end(batterList)) -
        good.begin());
    // If the pattern is not found, std::search returns the end and listAt equals the block's size.
    // The list cases would then write outside the vector, so the test stops here instead.
    ASSERT_LT(listAt, good.size());
    // And the program a form goes back to.
    auto toBrowser = filledBlock();
    toBrowser->returnTo = FormReturn::browser;
    const std::vector<uint8_t> browserBytes = encodeHandOver(*toBrowser);
    const std::size_t returnAt = static_cast<std::size_t>(
        std::mismatch(good.begin(), good.end(), browserBytes.begin()).first - good.begin());
    // The front holds the magic number at bytes 0 to 3, the version at 4, a spare word at 6 and
    // the size at 8 to 11, low byte first, so 0x7f in byte 11 claims over two thousand million
    // bytes. In the list cases, 0x40 in the length's second byte turns 3 into 0x4003, or 16387
    // entries, while in its top byte it gives more than a thousand million.
    const std::vector<Case> cases{
        {"all zero (a start without a block)",
         [](std::vector<uint8_t>& b) { std::fill(b.begin(), b.end(), 0); }},
        {"wrong magic", [](std::vector<uint8_t>& b) { b[0] ^= 0xff; }},
        {"other version", [](std::vector<uint8_t>& b) { b[4] = 99; }},
        {"the layout before record numbers took 32 bits (version 3)",
         [](std::vector<uint8_t>& b) { b[4] = 3; }},
        {"the spare word after the version not 0", [](std::vector<uint8_t>& b) { b[6] = 15; }},
        {"size beyond the bytes", [](std::vector<uint8_t>& b) { b[11] = 0x7f; }},
        {"size shorter than the fields", [](std::vector<uint8_t>& b) { b[8] -= 1; }},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
        {"only a header's worth", [](std::vector<uint8_t>& b) { b.resize(5); }},
        {"a text longer than its bound",
         [formatAt](std::vector<uint8_t>& b) {
             // The first text follows the data set's format and counts.
             const std::size_t at = formatAt + 2 + 3 * 4;
             // The format starts at byte 134 and takes 2 bytes, and the three counts take 12, so
             // the length of the first text starts at 148. Its two low bytes become 0xff, which
             // makes the length at least 65535.
             b[at] = 0xff;
             b[at + 1] = 0xff;
         }},
        {"a data-set format other than classic (0) or wide (1)",
         [formatAt](std::vector<uint8_t>& b) { b[formatAt] = 2; }},
        {"a negative count of the data set",
         [formatAt](std::vector<uint8_t>& b) { b[formatAt + 2 + 3] = 0x80; }},
        {"a list longer than any carrier holds",
         [listAt](std::vector<uint8_t>& b) { b[listAt + 3] = 0x40; }},
        {"a list longer than the bytes that follow it",
         [listAt](std::vector<uint8_t>& b) { b[listAt + 1] = 0x40; }},
        {"a statistics category other than batting (0) or pitching (1)",
         [categoryAt](std::vector<uint8_t>& b) { b[categoryAt] = 0xff; }},
        {"rows added by the display other than 0 or 18 (17938)",
         [extraRowsAt](std::vector<uint8_t>& b) {
             // The two bytes make 0x4612, or 17938. The low byte stays 0x12, which is 18, so a
             // check that looked at the low byte alone would wrongly accept it.
             b[extraRowsAt] = 0x12;
             b[extraRowsAt + 1] = 0x46;
         }},
        {"a display mode other than normal (0) or compressed (1)",
         [extraRowsAt](std::vector<uint8_t>& b) { b[extraRowsAt - 2] = 2; }},
        {"a way back other than the browser (0) or the Leader Board (1)",
         [returnAt](std::vector<uint8_t>& b) { b[returnAt] = 2; }},
        {"a count of kept bytes beyond their bound",
         [returnAt](std::vector<uint8_t>& b) { b[returnAt + 5] = 0x7f; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        // The receiving block starts full, not fresh. The checks below then prove that a refusal
        // clears what was there, where an untouched block would keep its lists, counts and texts.
        auto received = filledBlock();
        EXPECT_FALSE(decodeHandOver(bytes, *received)) << c.what;
        EXPECT_EQ(received->returnFlag, 0) << c.what;
        EXPECT_TRUE(received->lists.batterList.empty()) << c.what;
        EXPECT_EQ(received->dataSet, DataSetCounts{}) << c.what;
        EXPECT_EQ(received->stats.seasonCount(), 0) << c.what;
        EXPECT_TRUE(received->playerTitle.empty()) << c.what;
    }
}

// The forms round and print every real of the block (seasonsText rounds the career in
// seasons to hundredths): NaN, an infinity or a value no stored counts can give makes the
// block arrive empty, whichever real holds it; the largest values real data can give pass.
TEST(HandOverBytes, ARealThatNoDataGivesMakesTheBlockArriveEmpty) {
    // NaN compares false with everything, so a test such as "value > limit" would let it pass. It
    // needs its own case beside the infinities and the large finite values.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float huge = std::numeric_limits<float>::max();
    // Each entry returns a reference to one real inside the block, so a single loop can spoil any
    // of them. A new real in the block needs a line here to be covered.
    const struct {
        const char* what;
        std::function<float&(FormHandOver&)> real;
    } reals[] = {
        {"seasonalYears", [](FormHandOver& b) -> float& { return b.stats.seasonalYears; }},
        {"fieldingYears", [](FormHandOver& b) -> float& { return b.stats.fieldingYears; }},
        {"careerOutsFactor", [](FormHandOver& b) -> float& { return b.stats.careerOutsFactor; }},
        {"a statistic", [](FormHandOver& b) -> float& { return b.stats.table.values()[17]; }},
        {"a form's real", [](FormHandOver& b) -> float& { return b.work.reals[3]; }},
        {"a display threshold", [](FormHandOver& b) -> float& { return b.displayThresholds[2]; }},
    };
    // The careers in hundredths of seasons travel as doubles, bounded as the years are.
    const struct {
        const char* what;
        std::function<double&(FormHandOver&)> real;
    } hundredths[] = {
        {"seasonalHundredths",
         [](FormHandOver& b) -> double& { return b.stats.seasonalHundredths; }},
        {"fieldingHundredths",
         [](FormHandOver& b) -> double& { return b.stats.fieldingHundredths; }},
    };
    for (const auto& r : hundredths) {
        // The bound for hundredths is 100 times the bound for years, so 200 times is a finite
        // value at twice the limit. 1e300 is finite as a double but beyond the range of a float.
        for (const double bad : {static_cast<double>(nan), static_cast<double>(inf),
                                 -static_cast<double>(inf), 1e300, 200.0 * handOverYearsLimit}) {
            SCOPED_TRACE(std::string(r.what) + " = " + std::to_string(bad));
            auto sent = filledBlock();
            r.real(*sent) = bad;
            auto received = filledBlock();
            // The encoder writes the bad value as it stands; the refusal is the decoder's work.
            // The receiving block held 927.5 before, so the 0.0 expected next shows that it was
            // emptied.
            EXPECT_FALSE(decodeHandOver(encodeHandOver(*sent), *received));
            EXPECT_EQ(received->stats.seasonalHundredths, 0.0);
        }
    }
    for (const auto& r : reals) {
        // 2e12 is an ordinary finite float, far below the largest one, so it shows that the
        // decoder bounds the reals and does not merely ask whether they are finite.
        for (const float bad : {nan, inf, -inf, huge, -huge, 2e12f}) {
            SCOPED_TRACE(std::string(r.what) + " = " + std::to_string(bad));
            auto sent = filledBlock();
            r.real(*sent) = bad;
            auto received = filledBlock();
            EXPECT_FALSE(decodeHandOver(encodeHandOver(*sent), *received));
            EXPECT_EQ(received->returnFlag, 0);
            EXPECT_EQ(received->stats.seasonCount(), 0);
            EXPECT_EQ(received->stats.seasonalYears, 0.0f);
        }
    }
    auto largest = filledBlock();
    // The limits themselves must pass, with either sign: the bound is inclusive and applies to the
    // size of the value. A table value of -1e9 passes too, while the 2e12 tried above does not.
    largest->stats.seasonalYears = handOverYearsLimit;
    largest->stats.fieldingYears = -handOverYearsLimit;
    largest->stats.seasonalHundredths = 100.0 * handOverYearsLimit;
    largest->stats.fieldingHundredths = -100.0 * handOverYearsLimit;
    largest->stats.table.values()[17] = -1e9f;
    auto received = std::make_unique<FormHandOver>();
    EXPECT_TRUE(decodeHandOver(encodeHandOver(*largest), *received));
    EXPECT_EQ(received->stats.seasonalYears, handOverYearsLimit);
    EXPECT_EQ(received->stats.seasonalHundredths, 100.0 * handOverYearsLimit);
    // A threshold above 1 (display thresholds are fractions of one) is refused as well.
    largest->displayThresholds[0] = 1.5f;
    // The same block was accepted a moment ago and only this threshold has changed, so the refusal
    // can come from nothing else.
    EXPECT_FALSE(decodeHandOver(encodeHandOver(*largest), *received));
}

TEST(HandOverBytes, MoreSeasonsThanTheBlockHoldsAreRefused) {
    // The pair of blocks pins the limit from both sides: exactly the capacity is accepted, one
    // season more is refused.
    auto atCapacity = filledBlock(handOverSeasonCapacity);
    auto received = std::make_unique<FormHandOver>();
    EXPECT_TRUE(decodeHandOver(encodeHandOver(*atCapacity), *received));
    EXPECT_EQ(received->stats.seasonCount(), handOverSeasonCapacity);

    auto beyond = filledBlock(handOverSeasonCapacity + 1);
    // The encoder does not cut the seasons down to the capacity, so the decoder has to check. The
    // receiving block still holds the full table from the first half, and the count of 0 shows
    // that it was cleared.
    EXPECT_FALSE(decodeHandOver(encodeHandOver(*beyond), *received));
    EXPECT_EQ(received->stats.seasonCount(), 0);
}

TEST(HandOverBytes, MoreKeptBytesThanTheBlockHoldsAreRefused) {
    auto atCapacity = filledBlock();
    atCapacity->keptState.assign(handOverKeptCapacity, 0x5a);
    auto received = std::make_unique<FormHandOver>();
    EXPECT_TRUE(decodeHandOver(encodeHandOver(*atCapacity), *received));
    EXPECT_EQ(received->keptState.size(), handOverKeptCapacity);

    auto beyond = filledBlock();
    beyond->keptState.assign(handOverKeptCapacity + 1, 0x5a);
    // As with the seasons, the extra byte is encoded and it is the decoder that refuses it. The
    // kept bytes accepted above must be gone afterwards.
    EXPECT_FALSE(decodeHandOver(encodeHandOver(*beyond), *received));
    EXPECT_TRUE(received->keptState.empty());
}

// The largest block of the whole history: every text at its bound and the lists of
// 1876-2024 (20,790 players, all of them batters, 10,701 pitchers).
std::unique_ptr<FormHandOver> largestBlock() {
    auto b = filledBlock(handOverSeasonCapacity);
    // The three lists have 20790 + 10701 + 20790 = 52281 entries, which at 4 bytes each take
    // 209124 bytes, before their lengths and the rest of the block.
    b->lists.batterList.assign(20790, 2000000000);
    b->lists.pitcherList.assign(10701, 2000000001);
    b->lists.playerList.assign(20790, 2000000002);
    const std::string path(handOverPathCapacity, 'p');
    const std::string setting(handOverSettingCapacity, 's');
    const std::string text(handOverTextCapacity, 't');
    // The 33 texts set by filledBlock are split by their bounds: 8 paths, 14 settings and 11
    // longer texts. A text added to the block belongs in one of these lists, or the block built
    // here is no longer the largest.
    for (std::string* s : {&b->controlPath, &b->sortIndexPath, &b->headerPath, &b->batterPath,
                           &b->pitcherPath, &b->initialIndexPath, &b->basePath, &b->dataSetPath}) {
        *s = path;
    }
    for (std::string* s :
         {&b->normalPitch, &b->compressedPitch, &b->printerReset, &b->printerPortName, &b->formFeed,
          &b->lineEnd, &b->carriageReturn, &b->emptyText, &b->doubleRule, &b->singleRule,
          &b->shortRule, &b->verticalBar, &b->longRule, &b->dataSetLine}) {
        *s = setting;
    }
    for (std::string* s : {&b->playerTitle, &b->careerYearsText, &b->batsText, &b->throwsText,
                           &b->bornText, &b->diedText, &b->positionText, &b->hallOfFameText,
                           &b->reportTitle, &b->printTitleLine, &b->keyHelpText}) {
        *s = text;
    }
    for (auto* table : {&b->positionLongNames, &b->positionShortNames, &b->monthNames}) {
        table->fill(text);
    }
    // These tables have one array of texts per category, so they need an inner loop where the
    // tables above are filled directly.
    for (auto* labels : {&b->statisticAbbreviations, &b->derivedLabels, &b->statisticNames}) {
        for (auto& category : *labels)
            category.fill(text);
    }
    b->teamAbbreviations.fill(text);
    b->teamNames.fill(text);
    b->leagueNames.fill(text);
    b->letterItems.fill(text);
    b->categoryItems.fill(text);
    b->displayItems.fill(text);
    b->formatItems.fill(text);
    // The work area's texts have a bound of their own, taken from FormWorkArea and not from the
    // block's general text bound.
    b->work.texts.fill(std::string(FormWorkArea::textCapacity, 'w'));
    b->keptState.assign(handOverKeptCapacity, 'k');
    return b;
}

TEST(HandOverBytes, TheLargestBlockOfTheWholeHistoryFitsTheCarrier) {
    const auto b = largestBlock();
    const std::vector<uint8_t> bytes = encodeHandOver(*b);
    EXPECT_LE(bytes.size(), handOverCapacity);
    auto received = std::make_unique<FormHandOver>();
    ASSERT_TRUE(decodeHandOver(bytes, *received));
    EXPECT_EQ(received->batterPath, b->batterPath);
    EXPECT_EQ(received->lists, b->lists);
    // The first half tested the bytes alone; from here the block goes through the carrier. Storing
    // also succeeds when the lists are dropped, so the checks that nothing stayed behind and that
    // the lists are equal are what prove the fit.
    ASSERT_TRUE(storeHandOver(*b));
    receiveHandOver(*received);
    EXPECT_FALSE(listsLeftBehind(*received));
    EXPECT_EQ(received->lists, b->lists);
}

// Lists longer than the carrier holds stay behind: everything else arrives, and the block
// says so, for the browser to load the lists again.
TEST(HandOverCarrier, ListsTooLongForTheCarrierStayBehind) {
    auto b = largestBlock();
    // This many 4-byte entries fill the whole capacity by themselves, so with the front and the
    // other fields added the block cannot fit.
    b->lists.playerList.assign(handOverCapacity / sizeof(int32_t), 7);
    // The count has to match the longer list, because it is what tells the receiver that an empty
    // list should have had players in it.
    b->dataSet.playerCount = static_cast<int32_t>(b->lists.playerList.size());
    ASSERT_TRUE(storeHandOver(*b));
    auto received = std::make_unique<FormHandOver>();
    receiveHandOver(*received);
    EXPECT_TRUE(listsLeftBehind(*received));
    EXPECT_TRUE(received->lists.playerList.empty());
    // The batter list is no longer than in the block that did fit, yet it stays behind together
    // with the player list. The initial table checked next still travels.
    EXPECT_TRUE(received->lists.batterList.empty());
    EXPECT_EQ(received->lists.initialTable, b->lists.initialTable);
    EXPECT_EQ(received->dataSet, b->dataSet);
    EXPECT_EQ(received->header, b->header);
    EXPECT_EQ(received->work, b->work);
    // A block of a data set without players has nothing to leave behind.
    received->dataSet = DataSetCounts{};
    // The lists are as empty as before and only the counts were reset, so the answer rests on
    // comparing the lists with the data set's counts.
    EXPECT_FALSE(listsLeftBehind(*received));
}

// The hand-over inputs kept for the fuzz target: the seeds must decode and the inputs of
// past findings must reach the decoder's body, so both follow the layout. When it
// changes, remake them with `fuzz_seeds DIR` (DIR/handover/cut1-*, and
// DIR/handover-regressions for fuzz/regressions/handover).
std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    // The stream iterators copy every byte as it is, without skipping white space. A file that
    // cannot be opened gives an empty vector, which the size check in the test below then reports.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(HandOverKeptInputs, SeedsDecodeAndFindingsAreRefusedInTheCurrentLayout) {
    const std::filesystem::path fuzz(GS_FUZZ_DIR);
    const struct {
        const char* folder;
        bool decodes;
    } kinds[] = {{"seeds/handover", true}, {"regressions/handover", false}};
    for (const auto& kind : kinds) {
        int files = 0;
        // The iterator throws if the folder does not exist, so a missing folder fails the test.
        for (const auto& entry : std::filesystem::directory_iterator(fuzz / kind.folder)) {
            const std::vector<uint8_t> bytes = fileBytes(entry.path());
            SCOPED_TRACE(entry.path().string());
            // The 12 bytes are the front of the block. The test must stop on a shorter file
            // because the copies below would read past its end.
            ASSERT_GE(bytes.size(), 12u);
            uint32_t magic = 0, size = 0;
            uint16_t version = 0;
            // The fields are copied out with memcpy because the bytes carry no promise of
            // alignment for wider types. The numbers are taken in the machine's own byte order, so
            // this matches the block's low-byte-first layout only on a little-endian machine.
            std::memcpy(&magic, bytes.data(), 4);
            std::memcpy(&version, bytes.data() + 4, 2);
            std::memcpy(&size, bytes.data() + 8, 4);
            EXPECT_EQ(magic, handOverMagic);
            EXPECT_EQ(version, handOverVersion) << "made for another layout";
            // A kept input carries no spare room after the block, so its size field must equal the
            // file's length. With magic, version and size all right, a refusal in the next check
            // has to come from the fields themselves.
            EXPECT_EQ(size, bytes.size());
            auto block = std::make_unique<FormHandOver>();
            EXPECT_EQ(decodeHandOver(bytes, *block), kind.decodes);
            ++files;
        }
        // Without this an empty folder would pass, since the loop would have checked nothing.
        EXPECT_GT(files, 0) << kind.folder;
    }
}

TEST(HandOverCarrier, AStoredBlockIsTheOneReceived) {
    const auto sent = filledBlock();
    // Sender and receiver share one process here, so the carrier keeps the block between the two
    // calls. Storing must come first, as receiving reads whatever the carrier holds at that
    // moment.
    ASSERT_TRUE(storeHandOver(*sent));
    auto received = std::make_unique<FormHandOver>();
    receiveHandOver(*received);
    expectSameBlock(*sent, *received);
}

TEST(HandOverSettings, TheSessionComesBackWholeFromTheBlock) {
    // Every setting the browser puts into the block is what a form rebuilds its session from.
    for (const int printerType : {0, 1, 2}) {
        SCOPED_TRACE(printerType);
        SetupRecord setup;
        setup.dataSetName = "AL6091";
        setup.colourScheme = 2;
        setup.printerType = static_cast<int16_t>(printerType);
        setup.printerPort = 2;
        setup.playerCount = 3;
        SessionSettings sent = makeSessionSettings(setup, "/gs/run");
        // The counts are set after the settings are made, and include 40000 and 50000, so that the
        // wide format and counts beyond 16 bits must come back as well.
        sent.dataSet = {DataSetFormat::wide, 40000, 20000, 50000};
        auto block = std::make_unique<FormHandOver>();
        copySettings(sent, *block);
        SessionSettings received;
        // The restored settings start from defaults and see only the block, so a setting that
        // either copySettings or restoreSettings leaves out shows as a difference, provided its
        // value is not the default.
        restoreSettings(*block, received);
        EXPECT_TRUE(received == sent) << "the settings differ";
    }
}

TEST(HandOverTables, ConstantTablesHoldTheFormsTexts) {
    auto b = std::make_unique<FormHandOver>();
    loadConstantTables(*b);
    EXPECT_EQ(b->positionLongNames[12], "Relief Pitcher");
    EXPECT_EQ(b->positionShortNames[0], "  ");
    EXPECT_EQ(b->positionShortNames[11], "OF");
    EXPECT_EQ(b->monthNames[1], "Jan");
    EXPECT_EQ(b->monthNames[12], "Dec");
    EXPECT_EQ(b->teamAbbreviations[66], "BOS AL");
    EXPECT_EQ(b->teamNames[60], "PIttsburgh Rebels");
    EXPECT_EQ(b->leagueNames[1], "American Association");
    EXPECT_EQ(b->leagueNames[6], "National League");
    EXPECT_EQ(b->teamNames[161], "Cleveland Guardians");
    // The team part is padded to three characters before the space and the league, so "LA  AL" is
    // as long as "BOS AL".
    EXPECT_EQ(b->teamAbbreviations[156], "LA  AL");
    EXPECT_EQ(b->teamLeagues[0], 0);
    EXPECT_EQ(b->teamLeagues[30], 2);
    EXPECT_EQ(b->teamLeagues[150], 6);
    EXPECT_EQ(b->teamLeagues[160], 5);
    EXPECT_EQ(b->letterItems[0], " A ");
    EXPECT_EQ(b->letterItems[25], " Z ");
    EXPECT_EQ(b->categoryItems[1], " Pitching ");
    EXPECT_EQ(b->displayItems[1], " Compressed ");
    EXPECT_EQ(b->formatItems[1], " Single Year ");

    struct Label {
        int category;
        int statistic;
        const char* abbreviation;
        const char* name;
        const char* derived;
    };
    // The derived label at an index is independent of the statistic there: batting 24 has a blank
    // abbreviation and no name but the derived label "FLD  ", and batting 32 has a name and no
    // derived label.
    const Label labels[] = {
        {0, 1, "G   ", "Games", "OBA  "},
        {0, 17, "GIDP", "Grounded into Double Plays", "SO/BB"},
        {0, 24, "    ", "", "FLD  "},
        {0, 26, "1B  ", "Singles", "AGAP "},
        {0, 32, "ASB ", "Attempted Stolen Bases", ""},
        {1, 5, "IP  ", "Innings Pitched", "GFP  "},
        {1, 13, "HB  ", "Hit Batsmen", ""},
        {1, 27, "RW+S", "Relief Wins Plus Saves", "RPCT "},
        {1, 32, "    ", "", ""},
    };
    for (const Label& l : labels) {
        EXPECT_EQ(b->statisticAbbreviations[l.category][l.statistic], l.abbreviation);
        EXPECT_EQ(b->statisticNames[l.category][l.statistic], l.name);
        EXPECT_EQ(b->derivedLabels[l.category][l.statistic], l.derived);
    }
    // Entry 0 is passed over because statistics are numbered from 1 to 32. An unused abbreviation
    // is four spaces, not an empty text, while an unused derived label is empty; the other derived
    // labels have five characters.
    for (int c = 0; c < 2; ++c) {
        for (int j = 1; j <= 32; ++j) {
            EXPECT_EQ(b->statisticAbbreviations[c][j].size(), 4u) << c << " " << j;
            const std::size_t derived = b->derivedLabels[c][j].size();
            EXPECT_TRUE(derived == 0 || derived == 5) << c << " " << j;
        }
    }

    // Each column order shows every statistic once; batting ends with 0 after 31.
    const std::array<int16_t, 33> batting{0,  1,  25, 2,  3,  26, 4,  5,  6,  27, 28,
                                          29, 7,  8,  9,  10, 11, 12, 13, 14, 17, 32,
                                          15, 16, 18, 19, 20, 21, 30, 31, 22, 23, 0};
    // The index is the column and the value is the statistic shown there, so column 2 shows
    // statistic 25. The 31 columns in use leave out 24, the one with the blank abbreviation, and
    // column 32 holds 0.
    EXPECT_EQ(b->battingColumnOrder, batting);
    EXPECT_EQ(b->pitchingColumnOrder[3], 31);
    EXPECT_EQ(b->pitchingColumnOrder[32], 32);
    // There are 33 counters so that statistics 1 to 32 can be used as indexes directly. An order
    // entry outside 0 to 32 would write beyond them.
    std::vector<int> seen(33, 0);
    for (int s = 1; s <= 32; ++s)
        ++seen[b->pitchingColumnOrder[s]];
    // With 32 columns counted, finding each statistic exactly once proves that the order has no
    // gap and no repeat. Unlike batting, pitching keeps its blank statistic, 32, in the last
    // column.
    for (int j = 1; j <= 32; ++j)
        EXPECT_EQ(seen[j], 1) << j;
}

}  // namespace
}  // namespace gs
