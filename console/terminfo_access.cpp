// The few terminfo calls the console makes, in a unit of their own: <term.h> defines
// macros named like ordinary words (columns, lines, bell) that must not meet other code.
#include <curses.h>
#include <term.h>

#include <string>

namespace gs::terminfo_access {

namespace {

// Where tputs's characters go while padded() runs.
std::string* padTarget = nullptr;

int collect(int c) {
    padTarget->push_back(static_cast<char>(c));
    return c;
}

}  // namespace

// Load the terminfo entry of the terminal type (null: $TERM) for the terminal on fd
// (-1: none); false when there is none.
bool setup(const char* term, int fd) {
    // A second entry replaces the first (setupterm alone would keep both).
    if (cur_term != nullptr) del_curterm(cur_term);
    int error = 0;
    return setupterm(term, fd, &error) == OK;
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

// A parametrised capability applied to up to two numbers ("" on failure), unpadded.
std::string apply(const std::string& capability, int a, int b) {
    const char* s = tiparm(capability.c_str(), a, b);
    return s != nullptr ? s : "";
}

// What tputs sends for a capability string: padding becomes pad characters (or nothing),
// never text.
std::string padded(const std::string& capability) {
    if (capability.empty()) return "";
    std::string out;
    padTarget = &out;
    tputs(capability.c_str(), 1, collect);
    padTarget = nullptr;
    return out;
}

}  // namespace gs::terminfo_access
