// Number pictures: the decimal digits of a single-precision value, rounding on those digits,
// and the layout of one numeric field (digit positions, thousands separators, point, sign).
#include "console/picture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gs {

namespace {

// A value as decimal digits: sign, integer digits without leading zeros ("" for an integer
// part of 0) and fraction digits.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// One numeric field of a picture.
struct Field {
    int wholeWidth = 0;  // "#" and "," positions before the point
    bool commas = false;
    bool point = false;
    int decimals = 0;  // "#" positions after the point
    int width() const { return wholeWidth + (point ? 1 + decimals : 0); }
};

// Removes leading zeros of an integer digit string.
std::string withoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// Removes trailing zeros of a fraction digit string.
std::string withoutTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// The decimal digits of a value as a single-precision real shows them: at most seven
// significant digits. Whole numbers are taken exactly.
Digits digitsOf(double value) {
    Digits d;
    if (!std::isfinite(value) || value == 0) return d;
    d.negative = value < 0;
    const double magnitude = std::fabs(value);
    if (magnitude == std::floor(magnitude) && magnitude < 9e15) {
        d.whole = std::to_string(static_cast<long long>(magnitude));
        return d;
    }
    // "d.dddddde+xx": seven significant digits and the decimal exponent of the first one.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(static_cast<float>(magnitude)));
    std::string mantissa;
    const char* at = text;
    for (; *at != 'e' && *at != '\0'; ++at) {
        if (*at >= '0' && *at <= '9') mantissa += *at;
    }
    const int exponent = *at == 'e' ? std::atoi(at + 1) : 0;
    const int wholeCount = exponent + 1;  // digits of mantissa before the point
    const int size = static_cast<int>(mantissa.size());
    if (wholeCount <= 0) {
        d.fraction = std::string(-wholeCount, '0') + mantissa;
    } else if (wholeCount >= size) {
        d.whole = mantissa + std::string(wholeCount - size, '0');
    } else {
        d.whole = mantissa.substr(0, wholeCount);
        d.fraction = mantissa.substr(wholeCount);
    }
    d.whole = withoutLeadingZeros(d.whole);
    d.fraction = withoutTrailingZeros(d.fraction);
    return d;
}

// True when no digit is other than zero.
bool isZero(const Digits& d) {
    return d.whole.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

// Rounds to exactly `decimals` fraction digits, halves away from zero. A value that rounds
// to zero loses its sign.
Digits roundTo(Digits d, int decimals) {
    if (static_cast<int>(d.fraction.size()) <= decimals) {
        d.fraction.append(decimals - d.fraction.size(), '0');
    } else {
        const bool up = d.fraction[decimals] >= '5';
        std::string all = d.whole + d.fraction.substr(0, decimals);
        if (up) {
            int i = static_cast<int>(all.size()) - 1;
            for (; i >= 0 && all[i] == '9'; --i)
                all[i] = '0';
            if (i >= 0) {
                ++all[i];
            } else {
                all.insert(all.begin(), '1');
            }
        }
        const std::size_t wholeCount = all.size() - decimals;
        d.whole = withoutLeadingZeros(all.substr(0, wholeCount));
        d.fraction = all.substr(wholeCount);
    }
    if (isZero(d)) d.negative = false;
    return d;
}

// Inserts a comma before every group of three digits from the right.
std::string groupThousands(const std::string& digits) {
    std::string grouped;
    const int size = static_cast<int>(digits.size());
    for (int i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// The text of a value in a field, and whether it is wider than the field allows.
std::string fieldText(double value, const Field& field, bool& overflow) {
    const Digits d = roundTo(digitsOf(value), field.decimals);
    std::string whole = field.commas ? groupThousands(d.whole) : d.whole;
    if (whole.empty() && field.wholeWidth > 0) whole = "0";
    if (d.negative) {
        // The sign takes a position; a lone leading zero gives way to it.
        if (whole == "0" && field.wholeWidth < 2) whole.clear();
        whole.insert(whole.begin(), '-');
    }
    overflow = !std::isfinite(value) || static_cast<int>(whole.size()) > field.wholeWidth;
    std::string text = std::string(overflow ? 0 : field.wholeWidth - whole.size(), ' ') + whole;
    if (field.point) text += "." + d.fraction;
    return text;
}

// True when a numeric field begins at position i: a "#", or a "." followed by "#".
bool fieldStartsAt(std::string_view picture, std::size_t i) {
    return picture[i] == '#' ||
           (picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#');
}

// Reads the numeric field beginning at i and moves i past it. A "," belongs to the field
// between digit positions before the point; a "." when it follows or precedes a "#".
Field readField(std::string_view picture, std::size_t& i) {
    Field field;
    const std::size_t size = picture.size();
    for (; i < size; ++i) {
        const char c = picture[i];
        const bool nextIsDigit = i + 1 < size && picture[i + 1] == '#';
        if (c == '#') {
            (field.point ? field.decimals : field.wholeWidth) += 1;
        } else if (c == ',' && !field.point && field.wholeWidth > 0 && nextIsDigit) {
            field.commas = true;
            field.wholeWidth += 1;
        } else if (c == '.' && !field.point && (field.wholeWidth > 0 || nextIsDigit)) {
            field.point = true;
        } else {
            break;
        }
    }
    return field;
}

// The text of a numeric field whose value is too wide, cut to the field's width from the
// right with its first character replaced by "%".
std::string keptWidthOverflow(const std::string& text, int width) {
    if (width <= 0) return "";
    std::string kept = static_cast<int>(text.size()) >= width
                           ? text.substr(text.size() - width)
                           : std::string(width - text.size(), ' ') + text;
    kept[0] = '%';
    return kept;
}

// A text written into a numeric field: right-aligned, cut to the field's width.
std::string textInField(const std::string& text, int width) {
    if (static_cast<int>(text.size()) >= width) return text.substr(0, width);
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string formatUsing(std::string_view picture, const std::vector<PictureArg>& args) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < picture.size()) {
        if (picture[i] == '&') {
            ++i;
            if (next < args.size()) {
                const PictureArg& arg = args[next++];
                out += arg.isText ? arg.text : decimalText(static_cast<float>(arg.number));
            }
        } else if (fieldStartsAt(picture, i)) {
            const Field field = readField(picture, i);
            if (next >= args.size()) {
                out.append(field.width(), ' ');
                continue;
            }
            const PictureArg& arg = args[next++];
            if (arg.isText) {
                out += textInField(arg.text, field.width());
                continue;
            }
            bool overflow = false;
            const std::string text = fieldText(arg.number, field, overflow);
            if (overflow) out += '%';
            out += text;
        } else {
            out += picture[i++];
        }
    }
    return out;
}

std::string formatNumber(std::string_view picture, float value) {
    std::string out;
    std::size_t i = 0;
    bool used = false;
    while (i < picture.size()) {
        if (used || !fieldStartsAt(picture, i)) {
            out += picture[i++];
            continue;
        }
        const Field field = readField(picture, i);
        used = true;
        bool overflow = false;
        const std::string text = fieldText(value, field, overflow);
        out += overflow ? keptWidthOverflow(text, field.width()) : text;
    }
    return out;
}

std::string decimalText(int value) {
    const long long wide = value;
    return (wide < 0 ? "-" : " ") + std::to_string(wide < 0 ? -wide : wide);
}

std::string decimalText(float value) {
    const Digits d = digitsOf(value);
    std::string text = d.negative ? "-" : " ";
    text += d.whole;
    if (!d.fraction.empty()) {
        text += "." + d.fraction;
    } else if (d.whole.empty()) {
        text += "0";
    }
    return text;
}

}  // namespace gs
