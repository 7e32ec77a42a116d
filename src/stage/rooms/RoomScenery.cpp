/*
 * Dresses a room by running the coats of its chapter's look over its layout. Creation clones the
 * template subjects as child objects, while `Build` places the models. Both get their places from
 * `Dabs`, which makes new coats on each call, so their random sequences start afresh.
 */
#include "stage/rooms/RoomScenery.h"

#include <fmt/core.h>

#include "platform/core/Assets.h"
#include "platform/render/model/Model.h"
#include "platform/scene/Templates.h"

namespace ql {

QL_COMPONENT(RoomScenery);

Node RoomScenery::LookOf(int chapter) {
    return Assets::Load(fmt::format("rooms/looks/chapter{}.yaml", chapter));
}

void RoomScenery::Describe(Members& members) {
    QL_FIELDS(chapter_, layout_);
}

void RoomScenery::OnCreated() {
    for (const Coat::Dab& dab : Dabs("templates")) {
        // The absolute value undoes the mirroring of the left side. The dab's rotation and
        // brightness are not passed on.
        Templates::Clone(*Templates::Load(dab.subject.Text(), dab.subject),
                         {.parent = Owner(), .position = dab.position, .scale = glm::abs(dab.scale)});
    }
}

void RoomScenery::Build() {
    for (const Coat::Dab& dab : Dabs("models")) {
        Place(*Model::Load(dab.subject), Compose(dab.position, dab.rotation, dab.scale), Vec3(dab.brightness));
    }
}

std::vector<Coat::Dab> RoomScenery::Dabs(std::string_view kind) const {
    const RoomLayout layout(chapter_, layout_);
    const Node look = LookOf(chapter_);
    Node coats = look.At("coats");
    // The chapter's coats come first, then the named dressing, then the layout's own changes,
    // which therefore win.
    if (const Node& name = layout.Source()["dressing"]) coats = coats.MergedWith(look.At("dressings").At(name.Text()));
    if (const Node& changes = layout.Source()["scenery"]) coats = coats.MergedWith(changes);
    std::vector<Coat::Dab> dabs;
    for (const auto& [name, rule] : coats.Entries()) {
        if (rule[kind]) std::ranges::move(Coat(name, rule, layout).Lay(rule[kind]), std::back_inserter(dabs));
    }
    return dabs;
}

}  // namespace ql
