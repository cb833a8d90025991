// gsimport: makes data sets from the Lahman Baseball Database or the demo league, and checks
// data sets. This file only reads the command line; the commands live in import_commands.
#include <charconv>
#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gsimport/import_commands.h"

namespace {

// Turns the argument list into one command with its operands and hands these to a run function,
// whose result becomes the exit status. main reads the arguments in a single pass, so options and
// operands may come in any order, and only then checks which options the chosen command accepts.
// Mistakes found in either stage go through refuse, which prints the usage text and gives status
// 2, while --help ends the pass at once with status 0.
constexpr const char* usage =
    "usage: gsimport --lahman CSV_DIR [--first YEAR --last YEAR] [--classic] [--force]\n"
    "                PROGRAM_DIR NAME\n"
    "       gsimport --lahman CSV_DIR --all [--force] PROGRAM_DIR\n"
    "       gsimport --demo [--force] PROGRAM_DIR\n"
    "       gsimport --check PROGRAM_DIR NAME\n"
    "       gsimport --help\n";

// Printed after the usage by --help only; a refused command line shows just the usage.
constexpr const char* help =
    "Makes and checks data sets for Grandstand Baseball Almanac.\n"
    "  --lahman CSV_DIR   make data set NAME in PROGRAM_DIR from the Lahman CSV files:\n"
    "                     without --first and --last every season from 1876 to the\n"
    "                     latest in the files, in one data set of the wide format\n"
    "  --first, --last    only the seasons --first to --last: a data set of the classic\n"
    "                     format when they fit its 32767 records a file, else of the wide\n"
    "  --classic          the classic format or nothing: refuse seasons that do not fit it\n"
    "  --all              the whole history as classic data sets that each fit the record\n"
    "                     limit, named by their seasons (MLB7641 ...)\n"
    "  --demo             make the demo league DEMO (and SETUP.REC) in PROGRAM_DIR\n"
    "  --check            report every inconsistency of data set NAME, of either format\n"
    "                     (status 0: none)\n"
    "  --force            replace a data set of that name\n"
    "  -h, --help         this text\n"
    "Then start the system with gstart in PROGRAM_DIR.\n";

// A year given on the command line; false unless it is a plain number.
bool parseYear(std::string_view text, int& year) {
    // from_chars stops at the first character that is not part of the number, so "1901x" yields
    // 1901 but leaves stop short of end and is refused. Empty text and numbers too large for an
    // int come back as an error. Whether the year makes sense is not checked here.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, year);
    return error == std::errc() && stop == end;
}

// Reports a command-line mistake with the usage; exit status 2.
int refuse(const std::string& message) {
    // The status is returned rather than passed to exit, so main can write "return refuse(...)"
    // wherever it finds a mistake.
    std::cerr << "gsimport: " << message << "\n" << usage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a write fail with "File too large", which the import reports
    // and cleans up after, instead of ending the program silently.
    std::signal(SIGXFSZ, SIG_IGN);
    // The value none means that no command has been seen yet; setCommand relies on it to notice a
    // second one.
    enum class Command { none, lahman, demo, check } command = Command::none;
    std::string csvDirectory;
    gs::importer::ImportRequest request;
    // Whether a year was given is kept apart from its value, because parseYear accepts numbers of
    // any size and so no year could stand for "not given".
    bool haveFirst = false, haveLast = false, all = false, classic = false;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as an option's value and moves i past it, so the loop does not
        // read it again. It is taken whatever it looks like: in "--lahman --all" the folder is
        // "--all".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // Fails on any second command, even the same one given twice.
        auto setCommand = [&](Command chosen) {
            if (command != Command::none) return false;
            command = chosen;
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::cout << usage << help;
            return 0;
        }
        if (arg == "--lahman") {
            // The command is set first, so a second command is refused before a folder is taken
            // for it.
            if (!setCommand(Command::lahman) || !value(csvDirectory))
                return refuse("--lahman needs one CSV folder and no other command");
        } else if (arg == "--demo") {
            if (!setCommand(Command::demo)) return refuse("give only one command");
        } else if (arg == "--check") {
            if (!setCommand(Command::check)) return refuse("give only one command");
        } else if (arg == "--first" || arg == "--last") {
            // Both options share this branch; the reference picks the field to fill. An option
            // given twice keeps its last year.
            int& year = arg == "--first" ? request.firstYear : request.lastYear;
            if (!value(text) || !parseYear(text, year))
                return refuse(std::string(arg) + " needs a year");
            (arg == "--first" ? haveFirst : haveLast) = true;
        } else if (arg == "--all") {
            all = true;
        } else if (arg == "--classic") {
            classic = true;
        } else if (arg == "--force") {
            request.force = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to count as an option and becomes an operand.
            return refuse("unknown option " + std::string(arg));
        } else {
            operands.emplace_back(arg);
        }
    }
    switch (command) {
        case Command::lahman:
            // Handled before the ordinary import because --all takes one operand and no name.
            if (all) {
                if (haveFirst || haveLast) return refuse("--all takes no --first or --last");
                if (classic) return refuse("--all always makes classic data sets");
                if (operands.size() != 1) return refuse("--all takes PROGRAM_DIR only");
                return gs::importer::runAllImport(csvDirectory, operands[0], request.force,
                                                  std::cout, std::cerr);
            }
            if (haveFirst != haveLast) return refuse("--first and --last go together");
            if (operands.size() != 2) return refuse("give PROGRAM_DIR and NAME");
            // The check above leaves both years given or neither, so haveFirst speaks for the
            // pair.
            request.wholeHistory = !haveFirst;
            request.classicOnly = classic;
            request.programDirectory = operands[0];
            request.name = operands[1];
            return gs::importer::runLahmanImport(csvDirectory, request, std::cout, std::cerr);
        case Command::demo:
            // --force is missing from this test because the demo import accepts it; --check below
            // refuses it too.
            if (operands.size() != 1 || haveFirst || haveLast || all || classic)
                return refuse("--demo takes PROGRAM_DIR only");
            return gs::importer::runDemoImport(operands[0], request.force, std::cout, std::cerr);
        case Command::check:
            if (operands.size() != 2 || haveFirst || haveLast || request.force || all || classic)
                return refuse("--check takes PROGRAM_DIR and NAME only");
            return gs::importer::runCheck(operands[0], operands[1], std::cout, std::cerr);
        case Command::none:
            break;
    }
    // Reached only without a command, as in "gsimport --all DIR"; each other case returns.
    return refuse("give --lahman, --demo or --check");
}
