// The install journal's text and the hidden names of gsimport's folders.
#include "tools/gsimport/install_journal.h"

#include <charconv>
#include <set>

#include "tools/gsimport/dataset_writer.h"

namespace gs::importer {

namespace {

// The first line of a journal; parseJournal compares the whole line with it.
constexpr std::string_view journalTitle = "gsimport install journal";
// The dash before "partial" keeps a family folder apart from the staging folder of a set named
// "all": the first is ".all-partial-77", the second ".all.partial-77".
constexpr std::string_view familyPrefix = ".all-partial";

std::string idText(const EntryId& id) {
    if (!id.present()) return "-";
    return std::to_string(id.inode);
}

bool parseNumber(std::string_view text, uint64_t& value) {
    // The largest 64-bit number, 18446744073709551615, has 20 digits. A longer text is refused at
    // once, from_chars reports an overflow within 20 digits, and the comparison of end refuses
    // trailing characters, as in "12x".
    if (text.empty() || text.size() > 20) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// An inode number, or "-" (absent).
bool parseId(std::string_view text, EntryId& id) {
    id = {};
    // An absent identity parses successfully, so a caller that needs a folder to exist must also
    // ask present(). A written 0 is refused below, since 0 is how absence is stored.
    if (text == "-") return true;
    return parseNumber(text, id.inode) && id.inode != 0;
}

// The line's words, split at single spaces.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The bound includes line.size(), so an empty line gives one empty word and a trailing space
    // gives an empty last one. Two spaces in a row also give an empty word, which upsets the word
    // counts parseJournal insists on. The words are views into the caller's text.
    while (start <= line.size()) {
        const std::size_t space = line.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The process id that ends a hidden name ("-" and digits), and the name before it.
bool splitPid(std::string_view entry, std::string_view& stem, long& pid) {
    // The last dash is the one to split at, because a set name may contain dashes: ".A-B.old-77"
    // gives the stem ".A-B.old" and the process id 77.
    const std::size_t dash = entry.rfind('-');
    if (dash == std::string_view::npos) return false;
    uint64_t value = 0;
    const std::string_view digits = entry.substr(dash + 1);
    // Ten digits keep the value at 9999999999 or less before it is converted to long. An entry
    // that ends with the dash has no digits, and parseNumber refuses it.
    if (digits.size() > 10 || !parseNumber(digits, value)) return false;
    stem = entry.substr(0, dash);
    pid = static_cast<long>(value);
    return true;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string partialName(const std::string& name, long pid) {
    return "." + name + ".partial-" + std::to_string(pid);
}

std::string familyPartialName(long pid) {
    return std::string(familyPrefix) + "-" + std::to_string(pid);
}

std::string oldName(const std::string& name, long pid) {
    return "." + name + ".old-" + std::to_string(pid);
}

HiddenEntry hiddenEntryKind(std::string_view entry, std::string* setName) {
    std::string_view stem;
    long pid = 0;
    // The process id must be there but is not used further: an entry is classified the same
    // whichever process made it.
    if (entry.empty() || entry[0] != '.' || !splitPid(entry, stem, pid)) return HiddenEntry::other;
    if (stem == familyPrefix) return HiddenEntry::partialFamily;
    for (const std::string_view kind : {std::string_view(".partial"), std::string_view(".old")}) {
        if (!endsWith(stem, kind)) continue;
        // Drops the leading dot and the suffix. For ".1927.partial-77" the stem has 13 characters
        // and the suffix 8, so the 4 characters from position 1 remain: "1927".
        const std::string name(stem.substr(1, stem.size() - 1 - kind.size()));
        // These two are files, not sets, and must be recognised before the name test below:
        // "SETUP.REC" has a dot, which a set name may not have, and would end up as other.
        if (kind == ".partial" &&
            (name == std::string(journalFileName).substr(1) || name == "SETUP.REC"))
            return HiddenEntry::partialFile;
        if (!isValidDataSetName(name)) return HiddenEntry::other;
        // Set only for the two kinds that belong to one set; for the others the caller's string is
        // left as it was.
        if (setName != nullptr) *setName = name;
        return kind == ".old" ? HiddenEntry::oldSet : HiddenEntry::partialSet;
    }
    return HiddenEntry::other;
}

std::string encodeJournal(const InstallJournal& journal) {
    // The order of the lines is fixed, since parseJournal reads title, direction and setup by
    // position and takes the rest as sets.
    std::string text = std::string(journalTitle) + "\n";
    text +=
        journal.direction == InstallDirection::forward ? "direction forward\n" : "direction back\n";
    text += "setup " + (journal.setupFor.empty() ? std::string("-") : journal.setupFor) + "\n";
    for (const JournalSet& set : journal.sets) {
        // Six words with single spaces between them, for example "set 1927 .1927.partial-77
        // .1927.old-77 5021 -" for a set with no previous folder. No part may contain a space, or
        // the line would not parse.
        text += "set " + set.name + " " + set.staged + " " + set.old + " " + idText(set.fresh) +
                " " + idText(set.previous) + "\n";
    }
    return text;
}

bool parseJournal(std::string_view text, InstallJournal& journal, std::string& problem) {
    // Filled in as the lines are read, so after a failure it may hold part of a journal. Use it
    // only when the result is true.
    journal = {};
    problem.clear();
    if (text.size() > journalSizeLimit) {
        problem = "it is longer than a journal can be";
        return false;
    }
    // A text cut off in the middle of a line is refused here. The loop below also depends on this:
    // with a newline at the end, find always has one to return.
    if (text.empty() || text.back() != '\n') {
        problem = "it does not end with a whole line";
        return false;
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Four lines are the least: title, direction, setup and one set. The count is tested first, so
    // that lines[0] to lines[2] exist.
    if (lines.size() < 4 || lines[0] != journalTitle) {
        problem = "it does not begin as a journal does";
        return false;
    }
    if (lines[1] == "direction forward") {
        journal.direction = InstallDirection::forward;
    } else if (lines[1] == "direction back") {
        journal.direction = InstallDirection::back;
    } else {
        problem = "line 2 names no direction";
        return false;
    }
    const std::vector<std::string_view> setup = wordsOf(lines[2]);
    if (setup.size() != 2 || setup[0] != "setup") {
        problem = "line 3 is not the setup line";
        return false;
    }
    if (setup[1] != "-") journal.setupFor = std::string(setup[1]);
    std::set<std::string> names;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::vector<std::string_view> words = wordsOf(lines[i]);
        const std::string where = "line " + std::to_string(i + 1);
        if (words.size() != 6 || words[0] != "set") {
            problem = where + " is not a set line";
            return false;
        }
        JournalSet set;
        set.name = std::string(words[1]);
        set.staged = std::string(words[2]);
        set.old = std::string(words[3]);
        // insert reports false for a name already seen, so one test covers both a malformed name
        // and a repeated one.
        if (!isValidDataSetName(set.name) || !names.insert(set.name).second) {
            problem = where + " names no data set, or one named before";
            return false;
        }
        // The folders must be the hidden ones gsimport makes for this set.
        std::string stagedName;
        // Two forms are accepted: a hidden folder of the set's own, such as ".1927.partial-77", or
        // a folder named after the set inside a family folder, such as ".all-partial-77/1927". As
        // the rest after the first slash must equal the name, no deeper path gets through.
        const std::size_t slash = set.staged.find('/');
        const bool stagedAlone =
            slash == std::string::npos &&
            hiddenEntryKind(set.staged, &stagedName) == HiddenEntry::partialSet;
        const bool stagedInFamily =
            slash != std::string::npos &&
            hiddenEntryKind(std::string_view(set.staged).substr(0, slash)) ==
                HiddenEntry::partialFamily &&
            set.staged.substr(slash + 1) == set.name;
        std::string oldSetName;
        if (!(stagedAlone && stagedName == set.name) && !stagedInFamily) {
            problem = where + " names a folder gsimport does not write in";
            return false;
        }
        // The old folder has one form, directly in the program directory, and must carry the name
        // of the same set.
        if (hiddenEntryKind(set.old, &oldSetName) != HiddenEntry::oldSet ||
            oldSetName != set.name) {
            problem = where + " names a folder gsimport does not move old sets to";
            return false;
        }
        // The new folder must have an identity, while "-" is accepted for the previous one.
        if (!parseId(words[4], set.fresh) || !set.fresh.present() ||
            !parseId(words[5], set.previous)) {
            problem = where + " has no folder identities";
            return false;
        }
        journal.sets.push_back(std::move(set));
    }
    // This has to wait until all set lines are read, because the setup line stands before them.
    if (!journal.setupFor.empty() && names.count(journal.setupFor) == 0) {
        problem = "the setup line names a set the journal does not hold";
        return false;
    }
    return true;
}

}  // namespace gs::importer
