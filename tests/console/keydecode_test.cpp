// Key decoding in memory: terminal bytes to PC key codes, whole and cut across reads at
// every place, with and without the terminal's own key strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/keydecode.h"

namespace gs {
namespace {

// Bytes as a terminal sends them and the keys they stand for.
struct DecodeCase {
    const char* name;
    // A std::string and not a char pointer, so that a row can hold a NUL byte; such a row must
    // give its length, as a plain literal would end at the NUL.
    std::string bytes;
    std::vector<int> keys;
};

// An unknown but complete sequence vanishes whole: ESC [ 99 ~ and ESC [ Z leave only the q after
// them. One that breaks off or meets a control byte is given back as ESC and its separate
// characters, so ESC [ 1 ; at the end makes four keys. A character the code page lacks still gives
// one key, while malformed UTF-8 gives none.
const DecodeCase decodeCases[] = {
    {"CSI arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {key::up, key::down, key::right, key::left}},
    {"SS3 arrows and keypad ENTER", "\x1bOA\x1bOD\x1bOM", {key::up, key::left, key::enter}},
    {"modifiers ignored", "\x1b[1;5C\x1b[5;2~", {key::right, key::pageUp}},
    {"vt and rxvt Home End",
     "\x1b[1~\x1b[7~\x1b[4~\x1b[8~\x1b[H\x1b[F",
     {key::home, key::home, key::end, key::end, key::home, key::end}},
    {"Insert Delete PgUp PgDn",
     "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {key::insert, key::del, key::pageUp, key::pageDown}},
    {"xterm F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {key::f1, key::f2, key::f3, key::f4}},
    {"vt function keys",
     "\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
     {key::f1, key::f5, key::f6, key::f10, key::f11, key::f12}},
    {"Linux console F1-F5", "\x1b[[A\x1b[[E", {key::f1, key::f5}},
    {"unknown sequences give nothing", "\x1b[99~\x1b[Zq", {'q'}},
    {"ENTER and Backspace",
     "\r\n\x7f\x08",
     {key::enter, key::enter, key::backspace, key::backspace}},
    {"letters digits controls", "aZ7\x03 ", {'a', 'Z', '7', 3, ' '}},
    {"NUL is no key", std::string("a\0b", 3), {'a', 'b'}},
    {"ESC then a letter (Alt)", "\x1bx", {key::escape, 'x'}},
    {"ESC ESC sequence", "\x1b\x1b[A", {key::escape, key::up}},
    {"UTF-8 as code page 437", "é\u00C7ñ\u2500", {130, 128, 164, 196}},
    {"UTF-8 the code page lacks",
     "€a\U0001F600b",
     {key::unmappedCharacter, 'a', key::unmappedCharacter, 'b'}},
    {"broken UTF-8 is dropped", "\xc3(\x80z", {'(', 'z'}},
    {"broken sequence at the end: ESC then its bytes", "\x1b[1;", {key::escape, '[', '1', ';'}},
    {"lone ESC at the end", "\x1b", {key::escape}},
    {"control byte inside a sequence", "\x1b[\x01", {key::escape, '[', 1}},
};

// Decode bytes fed in pieces cut at the given places, then silence.
std::vector<int> decodeInPieces(KeyDecoder decoder, const std::string& bytes,
                                const std::vector<std::size_t>& cuts) {
    std::vector<int> keys;
    std::size_t from = 0;
    // Cuts are offsets from the start of bytes, in ascending order and no larger than its size; a
    // smaller cut after a larger one would make the unsigned length wrap. For ESC [ A, the cut 1
    // feeds ESC and then [ A.
    for (std::size_t cut : cuts) {
        decoder.feed(std::string_view(bytes).substr(from, cut - from), keys);
        from = cut;
    }
    // With no cuts this feeds the whole string at once.
    decoder.feed(std::string_view(bytes).substr(from), keys);
    // Silence settles what more bytes could still change: a lone ESC becomes a key only here,
    // since it might have begun a sequence.
    decoder.finish(keys);
    EXPECT_FALSE(decoder.pending());
    return keys;
}

TEST(KeyDecoder, BytesGiveTheirKeysHoweverTheReadsCutThem) {
    for (const auto& c : decodeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeInPieces(KeyDecoder(), c.bytes, {}), c.keys);
        // Cuts at 0 or at the end would only add an empty read, so a one-byte row has none. Cuts
        // also fall between the bytes of one UTF-8 character.
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            EXPECT_EQ(decodeInPieces(KeyDecoder(), c.bytes, {cut}), c.keys);
        }
        std::vector<std::size_t> everyByte;
        // Three bytes give the cuts 1 and 2, hence three reads of one byte.
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut)
            everyByte.push_back(cut);
        EXPECT_EQ(decodeInPieces(KeyDecoder(), c.bytes, everyByte), c.keys) << "byte by byte";
    }
}

TEST(KeyDecoder, UnfinishedKeysWaitForTheNextReadUntilSilence) {
    KeyDecoder decoder;
    std::vector<int> keys;
    // One decoder serves all the starts, so each round relies on finish having emptied it; bytes
    // left over would join the next start.
    for (const char* start : {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;5", "\x1bO", "\x1b[[", "\xc3"}) {
        SCOPED_TRACE(start);
        decoder.feed(start, keys);
        EXPECT_TRUE(keys.empty());
        EXPECT_TRUE(decoder.pending());
        decoder.finish(keys);
        EXPECT_FALSE(decoder.pending());
        // Finish may have added keys, such as ESC and [, which would fail the emptiness check of
        // the next round.
        keys.clear();
    }
}

// The literal for ESC 1 is split in two because a hex escape takes in every hex digit that follows
// it.
TEST(KeyDecoder, TerminalKeyStringsComeFirstLongestMatch) {
    // A terminal whose F1 is ESC [ 1 1 ^ and whose Home is ESC 1 (not the usual forms),
    // and one key string that starts another: ESC [ 2 is End, ESC [ 2 9 ~ is F9.
    const KeyDecoder decoder({{"\x1b[11^", key::f1},
                              {"\x1b"
                               "1",
                               key::home},
                              {"\x1b[2", key::end},
                              {"\x1b[29~", key::f9},
                              {"\x08", key::del}});  // single bytes keep their meaning
    // After ESC [ 2 the decoder must wait, as 9 ~ could still make it F9. An x rules that out, so
    // End is given and x is decoded as a key of its own.
    const DecodeCase cases[] = {
        {"own F1", "\x1b[11^", {key::f1}},
        {"own Home",
         "\x1b"
         "1",
         {key::home}},
        {"longer wins", "\x1b[29~", {key::f9}},
        {"shorter when the longer does not follow", "\x1b[2x", {key::end, 'x'}},
        {"shorter at silence", "\x1b[2", {key::end}},
        {"usual forms still", "\x1b[A\x1bOP", {key::up, key::f1}},
        {"BS stays Backspace", "\x08", {key::backspace}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The decoder is passed by value, so each run starts from the same unused state and no cut
        // affects the next.
        EXPECT_EQ(decodeInPieces(decoder, c.bytes, {}), c.keys);
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut)
            EXPECT_EQ(decodeInPieces(decoder, c.bytes, {cut}), c.keys) << "cut at " << cut;
    }
}

}  // namespace
}  // namespace gs
