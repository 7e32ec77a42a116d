/*
 * Keeps the table of sheets, runs the chosen ones and writes their cells out as captioned pages.
 * Registrations fill the table during static initialization; Draw then calls the drawing
 * functions, which start a driver through the gallery and hand their cells to Save. One driver
 * runs at a time, and a reference to it is good until the next Start or the end of the sheet. Stop
 * adds its errors to the total before it goes.
 */
#include "workbench/gallery/Gallery.h"

#include <map>
#include <span>

#include "platform/ui/text/TextLayout.h"

namespace ql {
namespace {

constexpr int kGap = 4;
constexpr int kCaptionHeight = 20;

// Built on first use, because the registrations run from static initializers in several files,
// whose order isn't fixed. As a map it also has the sheets drawn in order of name.
std::map<std::string, Gallery::Sheet>& Sheets() {
    static std::map<std::string, Gallery::Sheet> sheets;
    return sheets;
}

Image Caption(const std::string& text, int width) {
    constexpr float kFontSize = 14;
    const TextLayout layout =
        TextLayout::Fit(ReadPlain(text), {.fontSize = kFontSize, .box = {width, 0}, .maxLines = 1});
    Image strip(width, kCaptionHeight);
    // An empty caption still gives a blank strip, so the cell keeps its full height.
    if (layout.lines.empty()) return strip;
    const Vec2 pen((width - layout.lines[0].width) / 2, kFontSize);
    for (const TextLayout::Letter& letter : layout.lines[0].letters) {
        const GlyphPicture glyph = fonts::Draw(letter.glyph, layout.fontSize, 0);
        strip.Blend(glyph.image, std::lround(pen.x + letter.x) + glyph.left, pen.y - glyph.top);
    }
    return strip;
}

// Needs at least one cell, and takes the size of the first for them all.
Image LayOut(std::span<const Gallery::Cell> cells, int columns) {
    const glm::ivec2 pitch(cells[0].picture.width + kGap, cells[0].picture.height + kCaptionHeight + kGap);
    const int count = cells.size();
    // Rounds the number of rows up: 10 cells in 4 columns make (10 + 3) / 4 = 3 rows. The extra
    // gap closes the right and bottom edges.
    Image page(std::min(count, columns) * pitch.x + kGap, (count + columns - 1) / columns * pitch.y + kGap);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * pitch + kGap;
        page.Paste(cells[i].picture, corner.x, corner.y);
        page.Paste(Caption(cells[i].caption, cells[i].picture.width), corner.x, corner.y + cells[i].picture.height);
    }
    return page;
}

}  // namespace

bool Gallery::AddSheet(std::string_view name, Sheet draw) {
    // A name that is taken keeps its first function, and the result is false.
    return Sheets().emplace(name, draw).second;
}

Gallery::Gallery(std::filesystem::path folder, DriverOptions options, std::vector<std::string> filters)
    : folder_(std::move(folder)), options_(std::move(options)), filters_(std::move(filters)) {}

int Gallery::Draw(const std::vector<std::string>& sheets) {
    for (const std::string& name : sheets) {
        // All names are checked before anything is drawn, so a mistyped one doesn't leave half the
        // work done.
        if (!Sheets().contains(name)) throw std::invalid_argument("there is no sheet called " + name);
    }
    for (const auto& [name, draw] : Sheets()) {
        if (sheets.empty() || std::ranges::count(sheets, name)) draw(*this);
        // Ends the sheet's driver here, so that the errors of the last sheet are counted too.
        Stop();
    }
    return errors_;
}

bool Gallery::Wants(std::string_view subject) const {
    // With an empty subject this tells whether no filter was given, as a filter with any text in
    // it can't be found there.
    return filters_.empty() ||
           std::ranges::any_of(filters_, [subject](auto& filter) { return subject.find(filter) != subject.npos; });
}

Driver& Gallery::Start(const DriverOptions& options) {
    // Must come first: replacing the driver directly would lose its error count.
    Stop();
    return driver_.emplace(options);
}

Driver& Gallery::StartEmpty(glm::ivec2 size) {
    return Start({.seed = options_.seed, .size = size, .language = options_.language, .launch = false});
}

void Gallery::Stop() {
    if (driver_) errors_ += driver_->Errors().size();
    driver_.reset();
}

void Gallery::Save(const std::string& name, const std::vector<Cell>& cells, int columns, int rowsPerPage) const {
    const size_t perPage = columns * rowsPerPage;
    // With 7 columns and 4 rows, 50 cells fill a page of 28 and leave 22 for the second. Without
    // cells no file is written.
    for (size_t first = 0, page = 1; first < cells.size(); first += perPage, ++page) {
        const auto file = folder_ / (page == 1 ? name + ".png" : fmt::format("{}-{}.png", name, page));
        LayOut(std::span(cells).subspan(first, std::min(perPage, cells.size() - first)), columns).SavePng(file);
        fmt::print("{}\n", file.string());
    }
}

}  // namespace ql
