// gsglossary: prints the README's list of abbreviations as the glossary makes it, writes it
// into README.md between its markers, or checks that README.md holds it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "lib/dialogue/glossary.h"

namespace {

constexpr std::string_view usage =
    "usage: gsglossary                 print the list of abbreviations (Markdown)\n"
    "       gsglossary --readme FILE   write it into FILE between its glossary markers\n"
    "       gsglossary --check FILE    status 0 when FILE holds it as it is made, else 1\n";

// The whole file, or false when it cannot be read.
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

// Writes the text beside the file and moves it into place, so a failure leaves the file as
// it was.
bool writeFile(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        std::fputs(gs::glossaryMarkdown().c_str(), stdout);
        return 0;
    }
    const std::string_view command = argv[1];
    if (argc != 3 || (command != "--readme" && command != "--check")) {
        std::fputs(usage.data(), command == "--help" ? stdout : stderr);
        return command == "--help" ? 0 : 2;
    }
    const std::string path = argv[2];
    std::string readme;
    if (!readFile(path, readme)) {
        std::fprintf(stderr, "gsglossary: %s cannot be read\n", path.c_str());
        return 1;
    }
    std::string made = readme;
    if (!gs::replaceReadmeGlossary(made)) {
        std::fprintf(stderr, "gsglossary: %s has no glossary markers (%s ... %s)\n", path.c_str(),
                     gs::glossaryBeginMarker.data(), gs::glossaryEndMarker.data());
        return 1;
    }
    if (command == "--check") {
        if (made == readme) return 0;
        std::fprintf(stderr,
                     "gsglossary: the list in %s differs from the glossary; "
                     "gsglossary --readme %s writes it\n",
                     path.c_str(), path.c_str());
        return 1;
    }
    if (made != readme && !writeFile(path, made)) {
        std::fprintf(stderr, "gsglossary: %s cannot be written\n", path.c_str());
        return 1;
    }
    return 0;
}
