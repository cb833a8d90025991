// Running the commands: request checks, the import pipeline, the check report.
#include "tools/gsimport/import_commands.h"

#include <filesystem>
#include <system_error>

#include "tools/gsimport/dataset_check.h"
#include "tools/gsimport/dataset_layout.h"
#include "tools/gsimport/dataset_writer.h"
#include "tools/gsimport/demo_league.h"
#include "tools/gsimport/player_assembly.h"

namespace gs::importer {

namespace fs = std::filesystem;

namespace {

// The folder of a data set in a program directory.
std::string dataSetPath(const std::string& programDirectory, const std::string& name) {
    return (fs::path(programDirectory) / name).string();
}

}  // namespace

// The name is tested first because the path looked up at the end is built from it.
bool checkRequest(const ImportRequest& request, std::string& problem) {
    if (!isValidDataSetName(request.name)) {
        problem = "\"" + request.name +
                  "\" cannot name a data set: use 1 to 12 letters, digits, \"_\" or \"-\"";
        return false;
    }
    if (request.firstYear < earliestSeason) {
        problem = "the first year " + std::to_string(request.firstYear) + " is before " +
                  std::to_string(earliestSeason) + ", the first season a data set can hold";
        return false;
    }
    if (request.lastYear > latestSeason) {
        problem = "the last year " + std::to_string(request.lastYear) + " is beyond " +
                  std::to_string(latestSeason) + ", the last season a data set can hold";
        return false;
    }
    // Together with the two tests above this bounds both years: once they are in order, lastYear
    // cannot lie before earliestSeason nor firstYear beyond latestSeason. Equal years pass and ask
    // for a single season.
    if (request.firstYear > request.lastYear) {
        problem = "the first year " + std::to_string(request.firstYear) +
                  " comes after the last year " + std::to_string(request.lastYear);
        return false;
    }
    std::error_code error;
    const std::string target = dataSetPath(request.programDirectory, request.name);
    // writeDataSet makes the same test again, which catches an entry that appeared in the
    // meantime; here it spares reading the tables for nothing.
    if (!request.force && fs::exists(fs::symlink_status(target, error))) {
        problem = "data set " + target + " already exists (use --force to replace it)";
        return false;
    }
    return true;
}

bool importDataSet(const LahmanSource& source, const ImportRequest& request, std::string& summary,
                   std::string& problem) {
    // runLahmanImport has run this check already, but runDemoImport relies on it being done here.
    if (!checkRequest(request, problem)) {
        problem += "; nothing written";
        return false;
    }
    LahmanTables tables;
    std::vector<ImportedPlayer> players;
    DataSetImage image;
    // Each step fills what the next one takes, and the first failure stops the chain with its
    // message in problem. Writing comes last, so a failure in reading, assembling or layout leaves
    // the disk untouched. Season rows are read from earliestSeason on, not from firstYear: for
    // 1960 to 1991, assemblePlayers also finds the rows before 1960 in tables, next to the range
    // asked for.
    if (!readLahmanTables(source, earliestSeason, request.lastYear, tables, problem) ||
        !assemblePlayers(tables, request.firstYear, request.lastYear, players, problem) ||
        !layOutDataSet(players, request.firstYear, request.lastYear, image, problem) ||
        !writeDataSet(image, request.programDirectory, request.name, request.force, problem)) {
        problem += "; nothing written";
        return false;
    }
    bool setupCreated = false;
    // The data set is in place by now and stays there even if the setup file fails, so the message
    // says that instead of "nothing written".
    if (!createSetupIfMissing(request.programDirectory, request.name, image.control, setupCreated,
                              problem)) {
        problem = "the data set was written, but " + problem;
        return false;
    }
    summary = "data set " + dataSetPath(request.programDirectory, request.name) +
              " written: " + std::to_string(image.headers.size()) + " players, " +
              std::to_string(image.control.batterCount) + " batters (" +
              std::to_string(image.batting.size()) + " batting records), " +
              std::to_string(image.control.pitcherCount) + " pitchers (" +
              std::to_string(image.pitching.size()) + " pitching records), seasons " +
              std::to_string(request.firstYear) + " to " + std::to_string(request.lastYear) +
              (setupCreated ? "; SETUP.REC created" : "; SETUP.REC left as it was");
    return true;
}

int runLahmanImport(const std::string& csvDirectory, const ImportRequest& request,
                    std::ostream& out, std::ostream& err) {
    std::string problem, summary;
    LahmanSource source;
    // Checking the request first avoids loading the CSV files for one that would be refused. This
    // branch adds "nothing written" itself, while messages from importDataSet already tell what
    // was written.
    if (!checkRequest(request, problem) || !loadLahmanDirectory(csvDirectory, source, problem)) {
        err << "gsimport: " << problem << "; nothing written\n";
        return 1;
    }
    if (!importDataSet(source, request, summary, problem)) {
        err << "gsimport: " << problem << "\n";
        return 1;
    }
    out << summary << "\n";
    return 0;
}

int runDemoImport(const std::string& programDirectory, bool force, std::ostream& out,
                  std::ostream& err) {
    // The values are matched to the members by position, so this list must follow the order in
    // which ImportRequest declares them.
    const ImportRequest request{demoFirstYear, demoLastYear, force, programDirectory,
                                demoDataSetName};
    std::string problem, summary;
    if (!importDataSet(demoLeagueSource(), request, summary, problem)) {
        err << "gsimport: " << problem << "\n";
        return 1;
    }
    out << summary << "\n";
    return 0;
}

int runCheck(const std::string& programDirectory, const std::string& name, std::ostream& out,
             std::ostream& err) {
    const std::string path = dataSetPath(programDirectory, name);
    std::error_code error;
    // The name test runs first, so a name that is not allowed is not looked up on disk. Links are
    // followed here, so a link to a data set folder can be checked too.
    if (!isValidDataSetName(name) || !fs::is_directory(path, error)) {
        err << "gsimport: there is no data set " << path << "\n";
        return 1;
    }
    const std::vector<std::string> problems = checkDataSet(path);
    // Findings are the result of the command and go to out; err is kept for a data set that is not
    // there. Both cases return 1.
    for (const std::string& line : problems)
        out << line << "\n";
    if (!problems.empty()) {
        out << "data set " << path << " is not consistent\n";
        return 1;
    }
    out << "data set " << path << " is consistent\n";
    return 0;
}

}  // namespace gs::importer
