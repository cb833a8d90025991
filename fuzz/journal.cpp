// Fuzz target: the install journal an interrupted gsimport leaves in a program directory.
// The input is the journal's text. A journal that reads must read back the same from its
// own text. Then the recovery runs over a program directory holding it: each folder
// identity the journal gives with an odd inode stands for a folder made for it (the new
// set in its staged folder, the old one in place), so that the moves forward and back are
// reached. Whatever the journal says, nothing outside the program directory is touched,
// and a recovery that succeeds leaves no journal.
#include <cstdlib>
#include <filesystem>

#include "fuzz/support.h"
#include "tools/gsimport/dataset_install.h"
#include "tools/gsimport/install_journal.h"

namespace gs::fuzz {
namespace {

namespace fs = std::filesystem;

// Makes a stand-in folder for an identity with an odd inode, and gives it the folder's own.
void standIn(const fs::path& folder, importer::EntryId& id) {
    if (!id.present() || id.inode % 2 == 0) return;
    std::error_code error;
    fs::create_directories(folder, error);
    writeFile((folder / "WHICH").string(), folder.filename().string());
    id = importer::entryId(folder.string());
}

}  // namespace
}  // namespace gs::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    using namespace gs::importer;
    const std::string_view text = asText(data, size);
    InstallJournal journal;
    std::string problem;
    const bool read = parseJournal(text, journal, problem);
    if (read) {
        InstallJournal again;
        if (!parseJournal(encodeJournal(journal), again, problem) || !(again == journal))
            std::abort();
    }

    const fs::path scratch(scratchDirectory());
    const fs::path program = scratch / "program";
    const fs::path outside = scratch / "outside";
    std::error_code error;
    fs::remove_all(program, error);
    fs::create_directories(program);
    writeFile(outside.string(), "kept");
    if (read) {
        for (JournalSet& set : journal.sets) {
            standIn(program / set.staged, set.fresh);
            standIn(program / set.name, set.previous);
        }
        const std::string rewritten = encodeJournal(journal);
        writeFile((program / journalFileName).string(), rewritten);
    } else {
        writeFile((program / journalFileName).string(), text);
    }
    std::string notes;
    const bool recovered = recoverInterruptedInstall(program.string(), notes, problem);
    if (recovered == fs::exists(program / journalFileName) || (recovered && !read)) std::abort();
    if (!fs::exists(outside) || !fs::exists(program)) std::abort();
    return 0;
}
