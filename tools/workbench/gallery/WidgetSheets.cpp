/*
 * Draws pictures of interface parts without playing the game. The kit and template sheets share
 * one path: Picture starts an empty driver, clones a single template into it, waits and captures.
 * Icons skip that path and are drawn straight from the sprite library, grouped into one sheet for
 * each source.
 */
#include <map>

#include "platform/core/Assets.h"
#include "platform/scene/Templates.h"
#include "platform/ui/drawing/SpriteLibrary.h"
#include "platform/ui/text/Localization.h"
#include "workbench/gallery/Gallery.h"

namespace ql {
namespace {

constexpr double kSettleSeconds = 0.7;
// The cell is 12 pixels wider than the icon's longer side, which leaves a margin of 6 at both
// ends.
constexpr float kIconCellPixels = 140;
constexpr float kIconPixels = 128;

Image Picture(Gallery& gallery, const std::string& path) {
    Driver& driver = gallery.StartEmpty(gallery.Options().size);
    Localization::SetLanguage(gallery.Options().language);
    Templates::Build(Node::Parse("{Root: {depth: -1000}, children: {Backdrop: {use: UI/Kit/Backdrop}}}"));
    // Switched on explicitly, so that a template written as inactive is shown as well.
    Guarded([&] { Templates::Clone(path)->SetActive(true); });
    driver.Wait(kSettleSeconds);
    for (const std::string& fault : driver.TextFaults()) Log::Error("{}", fault);
    return driver.Capture();
}

void DrawKit(Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (const char* path : {"Gallery/Dialog", "Gallery/Kit"}) {
        if (gallery.Wants(path)) cells.push_back({path, Picture(gallery, path)});
    }
    gallery.Save("kit", cells, 2);
}

/// Templates by themselves, as written, with no game running; so only those that are asked for.
void DrawTemplates(Gallery& gallery) {
    // Asking for an empty name tells whether the gallery was given no filter, in which case this
    // sheet is left out.
    if (gallery.Wants({})) return;
    std::vector<Gallery::Cell> cells;
    for (const std::string& path : Assets::List("templates")) {
        if (gallery.Wants(path)) cells.push_back({path, Picture(gallery, path)});
    }
    gallery.Save("template", cells, 3, 1);
}

Image IconOnPanel(const Svg& picture) {
    Image cell =
        Svg(R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#352C7E"/></svg>)").Draw(kIconCellPixels);
    // Scales by the longer side, so the icon fits the cell and keeps its shape. A 64x32 picture is
    // drawn at scale 2 as 128x64, then placed at (140 - 128) / 2 = 6 and (140 - 64) / 2 = 38.
    const Image icon = picture.Draw(kIconPixels / std::max(picture.Size().x, picture.Size().y));
    cell.Blend(icon, (cell.width - icon.width) / 2, (cell.height - icon.height) / 2);
    return cell;
}

void DrawIcons(Gallery& gallery) {
    gallery.StartEmpty(gallery.Options().size);
    SpriteLibrary& sprites = SpriteLibrary::Shared();
    std::map<std::string, std::vector<Gallery::Cell>> sheets;
    for (const std::string& name : sprites.Names()) {
        const std::string& source = sprites.SourceOf(name);
        // A filter may match the icon or its source, so naming a source brings in all of its
        // icons.
        if (!gallery.Wants(name) && !gallery.Wants(source)) continue;
        Guarded([&] { sheets[source].push_back({name, IconOnPanel(sprites.Find(name))}); });
    }
    for (const auto& [source, cells] : sheets) gallery.Save("icons-" + source, cells, 12, 12);
}

QL_GALLERY_SHEET(kit, DrawKit);
QL_GALLERY_SHEET(template, DrawTemplates);
QL_GALLERY_SHEET(icons, DrawIcons);

}  // namespace
}  // namespace ql
