#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/ui/drawing/Svg.h"

namespace ql {

/// Every sprite by name: the SVG files under assets/sprites, and the entries of the sheets there, which fill
/// patterns with colours and glyphs. See docs/widgets.md.
class SpriteLibrary {
public:
    /// The game's sprites, listed on first use.
    static SpriteLibrary& Shared();

    bool Has(const std::string& name) const;
    /// In the order written.
    std::vector<std::string> Names() const;
    /// The sheet ("skills") or folder ("goods") that a sprite is from.
    const std::string& SourceOf(const std::string& name) const { return entries_.at(name).source; }
    /// Throws when there is no such sprite or its entry is wrong.
    const Svg& Find(const std::string& name);

private:
    using Values = std::map<std::string, std::string>;

    struct Entry {
        Values values;
        std::vector<std::string> bases;  ///< the first that has a value gives it
        std::vector<std::pair<std::string, Entry>> variants;
        std::string source;
        Node origin;
        bool isSprite = true;
    };

    SpriteLibrary();

    static Entry ReadEntry(const Node& node, const std::string& sheet);
    void Add(const std::string& name, Entry entry);
    void ExpandVariants();
    const Entry* WithVariants(const Entry& entry, int depth) const;
    void Collect(const Entry& entry, Values& values, int depth) const;
    std::string Document(const std::string& name, int depth);
    const std::string& GlyphOutline(const std::string& glyph);

    std::map<std::string, Entry> entries_;
    std::vector<std::string> order_;
    Values glyphs_;
    std::map<std::string, Svg> pictures_;
};

}  // namespace ql
