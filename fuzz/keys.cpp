// Fuzz target: the terminal key decoder. The input describes a terminal and what it sends:
//   byte 0      the number of the terminal's own key strings that follow (at most 15);
//   each        a length byte, that many bytes and two bytes of key code;
//   4 bytes     the seed of the read boundaries;
//   the rest    the byte stream.
// The stream is decoded whole, then again as reads cut at pseudo-random boundaries: both
// must give the same keys, every one an ordinary character or an extended key. A third
// decoding falls silent (finish) at every boundary where a key is pending, as the terminal
// does after its wait, and must give well-formed keys as well.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/keydecode.h"
#include "fuzz/support.h"

namespace gs::fuzz {
namespace {

// Takes n bytes from the front of in; fewer when it is shorter.
std::string_view take(std::string_view& in, std::size_t n) {
    const std::string_view front = in.substr(0, n);
    in.remove_prefix(front.size());
    return front;
}

std::vector<KeyString> terminalKeys(std::string_view& in) {
    std::vector<KeyString> keys;
    const std::string_view countByte = take(in, 1);
    const int count = countByte.empty() ? 0 : static_cast<unsigned char>(countByte[0]) % 16;
    for (int i = 0; i < count && !in.empty(); ++i) {
        const std::size_t length = static_cast<unsigned char>(take(in, 1)[0]) % 16;
        const std::string text(take(in, length));
        const std::string_view code = take(in, 2);
        int value = 0;
        for (std::size_t b = 0; b < code.size(); ++b)
            value |= static_cast<unsigned char>(code[b]) << (8 * b);
        // A key string stands for a PC key: a character or an extended key.
        keys.emplace_back(text, value % 256 == 0 ? value : value % 256);
    }
    return keys;
}

// The lengths of the reads: 1 to 16 bytes, from a small linear congruential generator.
class ReadCuts {
  public:
    explicit ReadCuts(std::string_view seed) {
        for (const char c : seed)
            state_ = state_ * 256 + static_cast<unsigned char>(c);
    }
    std::size_t next() {
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 16) % 16 + 1;
    }

  private:
    uint32_t state_ = 1;
};

// An ordinary character (1-255) or an extended key (scan code x 256).
bool wellFormed(const std::vector<int>& keys, const std::vector<KeyString>& terminal) {
    for (const int k : keys) {
        bool fromTerminal = false;
        for (const auto& [text, code] : terminal)
            fromTerminal = fromTerminal || code == k;
        if (fromTerminal) continue;
        if (k <= 0 || k > 0xffff || (k > 255 && k % 256 != 0)) return false;
    }
    return true;
}

}  // namespace
}  // namespace gs::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace gs;
    using namespace gs::fuzz;
    std::string_view in = asText(data, size);
    const std::vector<KeyString> terminal = terminalKeys(in);
    const std::string_view seed = take(in, 4);
    const std::string_view stream = in;

    std::vector<int> whole;
    KeyDecoder once(terminal);
    once.feed(stream, whole);
    once.finish(whole);

    std::vector<int> cut;
    std::vector<int> silent;
    KeyDecoder reads(terminal);
    KeyDecoder pauses(terminal);
    ReadCuts cuts(seed);
    for (std::string_view rest = stream; !rest.empty();) {
        const std::string_view chunk = take(rest, cuts.next());
        reads.feed(chunk, cut);
        pauses.feed(chunk, silent);
        if (pauses.pending()) pauses.finish(silent);
    }
    reads.finish(cut);
    pauses.finish(silent);

    if (cut != whole) std::abort();
    if (reads.pending() || pauses.pending()) std::abort();
    if (!wellFormed(whole, terminal) || !wellFormed(silent, terminal)) std::abort();
    return 0;
}
