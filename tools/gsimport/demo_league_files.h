// The demo league's CSV texts as built into the program (the definitions are generated
// from tools/gsimport/demo/*.csv at build time).
#pragma once

#include <cstddef>
#include <string_view>

namespace gs::importer {

struct DemoLeagueFile {
    const char* table;  // "People", "Batting", ...
    std::string_view text;
};

extern const DemoLeagueFile demoLeagueFiles[];
extern const size_t demoLeagueFileCount;

}  // namespace gs::importer
