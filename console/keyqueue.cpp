// The keyboard byte queue and key-text decoding.
#include "console/keyqueue.h"

namespace gs {

// Queue one key by its code; codes that are neither a character nor a scan code are dropped.
void KeyQueue::pushKey(int code) {
    if (code >= 1 && code <= 255) {
        bytes_.push_back(static_cast<unsigned char>(code));
    } else if (code >= 256 && code <= 0xffff && code % 256 == 0) {
        bytes_.push_back(0);
        bytes_.push_back(static_cast<unsigned char>(code / 256));
    }
}

// Queue raw bytes.
void KeyQueue::pushText(std::string_view text) {
    for (char c : text)
        bytes_.push_back(static_cast<unsigned char>(c));
}

// Next key text.
std::string KeyQueue::poll() {
    if (bytes_.empty()) return "";
    std::string text(1, static_cast<char>(bytes_.front()));
    bytes_.pop_front();
    if (text[0] == '\0' && !bytes_.empty()) {
        text += static_cast<char>(bytes_.front());
        bytes_.pop_front();
    }
    return text;
}

// Take one byte.
int KeyQueue::take() {
    if (bytes_.empty()) return 0;
    int b = bytes_.front();
    bytes_.pop_front();
    return b;
}

// Key code of a key text.
int keyCode(std::string_view keyText) {
    if (keyText.empty()) return 0;
    auto first = static_cast<unsigned char>(keyText[0]);
    if (first == 0) return keyText.size() > 1 ? static_cast<unsigned char>(keyText[1]) * 256 : 0;
    return first;
}

}  // namespace gs
