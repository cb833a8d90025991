// Guarded saves over descriptors opened for this one save and closed at its end, which also
// releases the locks; the save journal and the recovery of interrupted saves.
#include "data/guardedsave.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <numeric>
#include <set>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gs {

namespace {

#ifdef F_OFD_SETLK
// Locks of the open file description: they hold against every other opening, in this
// process or another, and end when the descriptor is closed.
constexpr int lockCommand = F_OFD_SETLK;
#else
constexpr int lockCommand = F_SETLK;
#endif

constexpr std::string_view journalPrefix = ".gsedit-save-";
constexpr std::string_view partialPrefix = ".gsedit-save.partial-";
constexpr std::string_view journalFirstLine = "gsedit save journal";
constexpr std::size_t journalRecordLimit = 16;
constexpr int journalLengthLimit = 4096;

std::string systemReason(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

// A descriptor closed with its owner.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

int openRetrying(const std::string& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int plainWrite(int fd, int64_t offset, const uint8_t* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::pwrite(fd, bytes + done, size - done, offset + done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return errno;
        if (put == 0) return EIO;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

// Reads exactly size bytes at offset: 0, the errno, or -1 when the file ended first.
int readExactly(int fd, int64_t offset, uint8_t* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes + done, size - done, offset + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return -1;
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

int flush(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A write lock on size bytes at offset (0: to the end of the file), without waiting: 0, or
// the errno (EAGAIN or EACCES while another holds a lock there).
int tryLock(int fd, int64_t offset, int64_t size) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset);
    lock.l_len = static_cast<off_t>(size);
    int result;
    do {
        result = ::fcntl(fd, lockCommand, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

bool heldElsewhere(int error) {
    return error == EAGAIN || error == EACCES;
}

// The file name after the last "/".
std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string recordName(const std::string& file, int64_t number) {
    return file + " record " + std::to_string(number);
}

// One record of a save, its file opened, its bytes locked and read.
struct ReachedRecord {
    Descriptor fd;
    int64_t offset = 0;
    std::vector<uint8_t> bytes;
};

enum class Reach { reached, held, failed };

// Opens the file of a record (a regular file, never a FIFO waited on), locks the record's
// bytes, waiting with pause while another save holds them, and reads them.
Reach reachRecord(const std::string& path, int length, int64_t number, const LockPause& pause,
                  ReachedRecord& out, std::string& reason) {
    if (length <= 0 || number < 1 || number - 1 > (INT64_MAX - length) / length) {
        reason = "There is no record " + std::to_string(number) + " in " + baseName(path);
        return Reach::failed;
    }
    out.fd = Descriptor(openRetrying(path, O_RDWR | O_CLOEXEC | O_NONBLOCK));
    if (out.fd.get() < 0) {
        reason = systemReason(errno);
        return Reach::failed;
    }
    struct stat info {};
    if (::fstat(out.fd.get(), &info) != 0) {
        reason = systemReason(errno);
        return Reach::failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = baseName(path) + " is not a regular file";
        return Reach::failed;
    }
    const int flags = ::fcntl(out.fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(out.fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    out.offset = (number - 1) * length;
    // A record is only ever rewritten, never added: one beyond the end is refused.
    if (out.offset + length > info.st_size) {
        reason = baseName(path) + " ends before record " + std::to_string(number);
        return Reach::failed;
    }
    for (;;) {
        const int error = tryLock(out.fd.get(), out.offset, length);
        if (error == 0) break;
        if (!heldElsewhere(error)) {
            reason = systemReason(error);
            return Reach::failed;
        }
        if (!pause()) {
            reason = "Another save holds " + recordName(baseName(path), number);
            return Reach::held;
        }
    }
    out.bytes.assign(static_cast<std::size_t>(length), 0);
    const int error = readExactly(out.fd.get(), out.offset, out.bytes.data(), out.bytes.size());
    if (error != 0) {
        reason = error > 0 ? systemReason(error) : baseName(path) + " was cut short meanwhile";
        return Reach::failed;
    }
    return Reach::reached;
}

// The order in which a save's records are locked (file, then record), whatever the order of
// writing, so that two saves over the same records cannot wait for each other.
template <class Record, class Path>
std::vector<std::size_t> lockOrder(const std::vector<Record>& records, Path path) {
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (path(records[a]) != path(records[b])) return path(records[a]) < path(records[b]);
        return records[a].number < records[b].number;
    });
    return order;
}

// Puts the bytes back into the records that do not hold them (a failed write may have
// written nothing, or part of its record) and reads them again; 0 when every record holds
// them and is flushed, else the first error.
int putBack(std::vector<ReachedRecord>& reached, const std::vector<std::vector<uint8_t>>& bytes,
            const std::vector<bool>& which) {
    int first = 0;
    for (std::size_t j = 0; j < reached.size(); ++j) {
        if (!which[j]) continue;
        ReachedRecord& r = reached[j];
        std::vector<uint8_t> now(bytes[j].size());
        int error = readExactly(r.fd.get(), r.offset, now.data(), now.size());
        if (error == 0 && now == bytes[j]) continue;
        error = plainWrite(r.fd.get(), r.offset, bytes[j].data(), bytes[j].size());
        if (error == 0) error = readExactly(r.fd.get(), r.offset, now.data(), now.size());
        if (error == 0 && now != bytes[j]) error = EIO;
        if (error == 0) error = flush(r.fd.get());
        if (error < 0) error = EIO;
        if (first == 0) first = error;
    }
    return first;
}

// The journal of one save: created under a hidden partial name, locked for as long as the
// save runs (which tells a recovery that the save is alive), written and flushed, and only
// then given its name, so that a journal under that name is always whole.
class SaveJournal {
  public:
    SaveJournal() = default;
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;
    ~SaveJournal() { fd_.reset(); }

    // 0 when the journal is on the disk, else the errno of the step that failed (nothing of
    // the journal is left then).
    int write(const std::string& folder, const std::vector<JournalRecord>& records,
              const RecordWriter& writer) {
        static unsigned sequence = 0;
        const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(++sequence);
        const std::string partial = folder + std::string(partialPrefix) + suffix;
        const std::string named = folder + std::string(journalPrefix) + suffix;
        fd_ = Descriptor(
            openRetrying(partial, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd_.get() < 0) return errno;
        const std::string text = encodeSaveJournal(records);
        int error = tryLock(fd_.get(), 0, 0);
        if (error == 0)
            error =
                writer(fd_.get(), 0, reinterpret_cast<const uint8_t*>(text.data()), text.size());
        if (error == 0) error = flush(fd_.get());
        if (error == 0 && ::rename(partial.c_str(), named.c_str()) != 0) error = errno;
        if (error != 0) {
            ::unlink(partial.c_str());
            fd_.reset();
            return error;
        }
        path_ = named;
        // The name itself on the disk before any record is written.
        const Descriptor dir(openRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        error = dir.get() >= 0 ? flush(dir.get()) : errno;
        if (error != 0) remove();
        return error;
    }

    // The save is over: its journal goes (a journal left by a failed removal is found
    // complete by the next recovery).
    void remove() {
        if (!path_.empty()) ::unlink(path_.c_str());
        path_.clear();
        fd_.reset();
    }

  private:
    Descriptor fd_;
    std::string path_;
};

bool validFileName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

// A decimal number of at most 18 digits, no sign, no leading zero.
bool parseNumber(std::string_view text, int64_t& value) {
    if (text.empty() || text.size() > 18 || (text.size() > 1 && text.front() == '0')) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool parseHex(std::string_view text, std::size_t size, std::vector<uint8_t>& bytes) {
    if (text.size() != 2 * size) return false;
    bytes.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

// The words of a line, split at single spaces.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t space = line.find(' ', start);
        out.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) return out;
        start = space + 1;
    }
}

// The process id in a journal name after its prefix ("PID-SEQUENCE"); 0 when none.
long journalOwner(std::string_view rest) {
    int64_t pid = 0;
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !parseNumber(rest.substr(0, dash), pid) || pid > INT_MAX)
        return 0;
    return static_cast<long>(pid);
}

bool processAlive(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A partial journal whose save died before naming it: that save wrote no record, and the
// journal goes. One of a live process (its save may be just starting) or still locked stays.
void removeDeadPartial(const std::string& path, long owner) {
    if (owner != ::getpid() && owner != 0 && processAlive(owner)) return;
    const Descriptor fd(openRetrying(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() >= 0 && tryLock(fd.get(), 0, 0) == 0) ::unlink(path.c_str());
}

// Undoes what had landed of the save of one journal, which this process has locked.
InterruptedSave recoverJournal(const std::string& folder, const std::string& name,
                               const std::string& text, const LockPause& pause) {
    InterruptedSave save;
    save.journal = name;
    std::vector<JournalRecord> records;
    if (!parseSaveJournal(text, records, save.reason)) {
        save.result = RecoveryResult::unreadable;
        return save;
    }
    const std::size_t n = records.size();
    std::vector<ReachedRecord> reached(n);
    for (const std::size_t i :
         lockOrder(records, [](const JournalRecord& r) -> const std::string& { return r.file; })) {
        const JournalRecord& r = records[i];
        const Reach reach =
            reachRecord(folder + r.file, r.recordLength, r.number, pause, reached[i], save.reason);
        if (reach != Reach::reached) {
            save.result = RecoveryResult::notRecovered;
            return save;
        }
    }
    std::vector<bool> landed(n, false);
    bool all = true;
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        const bool after = reached[i].bytes == records[i].after;
        const bool before = reached[i].bytes == records[i].before;
        if (!after && !before) {
            save.result = RecoveryResult::changedSince;
            return save;
        }
        all = all && after;
        landed[i] = after && !before;
        any = any || landed[i];
    }
    if (all) {
        save.result = RecoveryResult::complete;
        return save;
    }
    if (!any) {
        save.result = RecoveryResult::nothingLanded;
        return save;
    }
    std::vector<std::vector<uint8_t>> before(n);
    for (std::size_t i = 0; i < n; ++i)
        before[i] = records[i].before;
    if (const int error = putBack(reached, before, landed)) {
        save.result = RecoveryResult::notRecovered;
        save.reason = systemReason(error);
        return save;
    }
    save.result = RecoveryResult::undone;
    for (std::size_t i = 0; i < n; ++i)
        if (landed[i]) save.putBack.push_back(recordName(records[i].file, records[i].number));
    return save;
}

}  // namespace

LockPause sleepingPause(std::chrono::milliseconds limit) {
    using clock = std::chrono::steady_clock;
    return [limit, start = clock::time_point{}, started = false]() mutable {
        if (!started) {
            start = clock::now();
            started = true;
        }
        if (clock::now() - start >= limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    };
}

GuardedSaveOutcome saveGuarded(const std::vector<GuardedRecord>& records,
                               const SaveOptions& options) {
    const RecordWriter writer = options.writer ? options.writer : RecordWriter(plainWrite);
    const LockPause pause = options.pause ? options.pause : sleepingPause();
    const std::string folder =
        options.journalFolder.empty() ? std::string() : withSlash(options.journalFolder);
    if (!folder.empty()) recoverInterruptedSaves(folder, {{}, pause, folder});

    const std::size_t n = records.size();
    std::vector<ReachedRecord> reached(n);
    for (const std::size_t i :
         lockOrder(records, [](const GuardedRecord& r) -> const std::string& { return r.path; })) {
        const GuardedRecord& r = records[i];
        if (!r.replacement.empty() &&
            r.replacement.size() != static_cast<std::size_t>(r.recordLength))
            return {GuardedSaveResult::notWritten, i, "The record to write has the wrong length"};
        std::string reason;
        switch (reachRecord(r.path, r.recordLength, r.number, pause, reached[i], reason)) {
            case Reach::reached:
                break;
            case Reach::held:
                return {GuardedSaveResult::held, i, reason};
            case Reach::failed:
                return {GuardedSaveResult::notWritten, i, reason};
        }
    }
    std::vector<std::vector<uint8_t>> before(n);
    std::vector<std::vector<uint8_t>> after(n);
    for (std::size_t i = 0; i < n; ++i) {
        const GuardedRecord& r = records[i];
        before[i] = reached[i].bytes;
        // Whether the record still holds what the edit started from, the mark left out.
        bool same = r.expected.empty() || r.expected.size() == before[i].size();
        for (std::size_t k = 0; same && !r.expected.empty() && k < before[i].size(); ++k)
            same = static_cast<int>(k) == r.markOffset || r.expected[k] == before[i][k];
        if (!same) return {GuardedSaveResult::changedElsewhere, i, {}};
        after[i] = r.replacement.empty() ? before[i] : r.replacement;
        if (r.markOffset >= 0 && static_cast<std::size_t>(r.markOffset) < after[i].size())
            after[i][static_cast<std::size_t>(r.markOffset)] = r.mark;
    }

    SaveJournal journal;
    if (!folder.empty() && n > 1) {
        std::vector<JournalRecord> entries(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (withSlash(records[i].path.substr(0, records[i].path.rfind('/') + 1)) != folder)
                return {GuardedSaveResult::notWritten, n,
                        baseName(records[i].path) + " is not in the data set's folder"};
            entries[i] = {baseName(records[i].path), records[i].recordLength, records[i].number,
                          before[i], after[i]};
        }
        if (const int error = journal.write(folder, entries, writer))
            return {GuardedSaveResult::notWritten, n, systemReason(error)};
    }

    std::vector<bool> written(n, false);
    int error = 0;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < n && error == 0; ++i) {
        error = writer(reached[i].fd.get(), reached[i].offset, after[i].data(), after[i].size());
        written[i] = true;  // a write that failed may have left part of its record
        failed = i;
    }
    // Every record on the disk before the journal goes.
    for (std::size_t i = 0; i < n && error == 0; ++i) {
        error = flush(reached[i].fd.get());
        failed = i;
    }
    if (error != 0) {
        // Every record is read again to tell whether the files are as they were; when they
        // are not, the journal stays for the next save to undo what is left.
        if (putBack(reached, before, written) != 0)
            return {GuardedSaveResult::partlyWritten, failed, systemReason(error)};
        journal.remove();
        return {GuardedSaveResult::notWritten, failed, systemReason(error)};
    }
    journal.remove();
    return {GuardedSaveResult::written, 0, {}};
}

std::vector<InterruptedSave> recoverInterruptedSaves(const std::string& folderPath,
                                                     const SaveOptions& options) {
    const std::string folder = withSlash(folderPath);
    const LockPause pause = options.pause ? options.pause : sleepingPause();
    std::vector<std::string> journals;
    std::vector<std::pair<std::string, long>> partials;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name.starts_with(journalPrefix))
                journals.emplace_back(name);
            else if (name.starts_with(partialPrefix))
                partials.emplace_back(name, journalOwner(name.substr(partialPrefix.size())));
        }
        ::closedir(dir);
    }
    for (const auto& [name, owner] : partials)
        removeDeadPartial(folder + name, owner);
    std::sort(journals.begin(), journals.end());

    std::vector<InterruptedSave> found;
    for (const std::string& name : journals) {
        const std::string path = folder + name;
        const Descriptor fd(openRetrying(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (fd.get() < 0) {
            if (errno != ENOENT)
                found.push_back({name, RecoveryResult::notRecovered, {}, systemReason(errno)});
            continue;
        }
        const int lock = tryLock(fd.get(), 0, 0);
        if (heldElsewhere(lock)) continue;  // its save is still running
        struct stat info {};
        std::string text;
        int error = lock != 0 ? lock : ::fstat(fd.get(), &info) != 0 ? errno : 0;
        if (error == 0 && (!S_ISREG(info.st_mode) ||
                           static_cast<std::size_t>(info.st_size) > saveJournalSizeLimit)) {
            found.push_back({name, RecoveryResult::unreadable, {}, "The journal is too long"});
            continue;
        }
        if (error == 0) {
            text.resize(static_cast<std::size_t>(info.st_size));
            error = readExactly(fd.get(), 0, reinterpret_cast<uint8_t*>(text.data()), text.size());
            if (error < 0) error = EIO;
        }
        if (error != 0) {
            found.push_back({name, RecoveryResult::notRecovered, {}, systemReason(error)});
            continue;
        }
        InterruptedSave save = recoverJournal(folder, name, text, pause);
        if (save.result != RecoveryResult::notRecovered &&
            save.result != RecoveryResult::unreadable)
            ::unlink(path.c_str());
        found.push_back(std::move(save));
    }
    return found;
}

std::string encodeSaveJournal(const std::vector<JournalRecord>& records) {
    static constexpr char digits[] = "0123456789abcdef";
    const auto hex = [](const std::vector<uint8_t>& bytes) {
        std::string text;
        text.reserve(2 * bytes.size());
        for (const uint8_t b : bytes) {
            text += digits[b >> 4];
            text += digits[b & 0x0f];
        }
        return text;
    };
    std::string text = std::string(journalFirstLine) + "\n";
    for (const JournalRecord& r : records) {
        text += "record " + r.file + " " + std::to_string(r.recordLength) + " " +
                std::to_string(r.number) + " " + hex(r.before) + " " + hex(r.after) + "\n";
    }
    return text + "end\n";
}

bool parseSaveJournal(std::string_view text, std::vector<JournalRecord>& records,
                      std::string& problem) {
    records.clear();
    const auto refuse = [&](std::string why) {
        records.clear();
        problem = std::move(why);
        return false;
    };
    if (text.size() > saveJournalSizeLimit) return refuse("The journal is too long");
    const std::string first = std::string(journalFirstLine) + "\n";
    if (!text.starts_with(first)) return refuse("The journal does not begin as a journal");
    if (!text.ends_with("\nend\n")) return refuse("The journal does not end as a journal");
    text.remove_prefix(first.size());
    text.remove_suffix(std::string_view("end\n").size());
    std::set<std::pair<std::string, int64_t>> seen;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::vector<std::string_view> w = words(line);
        JournalRecord r;
        int64_t length = 0;
        if (w.size() != 6 || w[0] != "record") return refuse("A journal line is not a record");
        if (!validFileName(w[1])) return refuse("A journal record names no file of the folder");
        if (!parseNumber(w[2], length) || length < 1 || length > journalLengthLimit ||
            !parseNumber(w[3], r.number) || r.number < 1)
            return refuse("A journal record has no record length or number");
        r.file = std::string(w[1]);
        r.recordLength = static_cast<int>(length);
        if (!parseHex(w[4], static_cast<std::size_t>(length), r.before) ||
            !parseHex(w[5], static_cast<std::size_t>(length), r.after))
            return refuse("A journal record's bytes are not those of its length");
        if (!seen.emplace(r.file, r.number).second)
            return refuse("The journal names a record twice");
        records.push_back(std::move(r));
        if (records.size() > journalRecordLimit) return refuse("The journal has too many records");
    }
    if (records.empty()) return refuse("The journal has no record");
    problem.clear();
    return true;
}

}  // namespace gs
