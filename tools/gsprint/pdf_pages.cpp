// PDF pages through cairo's PDF surface and a fontconfig font. Each line is drawn as runs
// of glyphs placed cell by cell, with the text attached so that the PDF's text can be
// searched and extracted; an underline is a filled rule where the underscore would be.
#include "tools/gsprint/pdf_pages.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "console/cp437.h"
#include "tools/gsprint/partial_file.h"

namespace gs::print {

namespace {

// Carriage positions and advances are whole numbers of units; they become points only when
// something is placed on the page, so runs are compared exactly, without rounding.
constexpr double pointsPerUnit = 72.0 / unitsPerInch;
// With the usual 12-point spacing this leaves 3 points under the baseline for descenders and the
// underline rule.
constexpr double baselineDrop = 9;  // from the top of a line to its baseline, points

// The character height of a pitch: 12 points at 10 per inch, 8.5 compressed (the heights
// of the LaserJet pitch strings), in between for others.
double characterHeight(int advance) {
    // At 12 per inch this gives 10 points. A pitch of 16.5 would give 7.3 and is raised to 8.5,
    // and wide pitches stay at 12, so the height never outgrows the usual line spacing.
    return std::clamp(12.0 * advance / normalAdvance, 8.5, 12.0);
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The font face of a font file.
cairo_font_face_t* faceOf(const PrintFont& font) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(font.file.c_str()));
    FcPatternAddInteger(pattern.get(), FC_INDEX, 0);
    return cairo_ft_font_face_create_for_pattern(pattern.get());
}

// The font at one pitch: the scaled font, the glyph of every byte and the underline rule.
struct PitchFont {
    cairo_scaled_font_t* font = nullptr;
    std::array<unsigned long, 256> glyph{};
    std::array<std::string, 256> utf8;
    double ruleTop = 0;  // below the baseline, points
    double ruleHeight = 0;

    PitchFont(cairo_font_face_t* face, double width, double height) {
        // Width and height scale separately, so a glyph can be squeezed to its cell while its
        // height follows characterHeight. Metrics hinting is off because rounded advances would no
        // longer grow in proportion to the size, which the width worked out in Fonts::at relies
        // on.
        cairo_matrix_t size;
        cairo_matrix_t identity;
        cairo_matrix_init_scale(&size, width, height);
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        font = cairo_scaled_font_create(face, &size, &identity, options);
        cairo_font_options_destroy(options);
        // Bytes below 32 keep glyph 0 and an empty text. A character that does not map to exactly
        // one glyph also keeps 0, the font's missing-glyph index, which missingGlyphs looks for.
        for (int b = 32; b < 256; ++b) {
            appendUtf8(utf8[b], cp437ToUnicode(static_cast<std::uint8_t>(b)));
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            if (cairo_scaled_font_text_to_glyphs(
                    font, 0, 0, utf8[b].c_str(), static_cast<int>(utf8[b].size()), &glyphs, &count,
                    nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
                count == 1)
                glyph[b] = glyphs[0].index;
            cairo_glyph_free(glyphs);
        }
        // The rule takes its place and thickness from the font's own underscore at this size. The
        // y bearing is positive here because cairo's y axis points down and the underscore lies
        // below the baseline. The minimum of 0.3 points keeps a rule visible when the glyph is
        // very thin or has no extents.
        cairo_glyph_t underscore{glyph['_'], 0, 0};
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, &underscore, 1, &extents);
        ruleTop = extents.y_bearing;
        ruleHeight = std::max(extents.height, 0.3);
    }
    ~PitchFont() { cairo_scaled_font_destroy(font); }
    PitchFont(const PitchFont&) = delete;
    PitchFont& operator=(const PitchFont&) = delete;
};

// The font at each pitch met, made on first use.
class Fonts {
  public:
    // Measures the digit zero at size 1000 for precision: an advance of 602 gives 0.602 per unit
    // of size. A 7.2-point cell then needs a horizontal size of 7.2 / 0.602, about 11.96. The
    // fallback of 0.6 keeps the divisor in at() above zero when the font could not be loaded.
    explicit Fonts(const PrintFont& font) : face_(faceOf(font)) {
        // The advance of the font at size 1, so that each pitch gets its exact width.
        PitchFont probe(face_, 1000, 1000);
        cairo_glyph_t zero{probe.glyph['0'], 0, 0};
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(probe.font, &zero, 1, &extents);
        unitAdvance_ = extents.x_advance > 0 ? extents.x_advance / 1000 : 0.6;
    }
    ~Fonts() {
        // Cleared by hand because members are destroyed after this body, and the scaled fonts
        // should go before the face they were made from.
        byAdvance_.clear();
        cairo_font_face_destroy(face_);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    cairo_status_t status() const { return cairo_font_face_status(face_); }

    // The reference stays valid while other pitches are added, as each PitchFont is held by
    // pointer in the map; PageDrawing::line relies on this.
    PitchFont& at(int advance) {
        std::unique_ptr<PitchFont>& f = byAdvance_[advance];
        if (!f)
            f = std::make_unique<PitchFont>(face_, advance * pointsPerUnit / unitAdvance_,
                                            characterHeight(advance));
        return *f;
    }

  private:
    cairo_font_face_t* face_;
    double unitAdvance_ = 0.6;
    std::map<int, std::unique_ptr<PitchFont>> byAdvance_;
};

// Draws the lines of one page.
class PageDrawing {
  public:
    PageDrawing(cairo_t* cr, Fonts& fonts, double left) : cr_(cr), fonts_(fonts), left_(left) {}

    // Expects the cells in ascending x, as Printer::place keeps them. Text goes out in runs,
    // underlines as joined rules, and overstruck characters last, so that neither of these breaks
    // a run.
    void line(const Line& line, double baseline) {
        baseline_ = baseline;
        for (const Cell& cell : line.cells) {
            // A cell joins the run when it has the same pitch and lies a whole number of cells
            // ahead. With an advance of 10, a cell at 0 leaves nextX_ at 10; a cell at 30
            // continues the run, and blanks are added at 10 and 20 so that the extracted text
            // keeps its gap. A cell at 25, or one overlapping the previous cell, starts a new run
            // at its own place, without blanks.
            const bool continues = !glyphs_.empty() && cell.advance == runAdvance_ &&
                                   cell.x >= nextX_ && (cell.x - nextX_) % cell.advance == 0;
            if (!continues) {
                flushRun();
                runAdvance_ = cell.advance;
                nextX_ = cell.x;
            }
            PitchFont& font = fonts_.at(cell.advance);
            for (; nextX_ < cell.x; nextX_ += cell.advance)
                add(font, ' ', nextX_);
            add(font, cell.glyph, cell.x);
            nextX_ = cell.x + cell.advance;
            if (cell.struck) struck_.push_back({cell.advance, cell.struck, cell.x});
            if (cell.underline) underline(font, cell);
        }
        flushRun();
        flushRule();
        // The second character of an overstruck cell is drawn over the first, outside the run, so
        // the run's text keeps one character per cell. The font is set again for each since
        // pitches may differ.
        for (const Struck& s : struck_) {
            PitchFont& font = fonts_.at(s.advance);
            cairo_glyph_t g{font.glyph[s.glyph], left_ + s.x * pointsPerUnit, baseline_};
            cairo_set_scaled_font(cr_, font.font);
            cairo_show_glyphs(cr_, &g, 1);
        }
        struck_.clear();
    }

  private:
    struct Struck {
        int advance;
        std::uint8_t glyph;
        int x;
    };

    // Glyph, text and cluster are added together: cairo rejects a run whose clusters do not add up
    // to exactly its bytes and glyphs. A cluster here is one glyph with the one or more UTF-8
    // bytes of its character.
    void add(const PitchFont& font, std::uint8_t b, int x) {
        glyphs_.push_back({font.glyph[b], left_ + x * pointsPerUnit, baseline_});
        text_ += font.utf8[b];
        clusters_.push_back({static_cast<int>(font.utf8[b].size()), 1});
    }

    // Uses the pitch of the run itself, not of the cell that ended it, so line() must call this
    // before it changes runAdvance_.
    void flushRun() {
        if (glyphs_.empty()) return;
        cairo_set_scaled_font(cr_, fonts_.at(runAdvance_).font);
        cairo_show_text_glyphs(cr_, text_.c_str(), static_cast<int>(text_.size()), glyphs_.data(),
                               static_cast<int>(glyphs_.size()), clusters_.data(),
                               static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t{});
        glyphs_.clear();
        clusters_.clear();
        text_.clear();
    }

    // Underlines join into one rule while they touch at the same pitch.
    void underline(const PitchFont& font, const Cell& cell) {
        const double x = left_ + cell.x * pointsPerUnit;
        const double width = cell.advance * pointsPerUnit;
        // The positions are sums of doubles, so touching is tested within 0.01 point. A rule from
        // 0 to 7.2 followed by a cell at 7.2 grows to 14.4 and is still filled as one rectangle. A
        // width of 0 means no rule is waiting.
        if (ruleWidth_ > 0 && cell.advance == ruleAdvance_ &&
            std::abs(ruleX_ + ruleWidth_ - x) < 0.01) {
            ruleWidth_ += width;
            return;
        }
        flushRule();
        ruleAdvance_ = cell.advance;
        ruleX_ = x;
        ruleWidth_ = width;
        ruleY_ = baseline_ + font.ruleTop;
        ruleHeight_ = font.ruleHeight;
    }

    void flushRule() {
        if (ruleWidth_ <= 0) return;
        cairo_rectangle(cr_, ruleX_, ruleY_, ruleWidth_, ruleHeight_);
        cairo_fill(cr_);
        ruleWidth_ = 0;
    }

    // Borrowed from PdfWriter's Drawing, which destroys it.
    cairo_t* cr_;
    Fonts& fonts_;
    double left_;
    double baseline_ = 0;
    std::vector<cairo_glyph_t> glyphs_;
    std::vector<cairo_text_cluster_t> clusters_;
    std::string text_;
    int runAdvance_ = 0;
    // Where the next cell of the run would begin, in carriage units, not points.
    int nextX_ = 0;
    std::vector<Struck> struck_;
    int ruleAdvance_ = 0;
    double ruleX_ = 0, ruleY_ = 0, ruleWidth_ = 0, ruleHeight_ = 0;
};

// Collects cairo's output in a file; the reason of the first write that failed.
struct PdfStream {
    std::FILE* file = nullptr;
    // An errno value. Once set it stays, so the message names the first cause.
    int error = 0;
};

// After a failure every later write is refused as well, so nothing is appended behind a gap.
// ~Drawing uses the same check to stop cairo's closing output.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
    auto* stream = static_cast<PdfStream*>(closure);
    if (stream->error == 0 && std::fwrite(data, 1, length, stream->file) == length)
        return CAIRO_STATUS_SUCCESS;
    if (stream->error == 0) stream->error = errno != 0 ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool findPrintFont(PrintFont& font, std::string& problem) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans Mono:spacing=mono")));
    if (!pattern || !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) {
        problem = "fontconfig cannot look up fonts";
        return false;
    }
    // fontconfig expects both substitutions before a match: the configuration's rules, then the
    // defaults for what is still unset.
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int spacing = 0;
    // FcFontMatch returns the nearest font, not necessarily the one asked for, which is why the
    // spacing is checked below. The strings belong to the match and are copied into font before it
    // is freed.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        problem = "no font found (install fonts-dejavu-core)";
        return false;
    }
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch)
        font.family = reinterpret_cast<const char*>(family);
    font.file = reinterpret_cast<const char*>(file);
    font.monospaced = FcPatternGetInteger(match.get(), FC_SPACING, 0, &spacing) == FcResultMatch &&
                      spacing == FC_MONO;
    // The family and file are already filled in at this point, even though the result is false.
    if (!font.monospaced) {
        problem = "no monospaced font found (install fonts-dejavu-core); fontconfig offers " +
                  font.family;
        return false;
    }
    return true;
}

std::vector<std::uint8_t> missingGlyphs(const PrintFont& font) {
    Fonts fonts(font);
    std::vector<std::uint8_t> missing;
    // An empty list therefore also comes back when the face could not be made, not just when the
    // font covers all the bytes.
    if (fonts.status() != CAIRO_STATUS_SUCCESS) return missing;
    const PitchFont& f = fonts.at(normalAdvance);
    for (int b = 32; b < 256; ++b)
        if (f.glyph[b] == 0) missing.push_back(static_cast<std::uint8_t>(b));
    return missing;
}

void releaseFontCaches() {
    // cairo goes first, because its font caches can still hold fontconfig objects.
    cairo_debug_reset_static_data();
    FcFini();
}

struct PdfWriter::Drawing {
    Drawing(const Paper& paper, const PrintFont& font) : paper(paper), fonts(font) {}
    // A PDF not finished: cairo's last writes are refused, the partial file removed.
    ~Drawing() {
        // Must run before the members are destroyed: closing makes cairo write through stream and
        // file. After a successful finish the surface is already gone, so close() returns at once
        // and the PartialFile has nothing left to remove.
        if (stream.error == 0) stream.error = ECANCELED;
        close();
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    // Ends cairo's part: the status of the whole PDF.
    cairo_status_t close() {
        // Calling it again returns the status kept from the first time. The context's status is
        // read before the context is destroyed, and the surface's after finishing, since that step
        // writes the end of the PDF and may itself fail. The first failure found is the one kept.
        if (!surface) return status;
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_status(cr);
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
        cairo_surface_destroy(surface);
        if (status == CAIRO_STATUS_SUCCESS) status = fonts.status();
        surface = nullptr;
        cr = nullptr;
        return status;
    }

    Paper paper;
    Fonts fonts;
    PartialFile file;
    // cairo holds a pointer to this member, so the Drawing must stay at one address while the
    // surface is open; it is not copyable and lives on the heap.
    PdfStream stream;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    std::string path;
};

PdfWriter::PdfWriter(const Paper& paper, const PrintFont& font)
    : drawing_(std::make_unique<Drawing>(paper, font)) {}

PdfWriter::~PdfWriter() = default;

bool PdfWriter::create(const std::string& path, std::string& problem) {
    Drawing& d = *drawing_;
    if (!d.file.create(path, problem)) return false;
    d.path = path;
    d.stream.file = d.file.stream();
    // Failures from here on are not reported by create: cairo hands back objects in an error state
    // rather than null, so page() returns false and finish() gives the reason.
    d.surface =
        cairo_pdf_surface_create_for_stream(writeToFile, &d.stream, d.paper.width, d.paper.height);
    cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_CREATOR, "gsprint");
    d.cr = cairo_create(d.surface);
    cairo_set_source_rgb(d.cr, 0, 0, 0);
    return true;
}

void PdfWriter::title(const std::string& title) {
    // Takes effect only while the surface is open, between create and finish; otherwise the call
    // is ignored.
    if (drawing_->surface && !title.empty())
        cairo_pdf_surface_set_metadata(drawing_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

bool PdfWriter::page(const Page& page) {
    Drawing& d = *drawing_;
    if (!d.cr || d.stream.error != 0 || cairo_status(d.cr) != CAIRO_STATUS_SUCCESS) return false;
    const double usable = d.paper.height - 2 * topMarginPoints;
    const std::size_t lines = page.lines.size();
    // On US Letter 792 - 72 leaves 720 points, room for 60 lines at 12 points; a page of 66 lines
    // is spaced at 720 / 66, about 10.9. A page without lines avoids the division and still comes
    // out as a blank sheet.
    const double pitch = lines > 0 ? std::min(linePitchPoints, usable / static_cast<double>(lines))
                                   : linePitchPoints;
    PageDrawing drawing(d.cr, d.fonts, leftMarginPoints(d.paper));
    for (std::size_t i = 0; i < lines; ++i)
        drawing.line(page.lines[i], topMarginPoints + baselineDrop + i * pitch);
    cairo_show_page(d.cr);
    return d.stream.error == 0 && cairo_status(d.cr) == CAIRO_STATUS_SUCCESS;
}

bool PdfWriter::finish(std::string& problem) {
    Drawing& d = *drawing_;
    // cairo must be done before commit, which flushes and closes the file it writes to. Without an
    // earlier create, close() reports success and commit is what fails.
    const cairo_status_t status = d.close();
    if (d.stream.error != 0 || status != CAIRO_STATUS_SUCCESS) {
        problem =
            "cannot write " + d.path + ": " +
            (d.stream.error != 0 ? std::strerror(d.stream.error) : cairo_status_to_string(status));
        d.file.discard();
        return false;
    }
    return d.file.commit(problem);
}

}  // namespace gs::print
