// The few terminfo calls the console makes, in a unit of their own: <term.h> defines
// macros named like ordinary words (columns, lines, bell) that must not meet other code.
#include <curses.h>
#include <term.h>

#include <string>

namespace gs::terminfo_access {

// Load the terminfo entry of $TERM for the terminal on fd; false when there is none.
bool setup(int fd) {
    int error = 0;
    return setupterm(nullptr, fd, &error) == OK;
}

// A string capability, or "" when the entry has none.
std::string string(const char* name) {
    char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return "";
    return s;
}

// A numeric capability, or -1.
int number(const char* name) {
    return tigetnum(name);
}

// A parametrised capability applied to up to two numbers ("" on failure).
std::string apply(const std::string& capability, int a, int b) {
    const char* s = tiparm(capability.c_str(), a, b);
    return s != nullptr ? s : "";
}

}  // namespace gs::terminfo_access
