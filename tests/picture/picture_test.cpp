// Number pictures: the formatter, the formatted write and decimal texts, case by case.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/picture.h"

namespace gs {
namespace {

// One row of the formatNumber table. The value is a float, so a literal such as 2.675f reaches the
// formatter already rounded to single precision, and several of the rounding cases depend on that.
struct NumberCase {
    const char* picture;
    float value;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints a
// parameter; without it the struct would be shown as raw bytes. It has to stay in the struct's
// namespace to be found.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.picture << "\" " << c.value;
}

class FormatNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumberTest, WritesTheValueInThePicture) {
    const NumberCase& c = GetParam();
    // The expected text includes its leading blanks, so a case checks the width as well as the
    // digits: "###" with 2.5 must give two blanks and a 3.
    EXPECT_EQ(formatNumber(c.picture, c.value), c.expected)
        << "picture \"" << c.picture << "\" value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FormatNumberTest,
    ::testing::Values(
        // Rounding halves away from zero; missing decimals filled with zeros.
        NumberCase{"##.#", 2.25f, " 2.3"}, NumberCase{"##.#", -2.25f, "-2.3"},
        NumberCase{"###", 2.5f, "  3"}, NumberCase{"###", -2.5f, " -3"},
        NumberCase{"###.###", 1.25f, "  1.250"}, NumberCase{"####.##", 0.0f, "   0.00"},
        NumberCase{"#####.##", 12.0f, "   12.00"}, NumberCase{"##.###", 7.0f, " 7.000"},
        // Rounding works on the seven-digit decimal text of the single, not its binary value.
        NumberCase{"#.###", 0.2995f, "0.300"}, NumberCase{"###.###", 0.2995f, "  0.300"},
        NumberCase{".###", 0.2995f, ".300"}, NumberCase{"##,###.##", 1234.565f, " 1,234.57"},
        NumberCase{"###.##", 2.675f, "  2.68"},
        // Leading zero only when a digit position stands before the point.
        NumberCase{"#.##", 0.3f, "0.30"}, NumberCase{".###", 0.3f, ".300"},
        NumberCase{".##", 0.0f, ".00"}, NumberCase{"###.###", 0.3f, "  0.300"},
        NumberCase{"#", 0.0f, "0"}, NumberCase{"#.##", 0.004f, "0.00"},
        // Thousands separators, each comma one position.
        NumberCase{"###,###", 1234.0f, "  1,234"}, NumberCase{"###,###", 999.0f, "    999"},
        NumberCase{"#,###", 1000.0f, "1,000"}, NumberCase{"#,###,###", 1234567.0f, "1,234,567"},
        NumberCase{"##,###.#", 200.2f, "   200.2"}, NumberCase{"##,###.#", 12345.6f, "12,345.6"},
        NumberCase{"#,###.###", 12.5f, "   12.500"}, NumberCase{"#,###.#", 1234.56f, "1,234.6"},
        NumberCase{"##,###", -1234.0f, "-1,234"},
        // The minus sign takes a position just before the first digit.
        NumberCase{"#####", -12.0f, "  -12"}, NumberCase{"##.##", -0.3f, "-0.30"},
        NumberCase{"#.##", -0.3f, "-.30"}, NumberCase{"###.###", -1.5f, " -1.500"},
        NumberCase{"#.##", -0.001f, "0.00"},
        // Too large: the picture's width is kept and its first character becomes "%".
        NumberCase{"###", 12345.0f, "%45"}, NumberCase{"###", 1000.0f, "%00"},
        NumberCase{"#.#", 9.96f, "%.0"}, NumberCase{"###,###", 1234567.0f, "%34,567"},
        NumberCase{".###", -0.3f, "%300"}, NumberCase{"##", -10.0f, "%0"},
        // Pictures of the statistics screens and print lines.
        NumberCase{"######", 9999.0f, "  9999"}, NumberCase{"###.###", 0.3333333f, "  0.333"},
        NumberCase{"####.##", 3.145f, "   3.15"}, NumberCase{"#####.#", 42.25f, "   42.3"},
        NumberCase{"####.#", 0.05f, "   0.1"}, NumberCase{"###.#", 99.95f, "100.0"},
        NumberCase{"####.###", 0.0005f, "   0.001"}, NumberCase{"######.##", 0.5f, "     0.50"},
        NumberCase{"##.##", 9.27f, " 9.27"}, NumberCase{"#.##", 9.27f, "9.27"},
        NumberCase{"###,###.###", 123456.1f, "123,456.100"}));

// The arguments are listed in field order and may be fewer than the fields, or none. Integers,
// floats and string literals convert to PictureArg inside the braces, so one row can mix them, as
// in {1, 22, "x"}.
struct UsingCase {
    const char* picture;
    std::vector<PictureArg> args;
    const char* expected;
};

// Shows the picture alone. Some rows share a picture, such as the "Years" ones, so a failure among
// them has to be told apart by its expected text.
void PrintTo(const UsingCase& c, std::ostream* os) {
    *os << '"' << c.picture << '"';
}

class FormatUsingTest : public ::testing::TestWithParam<UsingCase> {};

TEST_P(FormatUsingTest, ReplacesFieldsAndKeepsOtherCharacters) {
    const UsingCase& c = GetParam();
    // Literal characters are part of the comparison, so blanks after the last field count too.
    EXPECT_EQ(formatUsing(c.picture, c.args), c.expected) << "picture \"" << c.picture << "\"";
}

// Overflow differs here from formatNumber: nothing is cut, so the output grows past the field.
// 1234 in "###" gives %1234, and the literal text after it moves right. 0.995 in ".##" rounds to
// 1.00, which needs a digit position the picture lacks, hence %1.00. A text in a number field does
// keep to the field's width: "ab" is padded to four characters and "long" is cut to "lo".
INSTANTIATE_TEST_SUITE_P(
    Pictures, FormatUsingTest,
    ::testing::Values(
        // Literal characters around the fields are written unchanged.
        UsingCase{"#     Years    ", {5}, "5     Years    "},
        UsingCase{"#     Years    ", {0}, "0     Years    "},
        UsingCase{"#     Year     ", {1}, "1     Year     "},
        UsingCase{"##    Years    ", {12}, "12    Years    "},
        UsingCase{"   .###", {0.3f}, "   .300"}, UsingCase{"  .###", {0.2995f}, "  .300"},
        UsingCase{"    .###", {0.125f}, "    .125"}, UsingCase{" .###", {0.0f}, " .000"},
        UsingCase{"    .##", {0.25f}, "    .25"}, UsingCase{"   .##", {0.995f}, "   %1.00"},
        UsingCase{"     .##", {0.5f}, "     .50"}, UsingCase{"      .##", {0.01f}, "      .01"},
        UsingCase{"    .#", {0.94f}, "    .9"}, UsingCase{"     .#", {0.05f}, "     .1"},
        UsingCase{"   .#", {0.0f}, "   .0"}, UsingCase{" #####", {123}, "   123"},
        UsingCase{" ######", {31}, "     31"}, UsingCase{"  ######", {4}, "       4"},
        UsingCase{"    ##", {37}, "    37"}, UsingCase{" ##.##", {0.125f}, "  0.13"},
        UsingCase{" ###.##", {3.5f}, "   3.50"}, UsingCase{" ####.##", {12.0f}, "   12.00"},
        UsingCase{" ###.###", {0.3f}, "   0.300"}, UsingCase{"#.## ", {9.27f}, "9.27 "},
        // Text fields.
        UsingCase{" &", {"Ruth"}, " Ruth"}, UsingCase{"  &", {"N/A"}, "  N/A"},
        UsingCase{"& and &", {"A", "B"}, "A and B"},
        // Several fields take the arguments in order.
        UsingCase{"# to ##, &", {1, 22, "x"}, "1 to 22, x"},
        UsingCase{"##.# ###,###", {2.25f, 1234}, " 2.3   1,234"},
        // Too large: the whole number after "%".
        UsingCase{"###", {1234}, "%1234"}, UsingCase{"#     Years    ", {12}, "%12     Years    "},
        UsingCase{"#,###", {12345}, "%12,345"}, UsingCase{"#.#", {-9.96f}, "%-10.0"},
        UsingCase{"Total ### runs", {5000}, "Total %5000 runs"},
        // A point or comma that is not part of a field is plain text.
        UsingCase{"##. Next", {7}, " 7. Next"}, UsingCase{"##, ##", {1, 2}, " 1,  2"},
        UsingCase{"End.", {}, "End."},
        // Missing arguments leave blank fields; a text in a number field is right-aligned.
        UsingCase{"## / ##", {5}, " 5 /   "}, UsingCase{"####", {"ab"}, "  ab"},
        UsingCase{"##", {"long"}, "lo"}));

TEST(DecimalTextTest, IntegersCarryABlankOrMinus) {
    // The two largest magnitudes are the ends of the signed 16-bit range. A value that is not
    // negative keeps the sign's position as a blank, so 5 and -5 both take two characters.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, " 0"}, {5, " 5"}, {-5, "-5"}, {1950, " 1950"}, {32767, " 32767"}, {-32768, "-32768"}};
    // A failed EXPECT_EQ does not stop the loop, so the value is streamed to tell which row
    // failed.
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(decimalText(value), expected) << value;
}

TEST(DecimalTextTest, SinglesShowSevenDigitsWithoutLeadingZero) {
    // Trailing zeros are dropped, and the point goes too when no fraction is left: 502 has none,
    // while 100.25 keeps both decimals. The thirds show the limit of seven significant digits,
    // with 2/3 rounded up in its last place. 1234567 uses all seven digits before the point.
    const std::vector<std::pair<float, const char*>> cases = {{0.0f, " 0"},
                                                              {0.5f, " .5"},
                                                              {-0.5f, "-.5"},
                                                              {1.25f, " 1.25"},
                                                              {502.0f, " 502"},
                                                              {-502.0f, "-502"},
                                                              {0.2995f, " .2995"},
                                                              {3.1f, " 3.1"},
                                                              {123.456f, " 123.456"},
                                                              {1.0f / 3, " .3333333"},
                                                              {2.0f / 3, " .6666667"},
                                                              {0.001f, " .001"},
                                                              {1234567.0f, " 1234567"},
                                                              {100.25f, " 100.25"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(decimalText(value), expected) << value;
}

}  // namespace
}  // namespace gs
