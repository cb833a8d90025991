// Keys: reading the keyboard through the console as key codes.
#include "lib/dialogue/keys.h"

#include <string>

#include "console/console.h"
#include "console/keyqueue.h"

namespace gs {

int pollKeyCode() {
    return keyCode(con().pollKey());
}

int waitKeyCode() {
    Console& c = con();
    for (;;) {
        // The console blocks here without spinning; for an extended key it returns NUL
        // and leaves the scan code waiting, which the poll then collects.
        const int first = c.waitKey();
        if (first != 0) return first & 0xff;
        const std::string rest = c.pollKey();
        if (rest.empty()) continue;
        const auto scan =
            static_cast<unsigned char>(rest.size() >= 2 && rest[0] == 0 ? rest[1] : rest[0]);
        if (scan != 0) return scan * 256;
    }
}

void soundRefusal() {
    con().playTune(refusalTune);
}

}  // namespace gs
