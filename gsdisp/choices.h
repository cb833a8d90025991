// The browser's choices and what each one changes in the hand-over block: the rules by
// which every window highlights the choice made at its level the last time, and the year
// items and place of the year window.
#pragma once

#include <string>
#include <vector>

#include "forms/formhandover.h"
#include "forms/playerreport.h"

namespace gs {

// A normal start: every remembered choice 1, previousHeader 1, no statistics computed,
// batting, the Normal display, categoryChanged clear and samePlayer set.
void resetChoices(FormHandOver& block);

// ENTER on item 1 (batting) or 2 (pitching) of the category window.
void chooseCategory(FormHandOver& block, int item);

// The player item highlighted first for a letter, with what opening the window changes:
// after a change of category the first player, and the statistics are to be computed
// afresh; otherwise the player chosen before when the letter is the remembered one. The
// letter becomes the remembered letter.
int openPlayerWindow(FormHandOver& block, int letter);

// ENTER on item `position` of the player window, whose header record is `headerNumber` and
// reads as `header`.
void choosePlayerItem(FormHandOver& block, int position, int headerNumber,
                      const PlayerHeader& header);

// ENTER on item 1 (Normal) or 2 (Compressed) of the display window.
void chooseDisplay(FormHandOver& block, int item);

// ENTER on item 1..3 of the format window. True when the year window follows (Single
// Year and Matrix); for the Almanac the report starts at the first season.
bool chooseFormat(FormHandOver& block, int item);

// The year window's items: " 1927 " for each season, then " Career " and " Seasonal ".
std::vector<std::string> yearItems(const PlayerHeader& header);

// Top frame row and visible rows of the year window for n seasons.
struct YearWindowPlace {
    int top;
    int rows;
};
YearWindowPlace yearWindowPlace(int seasons);

// The year item highlighted first: the year chosen before, except the first year for a
// different player; opening the window marks the player as seen again.
int openYearWindow(FormHandOver& block);

// ENTER on item `item` of the year window (seasons, then Career and Seasonal).
void chooseYear(FormHandOver& block, int item);

}  // namespace gs
