// The hand-over block's carrier in a test process, where no exec passes it on: emptied as a
// start by the menu finds it, and read as the program chained to would read it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>

#include "forms/formhandover.h"
#include "lib/program/handoverblock.h"

namespace gs::testing {

// A start by the menu: no block in the carrier.
inline void clearCarrier() {
    const std::span<std::byte> bytes = handOverBytes(handOverCapacity);
    std::fill(bytes.begin(), bytes.end(), std::byte{0});
}

// The block now in the carrier.
inline std::unique_ptr<FormHandOver> carriedBlock() {
    auto block = std::make_unique<FormHandOver>();
    receiveHandOver(*block);
    return block;
}

}  // namespace gs::testing
