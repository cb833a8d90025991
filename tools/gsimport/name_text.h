// Names as the data set stores and orders them: UTF-8 source text turned into code page
// 437 (letters the code page has are kept, others are written as their plain letters), and
// the folded form by which lists are ordered and grouped under an initial.
#pragma once

#include <string>
#include <string_view>

namespace gs::importer {

// The UTF-8 text in code page 437. Bytes that are not valid UTF-8 are taken as Latin-1;
// characters without a code-page form or a plain-letter spelling become "?".
std::string utf8ToCp437(std::string_view utf8);

// The letters of a code-page-437 name in upper case without accents (AE for the ligature,
// SS for sharp s); spaces, apostrophes, dots, hyphens and other non-letters are dropped.
std::string foldedName(std::string_view cp437);

// The initial (1 = A ... 26 = Z) under which a last name is listed: the first letter of its
// folded form; a name without any letter is listed under A.
int nameInitial(std::string_view cp437LastName);

}  // namespace gs::importer
