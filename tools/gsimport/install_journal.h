// The install journal: a small text file in the program directory, written and flushed
// before the first data set is moved into place and removed when the install is done. It
// names each data set of the install, the hidden folder its new set was written in, the
// hidden folder its old set waits in when the file system cannot swap folders, and the
// identity (inode number) of the new folder and of the folder that was in place, which
// every move keeps. A gsimport that finds the journal after a kill can so tell, set by set,
// which folder is where, and take the whole install forward or back.
//
//   gsimport install journal
//   direction forward
//   setup MLB2224
//   set MLB7641 .all-partial-812/MLB7641 .MLB7641.old-812 1183 1022
//   set MLB2224 .all-partial-812/MLB2224 .MLB2224.old-812 1190 -
//
// The direction is "forward" (the new sets go in) until a move fails and the install is
// taken back, then "back". "setup" names the set SETUP.REC is made for when there is none
// ("-": none). A folder that was not there is "-".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/gsimport/file_steps.h"

namespace gs::importer {

// The journal's name in the program directory.
inline constexpr const char* journalFileName = ".gsimport-journal";
// The longest journal read: far more than a family ever needs.
constexpr std::size_t journalSizeLimit = 64 * 1024;

enum class InstallDirection { forward, back };

struct JournalSet {
    std::string name;
    std::string staged;  // the new set's folder, relative to the program directory
    std::string old;     // where the old set waits without an exchange, relative
    EntryId fresh;       // the new set's folder
    EntryId previous;    // the folder in place when the journal was written; absent: none
    bool operator==(const JournalSet&) const = default;
};

struct InstallJournal {
    InstallDirection direction = InstallDirection::forward;
    std::string setupFor;  // empty: SETUP.REC is never made
    std::vector<JournalSet> sets;
    bool operator==(const InstallJournal&) const = default;
};

std::string encodeJournal(const InstallJournal& journal);

// Reads a journal's text. Only the hidden folder names gsimport makes are accepted for a set
// (so that nothing a damaged journal names outside them is ever moved or removed), each set
// once. False with the reason when the text is not such a journal.
bool parseJournal(std::string_view text, InstallJournal& journal, std::string& problem);

// The hidden names gsimport gives its folders and files in a program directory, each ending
// in "-" and the process id: ".NAME.partial-PID" (a set being written), ".all-partial-PID"
// (a family being written, one folder per set), ".NAME.old-PID" (an old set moved aside)
// and ".FILE.partial-PID" for the journal and SETUP.REC being written.
std::string partialName(const std::string& name, long pid);
std::string familyPartialName(long pid);
std::string oldName(const std::string& name, long pid);

// What a hidden entry of the program directory is, by its name alone.
enum class HiddenEntry {
    other,          // not one of gsimport's
    partialSet,     // .NAME.partial-PID
    partialFamily,  // .all-partial-PID
    oldSet,         // .NAME.old-PID
    partialFile,    // .gsimport-journal.partial-PID or .SETUP.REC.partial-PID
};
// The kind of entry name, and for a set's entry the set's name.
HiddenEntry hiddenEntryKind(std::string_view entry, std::string* setName = nullptr);

}  // namespace gs::importer
