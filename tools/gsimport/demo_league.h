// The demo league: a small fictional league of 1960 to 1991, kept in the project as CSV
// tables in the Lahman layout (tools/gsimport/demo) and built into the program, so that
// the same importer turns it into the data set DEMO.
#pragma once

#include "tools/gsimport/lahman_tables.h"

namespace gs::importer {

constexpr int demoFirstYear = 1960;
constexpr int demoLastYear = 1991;
inline constexpr const char* demoDataSetName = "DEMO";

// The demo league's tables, by table name.
LahmanSource demoLeagueSource();

}  // namespace gs::importer
