// currentDateTime: the footer's date and time on the 12-hour clock.
#include "lib/print/datetime.h"

#include "console/console.h"

namespace gs {

std::string dateTimeText(std::string_view date, std::string_view time) {
    int hour = 0;
    if (time.size() >= 2 && time[0] >= '0' && time[0] <= '9' && time[1] >= '0' && time[1] <= '9') {
        hour = (time[0] - '0') * 10 + (time[1] - '0');
    }
    const bool afternoon = hour >= 12;
    if (hour > 12) hour -= 12;
    const char digits[3] = {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10),
                            '\0'};
    // The last six characters of the time text: colon, minutes, colon, seconds.
    std::string_view rest = time.size() >= 6 ? time.substr(time.size() - 6) : time;
    std::string text(date);
    text += "    ";
    text += digits;
    text += rest;
    text += afternoon ? " PM" : " AM";
    return text;
}

void currentDateTime(std::string& text, int& length) {
    text = dateTimeText(con().dateText(), con().timeText());
    length = static_cast<int>(text.size());
}

}  // namespace gs
