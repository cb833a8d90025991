// Carrier slots over memfd segments and the exec that passes them on.
#include "console/carrier.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace gs {

namespace {

constexpr uint64_t carrierMark = 0x5952524143534721ull;  // "!GSCARRY"
constexpr std::size_t headerSize = 64;

// What precedes the user's block in a segment.
struct SegmentHeader {
    uint64_t mark;
    uint32_t slot;
    uint32_t magic;
    uint64_t size;
};
static_assert(sizeof(SegmentHeader) <= headerSize);

// One open slot of this program.
struct OpenSlot {
    int fd = -1;
    void* map = nullptr;
    std::size_t mapSize = 0;
    uint32_t magic = 0;
    std::size_t size = 0;
    bool inherited = false;
};

OpenSlot slots[carrierSlotCount];
bool arrivalChecked = false;
std::map<int, CarrierExecHook>& hooks() {
    static std::map<int, CarrierExecHook> h;
    return h;
}
int nextHookId = 1;

// Index of a slot, or -1.
int indexOf(CarrierSlot slot) {
    int i = static_cast<int>(slot);
    return i >= 0 && i < carrierSlotCount ? i : -1;
}

// The fixed descriptor of a slot.
int fixedDescriptor(int index) {
    return carrierDescriptorBase + index;
}

// True when fd is a sealed regular file of this user of exactly total bytes.
bool plausibleSegment(int fd, std::size_t total) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_uid != ::getuid()) return false;
    if (st.st_size < 0 || static_cast<std::size_t>(st.st_size) != total) return false;
    int seals = ::fcntl(fd, F_GET_SEALS);
    return seals >= 0 && (seals & F_SEAL_SHRINK) && (seals & F_SEAL_GROW);
}

// Map a segment read-write, or null.
void* mapSegment(int fd, std::size_t total) {
    void* p = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return p == MAP_FAILED ? nullptr : p;
}

// Make sure a descriptor is close-on-exec.
void setCloseOnExec(int fd, bool on) {
    int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0) return;
    ::fcntl(fd, F_SETFD, on ? (flags | FD_CLOEXEC) : (flags & ~FD_CLOEXEC));
}

// At first use, mark every descriptor in the fixed range close-on-exec so that whatever a
// previous program left there is never passed on by accident.
void checkArrival() {
    if (arrivalChecked) return;
    arrivalChecked = true;
    for (int i = 0; i < carrierSlotCount; ++i)
        setCloseOnExec(fixedDescriptor(i), true);
}

// The screen slots travel with every exec, as video memory survives any program start;
// the hand-over block only with an exec through execKeeping that names it.
bool travelsAlways(int i) {
    return i != static_cast<int>(CarrierSlot::handOver);
}

// Put slot i's descriptor where it belongs between execs: a screen slot on its fixed
// number, open across exec (when that number is free); everything else close-on-exec.
void settle(int i) {
    OpenSlot& s = slots[i];
    const int fixed = fixedDescriptor(i);
    if (s.fd >= 0 && s.fd != fixed && travelsAlways(i) && ::fcntl(fixed, F_GETFD) < 0) {
        if (::dup2(s.fd, fixed) == fixed) {
            ::close(s.fd);
            s.fd = fixed;
        }
    }
    if (s.fd == fixed)
        setCloseOnExec(fixed, !travelsAlways(i));
    else
        setCloseOnExec(fixed, true);
}

// Try to take over the segment a previous program passed on in slot i.
bool adoptInherited(int i, std::size_t size, uint32_t magic) {
    const int fd = fixedDescriptor(i);
    if (::fcntl(fd, F_GETFD) < 0) return false;
    const std::size_t total = headerSize + size;
    if (!plausibleSegment(fd, total)) return false;
    void* map = mapSegment(fd, total);
    if (map == nullptr) return false;
    SegmentHeader header{};
    std::memcpy(&header, map, sizeof header);
    if (header.mark != carrierMark || header.slot != static_cast<uint32_t>(i) ||
        header.magic != magic || header.size != size) {
        ::munmap(map, total);
        return false;
    }
    slots[i] = OpenSlot{fd, map, total, magic, size, true};
    settle(i);
    return true;
}

// A new sealed segment of total bytes, or -1.
int newSegment(int i, std::size_t total) {
    char name[32];
    std::snprintf(name, sizeof name, "gs-carrier-%d", i);
    int fd = ::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return -1;
    if (::ftruncate(fd, static_cast<off_t>(total)) != 0 ||
        ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Unmap and close slot i.
void release(int i) {
    OpenSlot& s = slots[i];
    if (s.map != nullptr && s.fd >= 0) ::munmap(s.map, s.mapSize);
    if (s.map != nullptr && s.fd < 0) ::operator delete(s.map);
    if (s.fd >= 0) ::close(s.fd);
    s = OpenSlot{};
}

// Fresh block in slot i: a memfd segment, or private memory when none can be had.
void* create(int i, std::size_t size, uint32_t magic) {
    release(i);
    const std::size_t total = headerSize + size;
    SegmentHeader header{carrierMark, static_cast<uint32_t>(i), magic, size};
    int fd = newSegment(i, total);
    void* map = fd >= 0 ? mapSegment(fd, total) : nullptr;
    if (map == nullptr) {
        if (fd >= 0) ::close(fd);
        fd = -1;
        map = ::operator new(total, std::nothrow);
        if (map == nullptr) return nullptr;
        std::memset(map, 0, total);
    }
    std::memcpy(map, &header, sizeof header);
    slots[i] = OpenSlot{fd, map, total, magic, size, false};
    settle(i);
    return static_cast<char*>(map) + headerSize;
}

}  // namespace

// Inherited or fresh block.
CarrierBlock carrierOpen(CarrierSlot slot, std::size_t size, uint32_t magic) {
    checkArrival();
    int i = indexOf(slot);
    if (i < 0) return {};
    OpenSlot& s = slots[i];
    if (s.map != nullptr && s.size == size && s.magic == magic)
        return {static_cast<char*>(s.map) + headerSize, s.inherited};
    if (s.map == nullptr && adoptInherited(i, size, magic))
        return {static_cast<char*>(slots[i].map) + headerSize, true};
    return {create(i, size, magic), false};
}

// Fresh block.
void* carrierCreate(CarrierSlot slot, std::size_t size, uint32_t magic) {
    checkArrival();
    int i = indexOf(slot);
    return i < 0 ? nullptr : create(i, size, magic);
}

// Block of an open slot.
void* carrierBlock(CarrierSlot slot) {
    int i = indexOf(slot);
    if (i < 0 || slots[i].map == nullptr) return nullptr;
    return static_cast<char*>(slots[i].map) + headerSize;
}

// Release a slot.
void carrierRelease(CarrierSlot slot) {
    int i = indexOf(slot);
    if (i >= 0) release(i);
}

// Register a hook.
int addCarrierExecHook(CarrierExecHook hook) {
    int id = nextHookId++;
    hooks()[id] = std::move(hook);
    return id;
}

// Remove a hook.
void removeCarrierExecHook(int id) {
    hooks().erase(id);
}

// Exec with the chosen slots placed at their fixed descriptors.
int execKeeping(const std::string& path, std::vector<CarrierSlot> keep) {
    checkArrival();
    for (auto& [id, hook] : hooks())
        if (hook.before) hook.before(keep);

    bool placed[carrierSlotCount] = {};
    int saved[carrierSlotCount];
    std::fill(std::begin(saved), std::end(saved), -1);
    for (int i = 0; i < carrierSlotCount; ++i) {
        const bool wanted =
            std::find(keep.begin(), keep.end(), static_cast<CarrierSlot>(i)) != keep.end();
        const int fixed = fixedDescriptor(i);
        if (!wanted || slots[i].fd < 0) {
            setCloseOnExec(fixed, true);
            continue;
        }
        if (slots[i].fd != fixed) {
            // Something else of this program may sit at the fixed number: keep it aside.
            if (::fcntl(fixed, F_GETFD) >= 0) saved[i] = ::fcntl(fixed, F_DUPFD_CLOEXEC, 0);
            if (::dup2(slots[i].fd, fixed) < 0) continue;
            placed[i] = true;
        }
        setCloseOnExec(fixed, false);
    }

    std::string name = path.substr(path.find_last_of('/') + 1);
    char* argv[] = {name.data(), nullptr};
    ::execv(path.c_str(), argv);
    const int error = errno;

    for (int i = 0; i < carrierSlotCount; ++i) {
        const int fixed = fixedDescriptor(i);
        if (placed[i]) ::close(fixed);
        if (saved[i] >= 0) {
            ::dup2(saved[i], fixed);
            ::close(saved[i]);
        }
        settle(i);
    }
    for (auto& [id, hook] : hooks())
        if (hook.afterFailure) hook.afterFailure();
    return error;
}

}  // namespace gs
