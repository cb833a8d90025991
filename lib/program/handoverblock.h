// The hand-over block: one block of fixed size that chainProgram passes to the program it
// starts, byte for byte, and that every other start finds empty (all zero). It lives in a
// carrier slot (console/carrier.h): memory passed on only by exec, so nothing is left on
// disk and two users never see each other's block.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

namespace gs {

// The block's bytes: the block this program was chained with when it has this size,
// otherwise a fresh zeroed block. The first call fixes the block for the program's life;
// a program opens its block before it chains (a block never opened is not passed on).
std::span<std::byte> handOverBytes(std::size_t size);

// The block as a plain record type.
template <class Block>
Block& handOverBlock() {
    static_assert(std::is_trivially_copyable_v<Block>, "the block must be plain data");
    return *reinterpret_cast<Block*>(handOverBytes(sizeof(Block)).data());
}

// True when the block came from the program that chained to this one.
bool handOverInherited();

}  // namespace gs
