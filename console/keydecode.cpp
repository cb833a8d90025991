// Key decoding: literal key strings, then CSI and SS3 sequences by table, then single
// bytes and UTF-8 characters.
#include "console/keydecode.h"

#include <algorithm>

#include "console/console.h"
#include "console/cp437.h"

namespace gs {

namespace {

constexpr char escapeByte = '\x1b';

// Sequences sent as they stand that the CSI form does not cover: the Linux console's
// F1-F5.
const KeyString fixedSequences[] = {
    {"\x1b[[A", key::f1}, {"\x1b[[B", key::f2}, {"\x1b[[C", key::f3},
    {"\x1b[[D", key::f4}, {"\x1b[[E", key::f5},
};

// A CSI (ESC [) or SS3 (ESC O) sequence by its final byte and first parameter.
struct SequenceKey {
    char introducer;  // '[' CSI, 'O' SS3, 0 either
    char final;
    int parameter;  // first parameter (1 when absent; SS3 counts as 1); 0 any
    int code;
};

constexpr SequenceKey sequenceKeys[] = {
    // Cursor keys and the keypad: ESC [ A, ESC O A, ESC [ 1 ; 5 A ...
    {0, 'A', 0, key::up},
    {0, 'B', 0, key::down},
    {0, 'C', 0, key::right},
    {0, 'D', 0, key::left},
    {0, 'H', 0, key::home},
    {0, 'F', 0, key::end},
    {'O', 'M', 0, key::enter},  // keypad ENTER
    // F1-F4 as xterm sends them: ESC O P ... and ESC [ 1 ; 2 P ...
    {0, 'P', 0, key::f1},
    {0, 'Q', 0, key::f2},
    {0, 'R', 0, key::f3},
    {0, 'S', 0, key::f4},
    // The vt forms: ESC [ n ~.
    {0, '~', 1, key::home},
    {0, '~', 7, key::home},  // rxvt
    {0, '~', 2, key::insert},
    {0, '~', 3, key::del},
    {0, '~', 4, key::end},
    {0, '~', 8, key::end},  // rxvt
    {0, '~', 5, key::pageUp},
    {0, '~', 6, key::pageDown},
    {0, '~', 11, key::f1},
    {0, '~', 12, key::f2},
    {0, '~', 13, key::f3},
    {0, '~', 14, key::f4},
    {0, '~', 15, key::f5},
    {0, '~', 17, key::f6},
    {0, '~', 18, key::f7},
    {0, '~', 19, key::f8},
    {0, '~', 20, key::f9},
    {0, '~', 21, key::f10},
    {0, '~', 23, key::f11},
    {0, '~', 24, key::f12},
};

// The key code of a sequence, or 0 when it stands for no PC key.
int sequenceKey(char introducer, char final, int parameter) {
    for (const SequenceKey& k : sequenceKeys) {
        if (k.final != final) continue;
        if (k.introducer != 0 && k.introducer != introducer) continue;
        if (k.parameter != 0 && k.parameter != parameter) continue;
        return k.code;
    }
    return 0;
}

// Result of decoding at one place: bytes used (0: more are needed first).
struct Step {
    std::size_t used;
};

// The longest of the literal strings that the input starts with, and whether a longer one
// may still come with more bytes.
struct LiteralMatch {
    std::size_t length = 0;
    int code = 0;
    bool longerPossible = false;
};

LiteralMatch matchLiteral(std::string_view in, const std::vector<KeyString>& literals) {
    LiteralMatch m;
    for (const auto& [text, code] : literals) {
        if (in.size() >= text.size()) {
            if (in.compare(0, text.size(), text) == 0 && text.size() > m.length) {
                m.length = text.size();
                m.code = code;
            }
        } else if (text.compare(0, in.size(), in) == 0) {
            m.longerPossible = true;
        }
    }
    return m;
}

// Input starting with ESC.
Step decodeEscape(std::string_view in, const std::vector<KeyString>& literals, bool flushAll,
                  std::vector<int>& keys) {
    auto escapeAlone = [&]() -> Step {
        keys.push_back(key::escape);
        return {1};
    };
    if (in.size() == 1) return flushAll ? escapeAlone() : Step{0};
    const LiteralMatch literal = matchLiteral(in, literals);
    if (literal.longerPossible && !flushAll) return {0};
    if (literal.length > 0) {
        keys.push_back(literal.code);
        return {literal.length};
    }
    const char introducer = in[1];
    if (introducer != '[' && introducer != 'O') return escapeAlone();  // Alt + key
    // Parameters and intermediates, then a final byte.
    std::size_t j = 2;
    int parameter = 0;
    bool firstParameter = true;
    while (j < in.size() && static_cast<unsigned char>(in[j]) >= 0x20 &&
           static_cast<unsigned char>(in[j]) <= 0x3f) {
        if (in[j] == ';')
            firstParameter = false;
        else if (firstParameter && in[j] >= '0' && in[j] <= '9')
            parameter = std::min(parameter * 10 + (in[j] - '0'), 9999);
        ++j;
    }
    if (j >= in.size()) return flushAll ? escapeAlone() : Step{0};  // broken: ESC, its bytes
    const auto final = static_cast<unsigned char>(in[j]);
    if (final < 0x40 || final > 0x7e) return escapeAlone();
    if (introducer == 'O' || parameter == 0) parameter = 1;
    const int code = sequenceKey(introducer, static_cast<char>(final), parameter);
    if (code != 0) keys.push_back(code);
    return {j + 1};
}

// Input starting with a byte of 0x80 or more: a UTF-8 character.
Step decodeUtf8(std::string_view in, bool flushAll, std::vector<int>& keys) {
    const auto b = static_cast<unsigned char>(in[0]);
    const std::size_t length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
    if (length == 1) return {1};  // a stray continuation byte
    if (in.size() < length) return flushAll ? Step{in.size()} : Step{0};
    char32_t cp = b & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto cb = static_cast<unsigned char>(in[k]);
        if ((cb & 0xc0) != 0x80) return {1};
        cp = (cp << 6) | (cb & 0x3f);
    }
    const int byte = unicodeToCp437(cp);
    keys.push_back(byte > 0 ? byte : key::unmappedCharacter);
    return {length};
}

}  // namespace

// A decoder knowing the terminal's own key strings (those that start with ESC; single
// bytes such as kbs are decoded as bytes anyway).
KeyDecoder::KeyDecoder(std::vector<KeyString> terminalKeys) {
    for (auto& k : terminalKeys)
        if (k.first.size() >= 2 && k.first[0] == escapeByte) terminalKeys_.push_back(std::move(k));
    for (const auto& k : fixedSequences)
        terminalKeys_.push_back(k);
}

// New bytes.
void KeyDecoder::feed(std::string_view bytes, std::vector<int>& keys) {
    pending_.append(bytes);
    decode(false, keys);
}

// Silence: the unfinished rest as keys.
void KeyDecoder::finish(std::vector<int>& keys) {
    decode(true, keys);
}

// Decode as much of pending_ as is complete.
void KeyDecoder::decode(bool flushAll, std::vector<int>& keys) {
    const std::string_view p = pending_;
    std::size_t i = 0;
    while (i < p.size()) {
        const std::string_view in = p.substr(i);
        const auto b = static_cast<unsigned char>(in[0]);
        Step step{1};
        if (b == 0x1b)
            step = decodeEscape(in, terminalKeys_, flushAll, keys);
        else if (b == '\r' || b == '\n')
            keys.push_back(key::enter);
        else if (b == 0x7f || b == 0x08)
            keys.push_back(key::backspace);
        else if (b < 0x80) {
            if (b != 0) keys.push_back(b);  // NUL (Ctrl-Space) is no key
        } else {
            step = decodeUtf8(in, flushAll, keys);
        }
        if (step.used == 0) break;
        i += step.used;
    }
    pending_.erase(0, i);
}

}  // namespace gs
