// Keys: key presses as 16-bit key codes (character code, or scan code * 256 for an
// extended key).
#pragma once

namespace gs {

// The next waiting key's code, or 0 when no key is waiting. Never waits.
// Formerly KEYPOLL.
int pollKeyCode();

// Waits until a key is pressed and returns its code (no case change).
// Formerly KEYWAIT.
int waitKeyCode();

// The tune every program sounds when it refuses a key or a value.
inline constexpr int refusalTune = 2;

// Sounds the refusal tune.
void soundRefusal();

}  // namespace gs
