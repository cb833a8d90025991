// The texts that head a player's report: his name, career years, hands, birth and death,
// positions and Hall of Fame, the report's title, the line that heads printed pages and the
// key help of the report, composed from the chosen player's header record.
#pragma once

#include <string>
#include <string_view>

#include "forms/formhandover.h"

namespace gs {

// " Mon dd, yyyy " after the given prefix (" b. " or " d. "), with only the parts that are
// known: " Mon yyyy ", " yyyy ", " Mon dd " and so on; "" when none is.
std::string lifeDateText(const char* prefix, int month, int day, int year);

// The two-character short name of a position on printed pages; "  " for unknown codes.
std::string printPositionName(int code);

// Every text of the report heading in the block, for its chosen player (header), category,
// format (formNumber), display (compressedMode) and way back (returnTo).
void composeReportTexts(FormHandOver& block);

// The key-help bar of a player form in the normal or the compressed display: ESC returns
// to the browser's selections, or to the Leader Board for a form opened from its board.
inline constexpr std::string_view leaderBoardKeyHelpText =
    "[F1] Cursor Help, [F5] Print Report, [ESC] Return to Leader Board";
inline constexpr std::string_view compressedLeaderBoardKeyHelpText =
    "[F1] Help, [F5] Print Report (No Confirmation), [ESC] Return to Leader Board";
std::string_view formKeyHelpText(bool compressed, FormReturn returnTo);

// Colour of the category's material: the pitching colour when pitching, else batting.
int categoryColourFor(int category, int battingColour, int pitchingColour);
// Background of the band on row 5: black for the colour schemes Blue and Brown.
int headingBackColourFor(int colourScheme, int categoryColour);

}  // namespace gs
