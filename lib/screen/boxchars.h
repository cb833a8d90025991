// Code-page-437 characters the library draws: box parts and the texts made of them.
#pragma once

#include <string>

namespace gs::cp437 {

constexpr char singleTopLeft = '\xDA';      // 218
constexpr char singleTopRight = '\xBF';     // 191
constexpr char singleBottomLeft = '\xC0';   // 192
constexpr char singleBottomRight = '\xD9';  // 217
constexpr char singleVertical = '\xB3';     // 179
constexpr char singleHorizontal = '\xC4';   // 196
constexpr char singleLeftJoint = '\xC3';    // 195
constexpr char singleRightJoint = '\xB4';   // 180
constexpr char doubleTopLeft = '\xC9';      // 201
constexpr char doubleTopRight = '\xBB';     // 187
constexpr char doubleBottomLeft = '\xC8';   // 200
constexpr char doubleBottomRight = '\xBC';  // 188
constexpr char doubleVertical = '\xBA';     // 186
constexpr char doubleHorizontal = '\xCD';   // 205
constexpr char mixedLeftJoint = '\xC6';     // 198
constexpr char mixedRightJoint = '\xB5';    // 181

// n copies of a character; none for n <= 0.
inline std::string repeated(char c, int n) {
    return n > 0 ? std::string(n, c) : std::string();
}

}  // namespace gs::cp437
