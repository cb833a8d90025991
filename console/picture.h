// Number pictures: the texts with which every number on screen and paper is written.
//
// "#" a digit position, "." the decimal point, "," a thousands separator counting as one
// position, "&" (formatted write only) a whole text argument. Halves round away from zero;
// a value too large for its positions gets "%" (see formatUsing and formatNumber).
// Values are single-precision: they are taken through their decimal text of at most seven
// significant digits before rounding, so the last printed digit is that of the stored real.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gs {

// One argument of a formatted write: a number or a text for "&".
struct PictureArg {
    bool isText = false;
    double number = 0;
    std::string text;
    PictureArg(double value) : number(value) {}                          // NOLINT
    PictureArg(float value) : number(value) {}                           // NOLINT
    PictureArg(int value) : number(value) {}                             // NOLINT
    PictureArg(std::string_view value) : isText(true), text(value) {}    // NOLINT
    PictureArg(const char* value) : isText(true), text(value) {}         // NOLINT
    PictureArg(const std::string& value) : isText(true), text(value) {}  // NOLINT
};

// The formatted write: the picture with its fields replaced by the arguments in order and
// every other character kept. A number too large for its field is written whole after "%".
// A field left without an argument is blank; a text given to a number field is written
// right-aligned in it; a number given to "&" is written as its decimal text.
std::string formatUsing(std::string_view picture, const std::vector<PictureArg>& args);

// The formatter: one number in a picture of "#", "," and "." only. Too large keeps the
// picture's width: the rightmost characters of the number's text, the first replaced by
// "%" (12345 in "###" gives "%45").
std::string formatNumber(std::string_view picture, float value);

// The decimal text of a number: a leading blank for values >= 0 or "-", then the digits
// (singles to seven significant digits, no leading zero before the point: " .5").
std::string decimalText(int value);
std::string decimalText(float value);

}  // namespace gs
