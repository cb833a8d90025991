// Running the commands: request checks, the import pipeline, the check report.
#include "tools/gsimport/import_commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "data/dataset.h"
#include "data/session.h"
#include "data/setupcopy.h"
#include "tools/gsimport/dataset_check.h"
#include "tools/gsimport/dataset_install.h"
#include "tools/gsimport/dataset_layout.h"
#include "tools/gsimport/dataset_writer.h"
#include "tools/gsimport/demo_league.h"
#include "tools/gsimport/league_file.h"
#include "tools/gsimport/player_assembly.h"
#include "tools/gsimport/season_ranges.h"

namespace gs::importer {

namespace fs = std::filesystem;

namespace {

// The folder of a data set in a program directory.
std::string dataSetPath(const std::string& programDirectory, const std::string& name) {
    return (fs::path(programDirectory) / name).string();
}

// A one-line summary of the records of a range.
std::string countsText(const RecordCounts& counts) {
    return std::to_string(counts.headers) + " players, " + std::to_string(counts.batting) +
           " batting records, " + std::to_string(counts.pitching) + " pitching records";
}

// The format of a range of seasons the files reach: classic when its files fit 16-bit
// record numbers, else wide with a note saying so; always wide for the whole history; with
// classicOnly, classic or a refusal naming the widest ranges that fit. False with the
// message when the files do not reach the last year or the range is refused.
bool chooseFormat(const RangeCounter& counter, const ImportRequest& request, int firstYear,
                  int lastYear, DataSetFormat& format, std::string& note, std::string& problem) {
    // For the whole history this test passes by construction, because importDataSet sets lastYear
    // to latestSeason() itself. It matters for a range given by the caller: checkRequest has not
    // seen the files, so it cannot know where they end.
    if (lastYear > counter.latestSeason()) {
        problem = "the last year " + std::to_string(lastYear) + " is beyond " +
                  std::to_string(counter.latestSeason()) +
                  ", the latest season in the Lahman files";
        return false;
    }
    const bool fits = counter.fits(firstYear, lastYear, request.recordLimit);
    format = DataSetFormat::classic;
    // This comes before the test for the whole history, so classicOnly wins when both are set: the
    // result is then classic or a refusal, not wide. The advice is put in problem, and note stays
    // empty.
    if (request.classicOnly) {
        if (fits) return true;
        problem = rangeAdvice(counter, firstYear, lastYear, request.recordLimit);
        return false;
    }
    // The whole history is wide even when it would fit the classic limit, and it gets no note,
    // since the wide format is no surprise there.
    if (request.wholeHistory) {
        format = DataSetFormat::wide;
    } else if (!fits) {
        format = DataSetFormat::wide;
        std::string file;
        long count = 0;
        // Reached only when the range does not fit, so the same counts and limit are used to find
        // which file is too long. The note built from them ends with a newline because
        // importDataSet puts it directly before its own sentence.
        firstFileBeyond(counter.counts(firstYear, lastYear), request.recordLimit, file, count);
        note = "the seasons " + std::to_string(firstYear) + " to " + std::to_string(lastYear) +
               " need " + std::to_string(count) + " records in " + file + ", more than the " +
               std::to_string(request.recordLimit) +
               " a classic data set can address: written in the wide format (--classic "
               "refuses such a range instead)\n";
    }
    return true;
}

// Removes a folder when it goes out of scope, unless it has been handed on.
struct ScratchFolder {
    // An empty path means there is nothing to remove. Clearing it is how the owner hands the
    // folder on, or says that it was not created.
    std::string path;
    ~ScratchFolder() {
        // The result is dropped, since a destructor has no way to report it. A folder that was
        // never made is no error for removeTree.
        if (!path.empty()) removeTree(path);
    }
};

// The message for data-set files that cannot be written.
std::string cannotWrite(const std::string& programDirectory, int error) {
    // The text already ends with "; nothing written", so callers return it as it is instead of
    // adding that ending again.
    return "cannot write the data set files in " + programDirectory + ": " + systemReason(error) +
           "; nothing written";
}

// SETUP.REC's disagreement with the data set it names, as a line of the check; empty when
// it names another set, agrees, or cannot be read.
std::string staleSetupLine(const std::string& programDirectory, const std::string& name) {
    SetupRecord setup;
    const std::string setupPath = (fs::path(programDirectory) / setupFileName).string();
    // The name in SETUP.REC is trimmed and turned into a folder name before it is compared with
    // name. The read must succeed first, because setup is not meaningful otherwise.
    if (readSetupFile(setup, setupPath) != SetupFileState::read ||
        dataSetFolderName(setup.dataSetName.trimmed()) != name)
        return {};
    ControlRecord control;
    DataSetFormat format;
    // Any state other than differs ends here with an empty line, including a comparison that could
    // not be made. So control and format, which start without values of their own, are used below
    // only after a comparison that found differences.
    if (compareSetupCopy(setup, dataSetPath(programDirectory, name) + "/", control, format) !=
        SetupCopyState::differs)
        return {};
    return std::string(setupFileName) + " names this data set, but its copy of " + controlFileName +
           " is out of date: " +
           describeSetupCopyDifferences(setupCopyDifferences(setup, control, format)) +
           " (choose the data set again in Utilities > Configure > Data Directory)";
}

}  // namespace

bool checkRequest(const ImportRequest& request, std::string& problem) {
    // The name is judged first because the calls to mayWriteDataSet below join it to the program
    // directory to form a path.
    if (!isValidDataSetName(request.name)) {
        problem = "\"" + request.name +
                  "\" cannot name a data set: use 1 to 12 letters, digits, \"_\" or \"-\"";
        return false;
    }
    // The years are not looked at for the whole history. They may still hold their default of 0,
    // which the test below would refuse as a year before the first season.
    if (request.wholeHistory) {
        return mayWriteDataSet(dataSetPath(request.programDirectory, request.name), request.force,
                               problem);
    }
    if (request.firstYear < earliestSeason) {
        problem = "the first year " + std::to_string(request.firstYear) + " is before " +
                  std::to_string(earliestSeason) + ", the first season a data set can hold";
        return false;
    }
    // Equal years pass: 1927 to 1927 is a range of one season. Whether the files reach the last
    // year is left to chooseFormat, after the tables have been read.
    if (request.firstYear > request.lastYear) {
        problem = "the first year " + std::to_string(request.firstYear) +
                  " comes after the last year " + std::to_string(request.lastYear);
        return false;
    }
    return mayWriteDataSet(dataSetPath(request.programDirectory, request.name), request.force,
                           problem);
}

bool importDataSet(const LahmanSource& source, const ImportRequest& request, std::string& summary,
                   std::string& problem) {
    // For refusals up to the point where staging begins. Later failures carry their own account of
    // what is in place, so they return false directly.
    const auto refuse = [&problem] {
        problem += "; nothing written";
        return false;
    };
    // runLahmanImport has already asked this, but runDemoImport comes here directly, so the check
    // is made here for both.
    if (!checkRequest(request, problem)) return refuse();
    LahmanTables tables;
    // Reading starts at earliestSeason, not at the first year asked for, so a request for 1950 to
    // 1960 still loads the seasons before 1950. The end is the last year asked for, or the latest
    // readable season when the files are to decide the range.
    const int lastRead = request.wholeHistory ? latestReadableSeason : request.lastYear;
    if (!readLahmanTables(source, earliestSeason, lastRead, tables, problem)) return refuse();
    const RangeCounter counter(tables);
    int firstYear = request.firstYear, lastYear = request.lastYear;
    if (request.wholeHistory) {
        firstYear = earliestSeason;
        lastYear = counter.latestSeason();
        // With no usable season the range would run backwards, so it is refused before anything is
        // counted or assembled from it.
        if (lastYear < earliestSeason) {
            problem =
                "the Lahman files hold no season from " + std::to_string(earliestSeason) + " on";
            return refuse();
        }
        // Cuts the tables at the last season of the range. A request with years needs no such cut,
        // because its reading already stopped at request.lastYear.
        tables = seasonsUpTo(tables, lastYear);
    }
    DataSetFormat format;
    std::string note;
    std::vector<ImportedPlayer> players;
    DataSetImage image;
    // The order matters, as each step uses what the one before it filled in: format goes to the
    // layout, players to the layout and the league file, and image is completed last. The first
    // failure stops the chain, so problem holds its message. All of it works in memory, which is
    // why refuse can still say that nothing was written.
    if (!chooseFormat(counter, request, firstYear, lastYear, format, note, problem) ||
        !assemblePlayers(tables, firstYear, lastYear, players, problem) ||
        !layOutDataSet(players, firstYear, lastYear, image, problem, format) ||
        !addLeagueFile(tables, players, image, problem)) {
        return refuse();
    }
    const std::string& directory = request.programDirectory;
    // Held until the function returns, so that it covers the staging, the install and the reading
    // of the outcome.
    ProgramDirectoryLock lock;
    // Permission to write the set is asked again although checkRequest gave it. That answer came
    // before the lock was held and before an interrupted install was mended, and either can change
    // which sets are present.
    if (!openProgramDirectory(directory, lock, summary, problem) ||
        !mayWriteDataSet(dataSetPath(directory, request.name), request.force, problem))
        return refuse();
    const std::string folder = stagingFolder(directory, request.name);
    // A result other than 0 is the errno value, which cannotWrite turns into the system's reason.
    if (const int error = writeDataSetFolder(image, folder)) {
        problem = cannotWrite(directory, error);
        return false;
    }
    SetupOutcome setup;
    // The installer takes a list, here of one set: its name and the staging folder just written.
    // The name is passed a second time as the set SETUP.REC is to be created for.
    if (!installDataSets(directory, {{request.name, folder}}, request.force, request.name, setup,
                         problem))
        return false;
    // The data set is already in place at this point. The command still fails, but the message has
    // to begin by saying that the set was written.
    if (setup.kind == SetupOutcome::Kind::failed) {
        problem = "the data set was written, but " + setup.text();
        return false;
    }
    const bool wide = format == DataSetFormat::wide;
    // Appended, not assigned, because openProgramDirectory may have put lines about mended
    // leftovers in summary. The note about the wide format, when there is one, follows them on a
    // line of its own.
    summary += note + "data set " + dataSetPath(directory, request.name) +
               (wide ? " written in the wide format: " : " written: ") +
               std::to_string(image.headers.size()) + " players, " +
               std::to_string(image.control.batterCount) + " batters (" +
               std::to_string(image.batting.size()) + " batting records), " +
               std::to_string(image.control.pitcherCount) + " pitchers (" +
               std::to_string(image.pitching.size()) + " pitching records), seasons " +
               std::to_string(firstYear) + " to " + std::to_string(lastYear) + "; " + setup.text();
    return true;
}

bool importWholeHistory(const LahmanSource& source, const std::string& programDirectory, bool force,
                        long recordLimit, std::string& summary, std::string& problem) {
    LahmanTables tables;
    std::vector<SeasonRange> family;
    // The tables are read once for the whole family; the loop below cuts them down for each set in
    // turn.
    if (!readLahmanTables(source, earliestSeason, latestReadableSeason, tables, problem)) {
        problem += "; nothing written";
        return false;
    }
    const RangeCounter counter(tables);
    if (counter.latestSeason() < earliestSeason) {
        problem = "the Lahman files hold no season from " + std::to_string(earliestSeason) +
                  " on; nothing written";
        return false;
    }
    // Splits the seasons into ranges under recordLimit, each with the name of its set and its
    // record counts. The rest of the function goes by this list.
    if (!planFamily(counter, earliestSeason, counter.latestSeason(), recordLimit, family,
                    problem)) {
        problem += "; nothing written";
        return false;
    }
    // All names are tried before anything is created, so one set that may not be replaced refuses
    // the whole family.
    for (const SeasonRange& range : family) {
        if (!mayWriteDataSet(dataSetPath(programDirectory, range.name), force, problem)) {
            problem += "; nothing written";
            return false;
        }
    }
    // Declared before the scratch folder on purpose: destructors run in reverse order, so a failed
    // run removes its folder while it still holds the lock.
    ProgramDirectoryLock lock;
    if (!openProgramDirectory(programDirectory, lock, summary, problem)) {
        problem += "; nothing written";
        return false;
    }
    // Every set is written and checked in a hidden folder first; only when all of them pass
    // are they installed.
    ScratchFolder scratch{familyStagingFolder(programDirectory)};
    // mkdir also fails when the folder exists. The path is then cleared, so that the destructor
    // does not delete a folder this run did not make. errno is saved first, because later calls
    // may change it.
    if (::mkdir(scratch.path.c_str(), 0755) != 0) {
        const int error = errno;
        scratch.path.clear();
        problem = cannotWrite(programDirectory, error);
        return false;
    }
    std::vector<StagedSet> staged;
    for (const SeasonRange& range : family) {
        // Each set is built from tables that end with its own last season. A set ending in 1950 is
        // thus made as if the files stopped in 1950, and later seasons of its players do not reach
        // it.
        const LahmanTables upTo = seasonsUpTo(tables, range.lastYear);
        std::vector<ImportedPlayer> players;
        DataSetImage image;
        const std::string folder = (fs::path(scratch.path) / range.name).string();
        if (!assemblePlayers(upTo, range.firstYear, range.lastYear, players, problem) ||
            !layOutDataSet(players, range.firstYear, range.lastYear, image, problem) ||
            !addLeagueFile(upTo, players, image, problem)) {
            // The message is wrapped with the name of the set, since the steps themselves do not
            // know which member of the family they work on.
            problem = "data set " + range.name + ": " + problem + "; nothing written";
            return false;
        }
        if (const int error = writeDataSetFolder(image, folder)) {
            problem = cannotWrite(programDirectory, error);
            return false;
        }
        // The files are read back from the disk and checked as --check would check them. One fault
        // is enough to stop, and the first is quoted; the scratch folder goes with all sets staged
        // so far.
        const std::vector<std::string> faults = checkDataSet(folder);
        if (!faults.empty()) {
            problem = "data set " + range.name + " would not pass the check (" + faults.front() +
                      "); nothing written";
            return false;
        }
        // A set joins the list only after it has passed, so the install below never receives an
        // unchecked folder.
        staged.push_back({range.name, folder});
    }
    scratch.path.clear();  // the install's from here on
    SetupOutcome setup;
    // The last range of the family is taken as the latest one, which relies on planFamily having
    // returned at least one range. SETUP.REC is created for it when there is none.
    const SeasonRange& latest = family.back();
    if (!installDataSets(programDirectory, staged, force, latest.name, setup, problem))
        return false;
    if (setup.kind == SetupOutcome::Kind::failed) {
        problem = "the data sets were written, but " + setup.text();
        return false;
    }
    for (const SeasonRange& range : family) {
        summary += "data set " + dataSetPath(programDirectory, range.name) + " written: seasons " +
                   std::to_string(range.firstYear) + " to " + std::to_string(range.lastYear) +
                   ", " + countsText(range.counts) + "\n";
    }
    summary += std::to_string(family.size()) + " data sets hold the seasons " +
               std::to_string(earliestSeason) + " to " + std::to_string(latest.lastYear) + "; " +
               setup.text();
    return true;
}

int runAllImport(const std::string& csvDirectory, const std::string& programDirectory, bool force,
                 std::ostream& out, std::ostream& err) {
    std::string problem, summary;
    LahmanSource source;
    // Here the ending "; nothing written" is added by hand, because the loader's message lacks it.
    // The messages of importWholeHistory below already say what is in place.
    if (!loadLahmanDirectory(csvDirectory, source, problem)) {
        err << "gsimport: " << problem << "; nothing written\n";
        return 1;
    }
    if (!importWholeHistory(source, programDirectory, force, largestRecordCount, summary,
                            problem)) {
        // Printed on failure too: summary may hold lines about an interrupted install that was
        // mended before this one failed.
        out << summary;
        err << "gsimport: " << problem << "\n";
        return 1;
    }
    out << summary << "\n";
    return 0;
}

int runLahmanImport(const std::string& csvDirectory, const ImportRequest& request,
                    std::ostream& out, std::ostream& err) {
    std::string problem, summary;
    LahmanSource source;
    // The request is checked first, so a bad name or year is refused without reading the CSV
    // files.
    if (!checkRequest(request, problem) || !loadLahmanDirectory(csvDirectory, source, problem)) {
        err << "gsimport: " << problem << "; nothing written\n";
        return 1;
    }
    if (!importDataSet(source, request, summary, problem)) {
        out << summary;
        err << "gsimport: " << problem << "\n";
        return 1;
    }
    out << summary << "\n";
    return 0;
}

int runDemoImport(const std::string& programDirectory, bool force, std::ostream& out,
                  std::ostream& err) {
    // The values are matched to the fields of ImportRequest by position, so reordering those
    // fields changes what this means. Those not given keep their defaults: the full record limit,
    // no whole history, and the wide format allowed.
    const ImportRequest request{demoFirstYear, demoLastYear, force, programDirectory,
                                demoDataSetName};
    std::string problem, summary;
    if (!importDataSet(demoLeagueSource(), request, summary, problem)) {
        out << summary;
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
    // An install interrupted here is finished or undone first, so that the check sees the
    // sets as the next program will; while another gsimport writes here, it is left to it.
    ProgramDirectoryLock lock;
    std::string notes, problem;
    // The lock is tried only when the directory exists. A lock that cannot be had is no error
    // here: the check goes on without recovery, and the message in problem is dropped. A lock that
    // is taken is held to the end of the check.
    if (fs::is_directory(programDirectory, error) && lock.take(programDirectory, problem)) {
        // A failed recovery is reported, but the check still runs, and the exit status depends on
        // the check alone.
        if (!recoverInterruptedInstall(programDirectory, notes, problem))
            err << "gsimport: " << problem << "\n";
        out << notes;
    }
    // The name is judged before the disk is asked about the path. Passing the error code keeps
    // is_directory from throwing; a path that cannot be examined counts as no data set.
    if (!isValidDataSetName(name) || !fs::is_directory(path, error)) {
        err << "gsimport: there is no data set " << path << "\n";
        return 1;
    }
    std::vector<std::string> problems = checkDataSet(path);
    const std::string setupLine = staleSetupLine(programDirectory, name);
    // An outdated SETUP.REC counts like a fault of the set itself, so it alone makes the exit
    // status 1.
    if (!setupLine.empty()) problems.push_back(setupLine);
    for (const std::string& line : problems)
        out << line << "\n";
    if (!problems.empty()) {
        out << "data set " << path << " is not consistent\n";
        return 1;
    }
    // A consistent set has a readable control record: say what it is.
    ControlRecord control;
    DataSetFormat format = DataSetFormat::classic;
    readControl(path + "/", control, format);
    out << "data set " << path << " (" << (format == DataSetFormat::wide ? "wide" : "classic")
        << " format, seasons " << firstSeason(control) << " to " << control.lastYear
        << ") is consistent\n";
    return 0;
}

}  // namespace gs::importer
