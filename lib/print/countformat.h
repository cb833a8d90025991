// formatCount: large counts with thousands separators, for the special reports.
#pragma once

#include <cstdint>
#include <string>

namespace gs {

// A non-negative count as an 11-character right-aligned text with commas ("  1,234,567");
// ten digits or more are written plain and unpadded. A negative value (never passed by the
// reports) is written plain.
// Formerly BLDLONG.
void formatCount(int32_t value, std::string& text);

}  // namespace gs
