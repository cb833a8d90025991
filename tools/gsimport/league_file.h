// The league file of a data set (LEAGUES.DAT, data/leaguefile.h), made from the Lahman
// tables the set is made from.
//
// It covers every season from the first season of any career in the set to the set's last
// season. For each season and league: the earned runs and outs of its clubs (Teams.csv), and
// the batting of its non-pitchers (Batting.csv; a player-season is a pitcher's when more
// than half of his games were pitched, G_p > G_all / 2 over his clubs in Appearances.csv);
// counts the source leaves empty add 0, and a league season with a club whose earned runs or
// outs are empty gets no pitching totals (0 outs), so that its ERA is unknown rather than
// wrong. For each club-season: BPF, PPF and its games G (0 where the source leaves one empty,
// not known). For each player-season of the set with more than one club: his plate appearances
// (AB + BB + HBP + SH + SF) or outs with each club, by the season record.
#pragma once

#include <string>
#include <vector>

#include "data/leaguefile.h"
#include "tools/gsimport/dataset_layout.h"
#include "tools/gsimport/lahman_tables.h"
#include "tools/gsimport/player_assembly.h"

namespace gs::importer {

// The league file of the data set laid out in image from players, which were assembled from
// tables. False with a message when a value cannot be stored in the image's format.
bool buildLeagueFile(const LahmanTables& tables, const std::vector<ImportedPlayer>& players,
                     const DataSetImage& image, LeagueFile& out, std::string& problem);

// Gives the image its league file when Teams.csv has park factors (tables.teamsHaveParkFactors);
// leaves it without one otherwise. False with buildLeagueFile's message.
bool addLeagueFile(const LahmanTables& tables, const std::vector<ImportedPlayer>& players,
                   DataSetImage& image, std::string& problem);

}  // namespace gs::importer
