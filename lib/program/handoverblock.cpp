// The hand-over block in the carrier's hand-over slot.
#include "lib/program/handoverblock.h"

#include <cstdint>
#include <cstdlib>

#include "console/carrier.h"

namespace gs {

namespace {

// Opens the carrier's hand-over slot once and keeps the resulting block, its size and its origin
// in one static record.
constexpr uint32_t handOverMagic = 0x4f485347;  // "GSHO"

struct OpenBlock {
    std::byte* data = nullptr;
    std::size_t size = 0;
    bool inherited = false;
};

OpenBlock& openBlock() {
    static OpenBlock block;
    return block;
}

}  // namespace

std::span<std::byte> handOverBytes(std::size_t size) {
    OpenBlock& b = openBlock();
    // Later calls get the first block back, whatever size they ask for.
    if (b.data == nullptr) {
        const CarrierBlock block = carrierOpen(CarrierSlot::handOver, size, handOverMagic);
        if (block.data == nullptr) std::abort();  // no memory at all
        b.data = static_cast<std::byte*>(block.data);
        b.size = size;
        b.inherited = block.inherited;
    }
    return {b.data, b.size};
}

// Reads false until handOverBytes has opened the block.
bool handOverInherited() {
    return openBlock().inherited;
}

}  // namespace gs
