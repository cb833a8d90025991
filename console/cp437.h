// Code page 437 and Unicode: the glyph of every byte, for the terminal's output, and the
// byte of a typed character, for its input.
#pragma once

#include <cstdint>
#include <string>

namespace gs {

// The Unicode code point shown for a code-page-437 byte (0 is shown as a space).
char32_t cp437ToUnicode(uint8_t byte);

// The code-page-437 byte of a code point, or -1 when the code page has none.
int unicodeToCp437(char32_t codePoint);

// Whether a byte is one of the code page's accented letters (Ç ü é ... ñ Ñ, and ß): the
// letters of names beyond ASCII.
bool isCp437AccentedLetter(int byte);

// The capital of a code-page-437 letter: ASCII letters and the accented letters that have
// a capital in the code page (é É, ñ Ñ, ...); any other byte unchanged.
uint8_t cp437UpperCase(uint8_t byte);

// Append the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

// The UTF-8 text of a string of code-page-437 bytes.
std::string cp437ToUtf8(const std::string& bytes);

}  // namespace gs
