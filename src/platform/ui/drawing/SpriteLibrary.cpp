/*
 * Entries are gathered from the SVG files and the sheets, and those with variants are then split
 * into one entry for each suffix. Nothing is drawn up until a sprite is asked for: its values are
 * collected through its bases, its pattern is filled with them, nested pictures are embedded, and
 * the parsed result is kept. Variants must wait until all entries are in, because a base may stand
 * in a later sheet.
 */
#include "platform/ui/drawing/SpriteLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/core/Assets.h"

namespace ql {
namespace {

// Limits chains of bases and nested pictures alike, so that a loop of names ends.
constexpr int kDeepestUse = 16;

/// Replaces each $name with what `valueOf` gives for it.
std::string Fill(std::string_view pattern, const std::function<std::string(const std::string&)>& valueOf) {
    // A name is letters only, so "$rim2" asks for "rim" and leaves the "2". Values put in are not
    // searched for further marks.
    std::string filled;
    for (std::size_t mark = 0; (mark = pattern.find('$')) != pattern.npos;) {
        const auto first = pattern.begin() + mark + 1;
        const auto end = std::find_if_not(first, pattern.end(), [](unsigned char c) { return std::isalpha(c); });
        filled.append(pattern.substr(0, mark)).append(valueOf({first, end}));
        pattern = {end, pattern.end()};
    }
    return filled.append(pattern);
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    for (const std::string& picture : Assets::List("sprites", ".svg")) {
        const std::filesystem::path path = picture;
        // Patterns are reached by path from Document and are no sprites themselves.
        if (picture.starts_with("patterns/")) continue;
        // Document looks under patterns/, so "../" leads back out: "goods/coal" is read from
        // "sprites/patterns/../goods/coal.svg". The folder is not part of the name, so file names
        // must differ across folders too.
        Add(path.filename(), {.values = {{"pattern", "../" + picture}},
                              .source = path.parent_path(),
                              .origin = Node::Parse("{}", "assets/sprites/" + picture + ".svg")});
    }
    for (const std::string& sheet : Assets::List("sprites")) {
        const Node entries = Assets::Load("sprites/" + sheet + ".yaml");
        for (const auto& [name, node] : entries.Entries()) Add(name, ReadEntry(node, sheet));
    }
    ExpandVariants();
}

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

// Stems that were split into variants and names with a leading dot stay in entries_ as bases, but
// do not count as sprites.
bool SpriteLibrary::Has(const std::string& name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.isSprite;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    std::ranges::copy_if(order_, std::back_inserter(names), [&](const std::string& name) { return Has(name); });
    return names;
}

const Svg& SpriteLibrary::Find(const std::string& name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    if (!Has(name)) throw std::runtime_error(fmt::format("There is no sprite named '{}'", name));
    try {
        // A map keeps its elements in place, so references given out earlier stay valid as
        // pictures are added. A failure leaves nothing behind in it.
        return pictures_.emplace(name, Svg(Document(name, 0))).first->second;
    } catch (const std::exception& error) {
        entries_.at(name).origin.Fail(fmt::format("sprite '{}': {}", name, error.what()));
    }
}

SpriteLibrary::Entry SpriteLibrary::ReadEntry(const Node& node, const std::string& sheet) {
    Entry entry{.source = sheet, .origin = node};
    for (const auto& [key, value] : node.Entries()) {
        if (key == "variants") {
            for (const auto& [suffix, variant] : value.Entries())
                entry.variants.emplace_back(suffix, ReadEntry(variant, sheet));
        } else if (key == "use") {
            entry.bases = value.IsList() ? value.As<std::vector<std::string>>() : std::vector{value.Text()};
        } else {
            entry.values[key] = value.Text();
        }
    }
    return entry;
}

void SpriteLibrary::Add(const std::string& name, Entry entry) {
    if (entries_.contains(name))
        entry.origin.Fail(fmt::format("'{}' is also at {}", name, entries_.at(name).origin.Where()));
    entry.isSprite = !name.starts_with('.');
    entries_.emplace(name, std::move(entry));
    order_.push_back(name);
}

// A stem "button" with the variant "Red" yields "buttonRed" and stops being a sprite, though
// others can still use it.
void SpriteLibrary::ExpandVariants() {
    // Held aside because Add appends to order_, which the loop is walking.
    std::vector<std::pair<std::string, Entry>> expanded;
    for (const std::string& name : order_) {
        Entry& stem = entries_.at(name);
        const Entry* holder = WithVariants(stem, 0);
        if (!stem.isSprite || !holder) continue;
        stem.isSprite = false;
        // Each variant is copied, since several stems may share one holder. The stem goes last
        // among its bases, so the variant's own values win.
        for (auto [suffix, variant] : holder->variants) {
            variant.bases.push_back(name);
            variant.source = stem.source;
            variant.origin = stem.origin;
            expanded.emplace_back(name + suffix, std::move(variant));
        }
    }
    for (auto& [name, entry] : expanded) Add(name, std::move(entry));
}

// Gives the first entry with variants, searching depth first through the bases. Missing bases and
// loops are passed over here; Collect throws on them once the picture is wanted.
const SpriteLibrary::Entry* SpriteLibrary::WithVariants(const Entry& entry, int depth) const {
    if (!entry.variants.empty()) return &entry;
    for (const std::string& base : entry.bases) {
        if (!entries_.contains(base) || depth > kDeepestUse) continue;
        if (const Entry* holder = WithVariants(entries_.at(base), depth + 1)) return holder;
    }
    return nullptr;
}

void SpriteLibrary::Collect(const Entry& entry, Values& values, int depth) const {
    if (depth > kDeepestUse) throw std::runtime_error("it uses itself");
    // Inserting never replaces a key, so the nearest value wins: the entry's own, then those of
    // its bases in the order listed, each with its own bases before the next.
    values.insert(entry.values.begin(), entry.values.end());
    for (const std::string& base : entry.bases) {
        if (!entries_.contains(base)) throw std::runtime_error(fmt::format("it uses '{}', which is missing", base));
        Collect(entries_.at(base), values, depth + 1);
    }
}

std::string SpriteLibrary::Document(const std::string& name, int depth) {
    Values values;
    // The depth carries on from the outer picture, so a pattern that embeds itself ends in an
    // error as well.
    Collect({.bases = {name}}, values, depth);
    const auto valueOf = [&](const std::string& key) {
        if (!values.contains(key)) throw std::runtime_error(fmt::format("it needs a value for '{}'", key));
        return key == "glyph" ? GlyphOutline(values.at(key)) : values.at(key);
    };
    const std::string filled = Fill(Assets::Read("sprites/patterns/" + valueOf("pattern") + ".svg"), valueOf);
    return Svg::Embed(filled, [&](const std::string& inner) { return Document(inner, depth + 1); });
}

const std::string& SpriteLibrary::GlyphOutline(const std::string& glyph) {
    if (glyphs_.empty()) {
        std::istringstream lines(Assets::Read("sprites/glyphs.txt"));
        // Each line is a name and then its outline, which runs to the end of the line.
        for (std::string name; lines >> name;) std::getline(lines, glyphs_[name]);
    }
    if (!glyphs_.contains(glyph)) {
        throw std::runtime_error(fmt::format("the icon set has no '{}', or the build has not fetched it yet", glyph));
    }
    return glyphs_.at(glyph);
}

}  // namespace ql
