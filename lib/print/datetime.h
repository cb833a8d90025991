// currentDateTime: the date-and-time text that ends every printed page footer.
#pragma once

#include <string>
#include <string_view>

namespace gs {

// "12-21-1991    09:05:30 PM" from a date text and a 24-hour time text ("HH:MM:SS"). The
// hour is written on the 12-hour clock as two digits, the hour after midnight as 00.
std::string dateTimeText(std::string_view date, std::string_view time);

// Fills text with the console's current date and time as above and length with its length
// (25).
// Formerly DATETIME.
void currentDateTime(std::string& text, int& length);

}  // namespace gs
