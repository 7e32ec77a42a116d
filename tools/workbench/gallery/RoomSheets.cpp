/*
 * Builds the stages of each chapter one after another in a single empty driver, takes a picture of
 * each and saves a sheet per chapter. The camera is made once and moved to each room; a room is
 * destroyed after its picture, so the next one stands alone.
 */
#include "platform/render/Camera.h"
#include "platform/render/gl/Geometry.h"
#include "platform/scene/Templates.h"
#include "stage/rooms/RoomScenes.h"
#include "workbench/gallery/Gallery.h"
#include "workbench/gallery/Looks.h"

namespace ql {
namespace {

constexpr int kChapters = 5;
constexpr float kHalfWidth = 5.218f;
constexpr float kHeroineScale = 2.3f;

/// A stage as it begins, with the camera on the middle of the room.
Gallery::Cell Picture(Driver& driver, int chapter, int stage) {
    const RoomLayout layout = LayoutOfStage(chapter, stage);
    const Ref<Object> room = Object::Create("Room");
    const Node scene = DescribeStage(chapter, stage);
    Templates::Build(DescribeGeometry(layout), {.parent = room});
    // The portal is shown only in stage 0 of a chapter.
    BuildLooks(driver, scene, *room)->Find("PortalBlue")->SetActive(stage == 0);
    // Needs the scene built first, as the heroine is placed at its "~MapInfo".
    Templates::Clone("Heroine/Figure",
                     {.parent = room, .position = room->Find("~MapInfo")->Position(), .scale = Vec3(kHeroineScale)});
    Camera::Main()->Owner().SetPosition(layout.CenterOf({RoomLayout::kColumns / 2, layout.Rows() / 2 - 1}));
    driver.Wait(0.6);

    // The counter runs on, so the difference is what drawing this picture took.
    const uint64_t before = gl::Geometry::TrianglesDrawn();
    Image picture = driver.Capture();
    const uint64_t triangles = gl::Geometry::TrianglesDrawn() - before;
    room->DestroyNow();
    return {fmt::format("{}-{} {}, {}k", chapter, stage, layout.Name(), triangles / 1000), std::move(picture)};
}

/// Subjects are named like "room_2_17.".
void DrawRooms(Gallery& gallery) {
    constexpr std::size_t kMostAtFullSize = 5;
    const glm::ivec2 size = gallery.Options().size;
    Driver& driver = gallery.StartEmpty(size);
    Templates::Build(Node::Parse("{Camera: {}, turn: [60, 0, 0]}"));
    // The size is half the height seen, so the room's width fits any screen: 720 by 1280 gives
    // about 9.28.
    Camera::Main()->size = kHalfWidth * size.y / size.x;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        std::vector<Gallery::Cell> cells;
        // Stops at the first stage without an entry.
        for (int stage = 0; StageEntry(chapter, stage); ++stage) {
            // The closing dot lets a filter "room_2_1." pick that stage without also matching
            // "room_2_17.".
            if (!gallery.Wants(fmt::format("room_{}_{}.", chapter, stage))) continue;
            Guarded([&] { cells.push_back(Picture(driver, chapter, stage)); });
        }
        if (cells.size() > kMostAtFullSize) {
            // Shrinks all of them together, since a page needs equal pictures.
            for (Gallery::Cell& cell : cells) cell.picture = cell.picture.Shrunk(2);
        }
        gallery.Save(fmt::format("rooms{}", chapter), cells, 7, 3);
    }
}

QL_GALLERY_SHEET(rooms, DrawRooms);

}  // namespace
}  // namespace ql
