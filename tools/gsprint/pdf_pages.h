// Printed pages as a PDF through cairo: one PDF page per printed page, the characters in
// a monospaced font found by fontconfig (DejaVu Sans Mono when installed), each character
// in its own place at the pitch it was printed at, underlines drawn as rules.
//
// Paper: the 8-inch line of 80 normal or 132 compressed characters is centred across the
// sheet, the first line starts half an inch from the top, six lines to the inch; a page of
// more lines than fit has its line spacing narrowed so that every line stays on the sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/gsprint/port_file.h"

namespace gs::print {

struct Paper {
    double width;   // points
    double height;  // points
};
constexpr Paper usLetter{612, 792};
constexpr Paper isoA4{595.2756, 841.8898};

// The left edge of the line and the top of the first line on the paper, in points.
constexpr double lineWidthPoints = 8 * 72.0;
constexpr double topMarginPoints = 36;
constexpr double linePitchPoints = 12;
inline double leftMarginPoints(const Paper& paper) {
    return (paper.width - lineWidthPoints) / 2;
}

// The monospaced font the pages are drawn in.
struct PrintFont {
    std::string family;  // as fontconfig names it
    std::string file;
    bool monospaced = false;
};

// Looks the font up through fontconfig; false with a message when there is none.
bool findPrintFont(PrintFont& font, std::string& problem);

// The code-page-437 bytes from 32 to 255 the font has no glyph for.
std::vector<std::uint8_t> missingGlyphs(const PrintFont& font);

// Lets cairo and fontconfig free what they keep for the whole process (their font caches),
// once no font or surface is in use any more.
void releaseFontCaches();

// A PDF written page by page as the pages come, into a partial file that takes the PDF's
// name only when the PDF is finished whole (see PartialFile). Its memory is what cairo
// keeps of each page (a few hundred bytes) and the fonts, not the pages.
class PdfWriter {
  public:
    PdfWriter(const Paper& paper, const PrintFont& font);
    ~PdfWriter();  // removes the partial file when the PDF was not finished
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // Starts the PDF that is to be path; false with the reason when it cannot.
    bool create(const std::string& path, std::string& problem);

    // Its title (UTF-8), at any time before finish.
    void title(const std::string& title);

    // Draws one page; false once the PDF cannot be written (finish says why).
    bool page(const Page& page);

    // Writes the rest and puts the PDF in its place; false with the reason, nothing left
    // of it, when it cannot.
    bool finish(std::string& problem);

  private:
    struct Drawing;
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace gs::print
