// The hand-over block in an anonymous shared memory file (memfd) that only exec passes on:
// before a chain the file sits on a fixed descriptor slot without close-on-exec; every
// other exec closes it. The started program maps it when it is there, was made by this
// carrier and holds a block of the size it expects, and takes it off the slot at once, so
// that its own later starts do not pass it on by accident.
#include "lib/handover.h"

#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gs {

namespace {

constexpr int blockSlot = 201;  // descriptor a chained program finds its block on
constexpr uint64_t blockMagic = 0x4753484f42'4c4b31;  // "GSHOBLK1"

// What precedes the block's bytes in the shared file.
struct BlockHeader {
    uint64_t magic;
    uint64_t size;
};
constexpr std::size_t headerSize = 64;  // keeps the block 64-byte aligned
static_assert(sizeof(BlockHeader) <= headerSize);

struct Carrier {
    int fd = -1;
    std::byte* base = nullptr;
    std::size_t size = 0;
    bool attached = false;
};

Carrier& carrier() {
    static Carrier c;
    return c;
}

// Maps length bytes of the file; nullptr on failure.
std::byte* mapFile(int fd, std::size_t length) {
    void* p = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return p == MAP_FAILED ? nullptr : static_cast<std::byte*>(p);
}

// The block left on the slot by a chaining program, if it is ours and of this size.
bool adoptInherited(Carrier& c, std::size_t size) {
    const int flags = ::fcntl(blockSlot, F_GETFD);
    if (flags < 0) return false;
    // Whatever is on the slot is taken off it, ours or not, so it never travels further.
    const int fd = ::fcntl(blockSlot, F_DUPFD_CLOEXEC, blockSlot + 1);
    ::close(blockSlot);
    if (fd < 0) return false;
    struct stat info {};
    const std::size_t length = headerSize + size;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) != length || ::fcntl(fd, F_GET_SEALS) < 0) {
        ::close(fd);
        return false;
    }
    std::byte* base = mapFile(fd, length);
    BlockHeader header{};
    if (base != nullptr) std::memcpy(&header, base, sizeof header);
    if (base == nullptr || header.magic != blockMagic || header.size != size) {
        if (base != nullptr) ::munmap(base, length);
        ::close(fd);
        return false;
    }
    c.fd = fd;
    c.base = base;
    return true;
}

// A fresh zeroed block of this size; in private memory when no shared file can be made.
void createFresh(Carrier& c, std::size_t size) {
    const std::size_t length = headerSize + size;
    const int fd = ::memfd_create("gs-handover", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd >= 0 && ::ftruncate(fd, static_cast<off_t>(length)) == 0) {
        if (std::byte* base = mapFile(fd, length)) {
            const BlockHeader header{blockMagic, size};
            std::memcpy(base, &header, sizeof header);
            ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW);
            c.fd = fd;
            c.base = base;
            return;
        }
    }
    if (fd >= 0) ::close(fd);
    static std::byte* privateBlock = nullptr;
    privateBlock = static_cast<std::byte*>(::operator new(length));
    std::memset(privateBlock, 0, length);
    c.base = privateBlock;
}

}  // namespace

std::span<std::byte> handOverBytes(std::size_t size) {
    Carrier& c = carrier();
    if (!c.attached) {
        if (!adoptInherited(c, size)) createFresh(c, size);
        c.size = size;
        c.attached = true;
    }
    return {c.base + headerSize, c.size};
}

void prepareHandOverForExec(bool keep) {
    Carrier& c = carrier();
    if (keep) {
        // dup2 leaves close-on-exec off. A block never looked at is still on its slot and
        // goes on as it came.
        if (c.fd >= 0) ::dup2(c.fd, blockSlot);
    } else if (!c.attached) {
        ::close(blockSlot);  // a block this program was given but never used stays behind
    }
}

void restoreHandOverAfterFailedExec() {
    if (carrier().fd >= 0) ::close(blockSlot);
}

}  // namespace gs
