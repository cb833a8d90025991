// KeyDecoder: the bytes a terminal sends, turned into PC key codes. Pure: no terminal, no
// clock. Bytes are fed as they are read; a key whose bytes are not all there yet (an
// escape sequence or a UTF-8 character cut by a read) waits for the next feed. When the
// terminal stays silent after an unfinished sequence, finish() takes what is pending as
// keys (a lone ESC is the ESC key).
//
// What it recognises:
//   - the terminal's own key strings (terminfo's kcuu1, kf1, ...), longest match first;
//   - the common xterm, vt and Linux console forms (table in keydecode.cpp): CSI and SS3
//     sequences by final byte and first parameter, modifiers ignored (Ctrl-Right is Right);
//   - CR and LF as ENTER, DEL and BS as Backspace, other ASCII as itself;
//   - UTF-8 characters as their code-page-437 byte (é is 130); a character the code page
//     lacks is key::unmappedCharacter; broken UTF-8 gives no key.
// ESC followed by anything that is not a sequence (Alt + key) is two keys: ESC, then it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gs {

// A key string the terminal sends and the PC key code it stands for.
using KeyString = std::pair<std::string, int>;

class KeyDecoder {
  public:
    explicit KeyDecoder(std::vector<KeyString> terminalKeys = {});

    // Decode bytes just read, after what was pending; complete keys are appended to keys.
    void feed(std::string_view bytes, std::vector<int>& keys);
    // The terminal fell silent: what is pending becomes keys (or is dropped) now.
    void finish(std::vector<int>& keys);
    // True while an unfinished key waits for more bytes.
    bool pending() const { return !pending_.empty(); }

  private:
    // Decode pending_; with flushAll an unfinished sequence is given as keys.
    void decode(bool flushAll, std::vector<int>& keys);

    std::vector<KeyString> terminalKeys_;
    std::string pending_;
};

}  // namespace gs
