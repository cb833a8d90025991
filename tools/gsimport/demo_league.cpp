// The demo league's tables from the texts built into the program.
#include "tools/gsimport/demo_league.h"

#include "tools/gsimport/demo_league_files.h"

namespace gs::importer {

LahmanSource demoLeagueSource() {
    LahmanSource source;
    for (size_t i = 0; i < demoLeagueFileCount; ++i)
        source.texts[demoLeagueFiles[i].table] = std::string(demoLeagueFiles[i].text);
    return source;
}

}  // namespace gs::importer
