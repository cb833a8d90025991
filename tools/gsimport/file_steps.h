// The file-system steps of writing and installing data sets. Each returns 0 or the errno
// of the system call that failed, so that every message can give the system's reason; a
// file written is flushed to the disk before it counts as written.
//
// Every step that changes the program directory takes a StepHook. The program passes none;
// the tests pass one that stops the process at a chosen step (to show that a kill at any
// instant loses nothing) or makes a step fail with a chosen error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace gs::importer {

enum class StepKind {
    write,     // create a file and write it whole, or rewrite bytes of one in place
    flush,     // fsync a file or a folder
    move,      // rename
    exchange,  // swap two folders at once
    remove,    // unlink a file or remove an empty folder
};

struct FileStep {
    StepKind kind = StepKind::write;
    std::string path;
    std::string other;  // where a move takes path, or what an exchange swaps it with
};

// Called before each step: 0 lets the step run, an errno value makes it fail with that error.
using StepHook = std::function<int(const FileStep&)>;

// The system's reason for an errno value ("No space left on device").
std::string systemReason(int error);

// Creates the file path (it must not exist: a link planted there is never followed), writes
// size bytes and flushes them. On failure the file is removed again.
int writeNewFile(const std::string& path, const void* bytes, std::size_t size,
                 const StepHook& hook = {});

// Rewrites size bytes at offset of the existing file path in place and flushes them.
int rewriteInPlace(const std::string& path, std::size_t offset, const void* bytes, std::size_t size,
                   const StepHook& hook = {});

// Flushes a file or a folder (its entries) to the disk.
int flushPath(const std::string& path, const StepHook& hook = {});

// Renames from to to.
int moveEntry(const std::string& from, const std::string& to, const StepHook& hook = {});

// Swaps a and b in one step, both of which must exist.
int exchangeEntries(const std::string& a, const std::string& b, const StepHook& hook = {});
// Whether the error of exchangeEntries means the file system cannot swap folders, so that
// two renames must do instead.
bool exchangeUnsupported(int error);

// Removes path and, for a folder, everything in it, never following a link. A path that is
// not there is no error.
int removeTree(const std::string& path, const StepHook& hook = {});

// The identity of a file or folder in its file system (the inode number), which a rename or
// an exchange keeps. The device number is left out: it may change from one boot to the next,
// and the entries of one program directory share their file system.
struct EntryId {
    uint64_t inode = 0;
    bool present() const { return inode != 0; }
    bool operator==(const EntryId&) const = default;
};
// The identity of path itself (a link is not followed); not present when there is none.
EntryId entryId(const std::string& path);

}  // namespace gs::importer
