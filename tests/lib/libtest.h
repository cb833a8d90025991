// Test fixture of the library tests: a headless console that keeps a picture of the screen
// at every present, an end hook that turns the end of the program into an exception, and
// helpers to read cells, rows and boxes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "console/headless.h"
#include "lib/program/programend.h"
#include "lib/program/switching.h"

namespace gs::testing {

// The program ended (or started another) where the test watched it.
struct Ended {
    ProgramEnd end;
};

// The headless console, keeping the visual page's rows as they were at each present.
class WatchedConsole : public HeadlessConsole {
  public:
    void present() override {
        HeadlessConsole::present();
        std::vector<std::string> rows;
        std::vector<std::string> attrs;
        for (int r = 1; r <= normalRows; ++r) {
            rows.push_back(screenRow(r));
            std::string a;
            for (int col = 1; col <= screenColumns; ++col) {
                a += static_cast<char>(cell(displayedPage(), r, col).attr);
            }
            attrs.push_back(std::move(a));
        }
        if (frames_.empty() || frames_.back() != rows || attrs_.back() != attrs) {
            frames_.push_back(std::move(rows));
            attrs_.push_back(std::move(attrs));
        }
    }
    // Each different screen the user saw, in order.
    const std::vector<std::vector<std::string>>& frames() const { return frames_; }
    // Forgets the screens seen so far.
    void clearFrames() {
        frames_.clear();
        attrs_.clear();
    }
    // True when some screen shown had text in row.
    bool wasShown(int row, const std::string& text) const { return wasShown(row, text, -1, -1); }
    // The same, with the text's first cell in fg on bg.
    bool wasShown(int row, const std::string& text, int fg, int bg) const {
        for (std::size_t f = 0; f < frames_.size(); ++f) {
            const auto at = frames_[f][row - 1].find(text);
            if (at == std::string::npos) continue;
            const auto attr = static_cast<unsigned char>(attrs_[f][row - 1][at]);
            if (fg < 0 || ((attr & 0x0f) == fg && (attr >> 4) == bg)) return true;
        }
        return false;
    }

  private:
    std::vector<std::vector<std::string>> frames_;
    std::vector<std::vector<std::string>> attrs_;
};

// The name of a parameterised case from its `name` text: letters and digits kept, anything
// else written as "_".
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != 0; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

// A fresh directory removed with its contents at the end.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gslib-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern + "/";
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }  // ends in "/"
    // Writes an executable file standing for a program.
    void addProgram(const std::string& name) const {
        const std::string file = path_ + name;
        FILE* f = std::fopen(file.c_str(), "w");
        if (f != nullptr) {
            std::fputs("#!/bin/sh\n", f);
            std::fclose(f);
        }
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }

  private:
    std::string path_;
};

class LibTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setConsole(&c);
        c.setIdleLimit(200);
        setEndHook([](const ProgramEnd& end) { throw Ended{end}; });
        setProgramDirectory(programs.path());
    }
    void TearDown() override {
        setEndHook({});
        setProgramDirectory("");
        setConsole(nullptr);
    }

    // Runs f, which must end the program; returns how it ended.
    template <class F>
    ProgramEnd endingOf(F&& f) {
        try {
            f();
        } catch (const Ended& e) {
            return e.end;
        }
        ADD_FAILURE() << "the program did not end";
        return {};
    }

    // Columns from..to of a row of a page (the displayed page by default).
    std::string text(int row, int from, int to, int page = -1) const {
        const int p = page < 0 ? c.displayedPage() : page;
        return c.rowText(p, row).substr(from - 1, to - from + 1);
    }
    // A cell of the displayed page.
    Cell at(int row, int column) const { return c.cell(c.displayedPage(), row, column); }
    // Every cell of a page.
    std::vector<Cell> pageCells(int page) const {
        std::vector<Cell> cells;
        for (int r = 1; r <= c.rows(); ++r)
            for (int col = 1; col <= screenColumns; ++col)
                cells.push_back(c.cell(page, r, col));
        return cells;
    }
    // Fills page 0 with a recognisable screen.
    void paintBackground() {
        c.showPage(0);
        for (int r = 1; r <= normalRows; ++r) {
            c.setColour(r % 16, (r / 3) % 8);
            c.locate(r, 1);
            std::string line;
            for (int col = 0; col < screenColumns; ++col)
                line += static_cast<char>('A' + (r + col) % 26);
            c.write(line);
        }
    }

    WatchedConsole c;
    ScratchDir programs;
};

}  // namespace gs::testing
