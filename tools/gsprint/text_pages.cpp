// Pages as text through the code-page-437 table of the console.
#include "tools/gsprint/text_pages.h"

#include "console/cp437.h"

namespace gs::print {

std::string pageText(const Page& page) {
    std::vector<std::string> lines;
    for (const Line& line : page.lines)
        lines.push_back(lineText(line));
    // Only empty lines at the end go; those above or between text stay, so the text keeps its line
    // positions on the page.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string out;
    for (const std::string& line : lines) {
        out += cp437ToUtf8(line);
        out += '\n';
    }
    return out;
}

std::string jobsText(const std::vector<const Job*>& jobs) {
    std::string out;
    bool first = true;
    for (const Job* job : jobs)
        for (const Page& page : job->pages) {
            // Testing out.empty() instead would lose the form feed after leading blank pages,
            // which add no text: two blank pages give "\f".
            if (!first) out += '\f';
            first = false;
            out += pageText(page);
        }
    return out;
}

}  // namespace gs::print
