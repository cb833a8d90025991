// The formatted write, kept in its own unit so that only programs that use it link the
// number pictures.
#include "console/console.h"

namespace gs {

// Write a picture filled with its arguments at the cursor.
void Console::writeUsing(std::string_view picture, std::initializer_list<PictureArg> args) {
    write(formatUsing(picture, std::vector<PictureArg>(args)));
}

}  // namespace gs
