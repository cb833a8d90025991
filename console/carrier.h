// The carrier: memory that survives a program ending and the next one starting by exec,
// as video memory and a hand-over block survive on a PC. Each slot is a memfd segment
// (nothing on disk) passed to the next program at a fixed descriptor number. The screen
// slots (video, terminal) travel with every exec, however it is made, unless an
// execKeeping leaves them out; the hand-over slot travels only with an execKeeping that
// names it. A program started from a shell finds nothing there (or something that fails
// the checks) and starts fresh. Since descriptors pass only from a program to the one it
// execs, two sessions in two terminals never share a segment.
//
// A segment holds a small header (carrier mark, slot, the user's magic number and size)
// and then the user's block; it is sealed against shrinking and growing. On arrival the
// descriptor must be a regular file (a memfd is one) owned by this user, of exactly the
// right size, sealed, with a matching header; anything else is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gs {

enum class CarrierSlot : int {
    video = 0,     // the console's video memory
    handOver = 1,  // a block the programs hand each other (any fixed size)
    terminal = 2,  // the terminal console's own hand-over (tty modes to restore at the end)
};
constexpr int carrierSlotCount = 3;
// Descriptor number of slot s when passed on: carrierDescriptorBase + s.
constexpr int carrierDescriptorBase = 240;

// A mapped slot: the user's block and whether it came from the previous program.
struct CarrierBlock {
    void* data = nullptr;
    bool inherited = false;
};

// The slot's block: the inherited one when a previous program passed on a valid segment
// of this size and magic, else a fresh zero-filled one. Null only when no memory at all
// could be had. A second call for an open slot returns the same block.
CarrierBlock carrierOpen(CarrierSlot slot, std::size_t size, uint32_t magic);
// A fresh zero-filled block in the slot, replacing (and releasing) any earlier one.
void* carrierCreate(CarrierSlot slot, std::size_t size, uint32_t magic);
// The block of an open slot, or null.
void* carrierBlock(CarrierSlot slot);
// Release a slot: unmapped and closed; the next program will not see it.
void carrierRelease(CarrierSlot slot);

// Called around execKeeping: before the exec with the list of slots to keep (a hook may
// add its own), and after an exec that failed (the program goes on).
struct CarrierExecHook {
    std::function<void(std::vector<CarrierSlot>& keep)> before;
    std::function<void()> afterFailure;
};
// Register a hook; returns an id for removal.
int addCarrierExecHook(CarrierExecHook hook);
void removeCarrierExecHook(int id);

// Replace this program by the executable at path (argv[0] = its file name, no other
// arguments), passing on the listed open slots (the hooks may add theirs); no other slot
// is passed on. Descriptors of the program's own that are not close-on-exec go along.
// Returns only when the exec failed, with the errno value; the slots and hooks are then
// as before, so the program can show a notice and go on.
int execKeeping(const std::string& path, std::vector<CarrierSlot> keep);

}  // namespace gs
