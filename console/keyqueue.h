// The keyboard buffer: key texts as a queue of bytes, as the PC keyboard buffer hands
// them out. An extended key is two bytes, NUL and its scan code; a wait that takes one
// byte leaves the scan code waiting.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace gs {

class KeyQueue {
  public:
    // Queue a key code: 1-255 as one byte, scan code * 256 as NUL and the scan code.
    void pushKey(int code);
    // Queue raw key text bytes as they stand.
    void pushText(std::string_view text);
    // The next key text ("" when empty): one byte, or NUL and the byte after it.
    std::string poll();
    // Take one byte (0 when empty).
    int take();
    bool empty() const { return bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }
    void clear() { bytes_.clear(); }

  private:
    std::deque<unsigned char> bytes_;
};

// The key code of a key text: its character, or scan code * 256 after NUL; 0 for "".
int keyCode(std::string_view keyText);

}  // namespace gs
