// Fuzz target: the importer's CSV reader and the Lahman tables. The input is one CSV file;
// it is read on its own, then taken as each of the seven tables in turn beside a small cut
// of the demo league, through the import up to the data set's image in memory (nothing
// is written).
#include <cstdlib>
#include <string>

#include "fuzz/support.h"
#include "tools/gsimport/csv_reader.h"
#include "tools/gsimport/dataset_layout.h"
#include "tools/gsimport/lahman_tables.h"
#include "tools/gsimport/player_assembly.h"

namespace gs::fuzz {
namespace {

// Three demo players: batters, a pitcher and a member of the Hall of Fame.
const importer::LahmanSource& baseLeague() {
    static const importer::LahmanSource cut =
        demoLeagueCut({"ackerge01", "alderly01", "bellwca01"});
    return cut;
}

// Every record and field of the text, as any table's reader takes them.
void readEveryField(std::string_view text) {
    importer::CsvReader reader(text, "Fuzz.csv");
    if (!reader.readHeader()) return;
    while (reader.next()) {
        std::size_t bytes = 0;
        for (int i = -1; i <= 64; ++i)
            bytes += reader.field(i).size();
        if (reader.line() < 1 || bytes > text.size()) std::abort();
    }
}

}  // namespace
}  // namespace gs::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    const std::string text(asText(data, size));
    readEveryField(text);
    for (const std::string_view table : importer::lahmanTableNames) {
        importer::LahmanSource source = baseLeague();
        source.texts[std::string(table)] = text;
        importer::LahmanTables tables;
        std::vector<importer::ImportedPlayer> players;
        importer::DataSetImage image;
        std::string problem;
        if (importer::readLahmanTables(source, 1871, 2024, tables, problem) &&
            importer::assemblePlayers(tables, 1871, 2024, players, problem)) {
            importer::layOutDataSet(players, 1871, 2024, image, problem);
        }
        // Every refusal is one line.
        if (problem.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
