// The hand-over block: one block of fixed size that chainProgram passes to the program it
// starts, byte for byte, and that every other start finds empty (all zero). It lives in
// memory shared only with the programs this one execs, so nothing is left on disk and two
// users never see each other's block.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

namespace gs {

// The block's bytes: the block this program was chained with when its size is size,
// otherwise a fresh zeroed block. The first call fixes the size for the program's life.
std::span<std::byte> handOverBytes(std::size_t size);

// The block as a plain record type.
template <class Block>
Block& handOverBlock() {
    static_assert(std::is_trivially_copyable_v<Block>, "the block must be plain data");
    return *reinterpret_cast<Block*>(handOverBytes(sizeof(Block)).data());
}

// Called just before the exec of a program switch: keep makes the block go with the
// program started, otherwise it stays behind.
void prepareHandOverForExec(bool keep);
// Undoes prepareHandOverForExec after an exec that failed.
void restoreHandOverAfterFailedExec();

}  // namespace gs
