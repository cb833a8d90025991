// The three commands of gsimport: make a data set from the Lahman files, make the demo
// program directory, and check a data set. Each returns the process exit status and writes
// what it did to out, or one message naming the first reason it refused to err.
#pragma once

#include <ostream>
#include <string>

#include "tools/gsimport/dataset_layout.h"
#include "tools/gsimport/lahman_tables.h"

namespace gs::importer {

struct ImportRequest {
    int firstYear = 0;
    int lastYear = 0;
    bool force = false;  // replace an existing data set of that name
    std::string programDirectory;
    std::string name;
    // The most records a file of a classic set may hold: the format's limit, lowered only
    // by tests.
    long recordLimit = largestRecordCount;
    // No range given: every season from 1876 to the latest in the files, in the wide format.
    bool wholeHistory = false;
    // The classic format or nothing: a range that does not fit it is refused with advice.
    bool classicOnly = false;
};

// What can be refused before any file is read: the data-set name, the years, and a data
// set of that name already present without force. False with the message.
bool checkRequest(const ImportRequest& request, std::string& problem);

// Makes the data set of request from source and installs it (dataset_install.h): SETUP.REC
// is created when the program directory has none and refreshed when it names the set. The
// format: classic when the seasons fit it, wide when they do not (summary says so first)
// and always for the whole history, unless classicOnly refuses what does not fit. On
// success summary says what was written; on failure problem says why and what is in place.
// What an interrupted gsimport had left in the program directory is mended first, and
// summary then begins with a line for each thing mended, on failure too.
bool importDataSet(const LahmanSource& source, const ImportRequest& request, std::string& summary,
                   std::string& problem);

// Makes the whole history from earliestSeason to the latest season of source as a family of
// data sets (planFamily), each named by its seasons. Every set is written and checked in a
// hidden folder first and installed only when all of them pass, all of them or none;
// otherwise nothing is written. SETUP.REC, when missing, is created for the latest set, and
// refreshed when it names one of the sets. On success summary has one line per set (seasons
// and record counts) and a closing line; lines of an interrupted install mended come first.
bool importWholeHistory(const LahmanSource& source, const std::string& programDirectory, bool force,
                        long recordLimit, std::string& summary, std::string& problem);

// gsimport --lahman CSV_DIR --all [--force] PROGRAM_DIR
int runAllImport(const std::string& csvDirectory, const std::string& programDirectory, bool force,
                 std::ostream& out, std::ostream& err);

// gsimport --lahman CSV_DIR [--first YEAR --last YEAR] [--classic] [--force] PROGRAM_DIR NAME
int runLahmanImport(const std::string& csvDirectory, const ImportRequest& request,
                    std::ostream& out, std::ostream& err);
// gsimport --demo [--force] PROGRAM_DIR
int runDemoImport(const std::string& programDirectory, bool force, std::ostream& out,
                  std::ostream& err);
// gsimport --check PROGRAM_DIR NAME: 0 only when the data set has no inconsistency, and
// SETUP.REC, when it names the set, holds the set's control words. An interrupted install
// in PROGRAM_DIR is finished or undone first.
int runCheck(const std::string& programDirectory, const std::string& name, std::ostream& out,
             std::ostream& err);

}  // namespace gs::importer
