#include <fmt/core.h>

#include "platform/core/Assets.h"
#include "platform/scene/Templates.h"
#include "platform/ui/drawing/SpriteLibrary.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Root.h"
#include "platform/ui/widgets/Sprite.h"
#include "workbench/gallery/Gallery.h"

namespace ql {
namespace {

constexpr double kSettleSeconds = 0.7;
constexpr int kIconCellPixels = 150;
constexpr float kIconUnits = 128;

Image Picture(Gallery& gallery, const std::string& path) {
    Driver& driver = gallery.StartEmpty(gallery.Options().size);
    Localization::SetLanguage(gallery.Options().language);
    Templates::Build(Node::Parse("{Root: {depth: -1000}, children: {Backdrop: {use: UI/Kit/Backdrop}}}"));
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
    if (gallery.Wants({})) return;
    std::vector<Gallery::Cell> cells;
    for (const std::string& path : Assets::List("templates")) {
        if (gallery.Wants(path)) cells.push_back({path, Picture(gallery, path)});
    }
    gallery.Save("template", cells, 3, 1);
}

void DrawIcons(Gallery& gallery) {
    Driver& driver = gallery.StartEmpty(glm::ivec2(kIconCellPixels));
    const Ref<Object> root = Templates::Build(
        Node::Parse("{Root: {}, children: {Back: {sprite: white, color: 352c7e, stretch: 0}, Icon: {Sprite: {}}}}"));
    const Ref<Sprite> icon = root->Find("Icon")->Get<Sprite>();
    for (const char* source : {"skills", "items", "goods", "symbols", "kit"}) {
        std::vector<Gallery::Cell> cells;
        for (const std::string& name : SpriteLibrary::Shared().Names(source)) {
            if (!gallery.Wants(name) && !gallery.Wants(source)) continue;
            const Vec2 own = SpriteLibrary::Shared().Find(name).Size();
            icon->SetName(name);
            icon->SetSize(own * (kIconUnits / Root::PixelsPerUnit() / std::max(own.x, own.y)));
            cells.push_back({name, driver.Capture()});
        }
        gallery.Save(fmt::format("icons-{}", source), cells, 12, 8);
    }
}

QL_GALLERY_SHEET(kit, DrawKit);
QL_GALLERY_SHEET(template, DrawTemplates);
QL_GALLERY_SHEET(icons, DrawIcons);

}  // namespace
}  // namespace ql
