// Printed pages as UTF-8 text: each page's lines with the overprinting merged into each
// cell, trailing blanks and blank lines at the end of a page dropped, pages separated by
// a form feed.
#pragma once

#include <string>
#include <vector>

#include "tools/gsprint/port_file.h"

namespace gs::print {

// The UTF-8 text of one page, each line ending in "\n".
std::string pageText(const Page& page);

// The pages of the jobs in order, a form feed between two pages.
std::string jobsText(const std::vector<const Job*>& jobs);

}  // namespace gs::print
