// Fuzz target: the editor's save journal. The input is a journal found in a data set's
// folder: it is read as a journal (a journal read is written back the same), and the
// recovery of interrupted saves runs over it in a folder of two small record files. Nothing
// a journal says may reach a file outside the folder, nor change a file's length.
#include <filesystem>

#include "data/guardedsave.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    const std::string_view input = asText(data, size);
    std::vector<JournalRecord> records;
    std::string problem;
    if (parseSaveJournal(input, records, problem)) {
        if (encodeSaveJournal(records) != input) std::abort();
        for (const JournalRecord& r : records)
            if (r.file.find('/') != std::string::npos || r.file.front() == '.') std::abort();
    } else if (problem.empty() || !records.empty()) {
        std::abort();
    }

    const std::string folder = scratchDirectory() + "SJ/";
    std::filesystem::create_directories(folder);
    const std::string outside = scratchDirectory() + "OUTSIDE.DAT";
    const std::string seasons(4 * 62, 's');
    const std::string headers(4 * 75, 'h');
    writeFile(folder + "BATTER.DAT", seasons);
    writeFile(folder + "HEADER.DAT", headers);
    writeFile(outside, seasons);
    writeFile(folder + ".gsedit-save-1-1", input);
    SaveOptions options;
    options.pause = [] { return false; };
    for (const InterruptedSave& save : recoverInterruptedSaves(folder, options)) {
        const bool left = save.result == RecoveryResult::notRecovered ||
                          save.result == RecoveryResult::unreadable;
        if (left == save.reason.empty()) std::abort();
    }
    if (std::filesystem::file_size(folder + "BATTER.DAT") != seasons.size() ||
        std::filesystem::file_size(folder + "HEADER.DAT") != headers.size() ||
        std::filesystem::file_size(outside) != seasons.size())
        std::abort();
    removeFile(folder + ".gsedit-save-1-1");
    return 0;
}
