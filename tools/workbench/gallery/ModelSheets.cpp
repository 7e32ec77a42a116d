/*
 * Photographs models and templates in a small studio and saves sheets of models, figures, monsters
 * and clips. Studio shows one subject at a time: Show builds and measures it, Pose may hold it at
 * a point of a clip, and FromGame or CloseUp aims the camera by those measurements and takes the
 * picture. Show has to come before the rest, which use its subject and box. The drawing functions
 * differ in which paths they pick, which poses and angles they want and how many cells make a row.
 */
#include <algorithm>
#include <glm/gtx/component_wise.hpp>

#include "platform/animation/Animation.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ModelView.h"
#include "platform/render/model/Model.h"
#include "platform/scene/Templates.h"
#include "workbench/gallery/Gallery.h"
#include "workbench/gallery/Looks.h"

namespace ql {
namespace {

constexpr int kScreenPixels = 540;
constexpr float kGamePitch = 60;
/// About twice as large as in a small window.
constexpr float kGamePixelsPerUnit = 96;
constexpr float kHeroineScale = 2.3f;
// Lifts the subject off the ground; Height takes it away again.
constexpr float kStandingHeight = 0.25f;
constexpr int kFramesInStrip = 8;

/// Takes pictures of one subject at a time, standing on a plain ground.
class Studio {
public:
    explicit Studio(Gallery& gallery) : driver_(gallery.StartEmpty(glm::ivec2(kScreenPixels))) {
        Templates::Clone("Gallery/Studio");
    }

    void Show(const Node& description) {
        if (stand_) stand_->DestroyNow();
        stand_ = Object::Create("Stand");
        stand_->SetLocalPosition({0, kStandingHeight, 0});
        subject_ = BuildLooks(driver_, description, *stand_);
        Measure();
    }

    // Null for a subject without an Animation, so check it before Pose, which doesn't.
    Ref<Animation> Clips() const { return subject_->GetInChildren<Animation>(); }
    float Height() const { return highest_.y - kStandingHeight; }
    std::size_t Triangles() const { return triangles_; }

    /// Holds a clip there, without its events.
    void Pose(const std::string& clip, float progress) {
        // At speed 0 the clip stays where SetProgress puts it.
        Clips()->SetSpeed(clip, 0);
        Clips()->Play(clip);
        // The clip gets two steps to start before it is moved, and three more for the pose to show
        // before a picture is taken.
        driver_.Wait(2 * Time::kFixedStep);
        Clips()->SetProgress(clip, progress);
        driver_.Wait(3 * Time::kFixedStep);
    }

    Image FromGame(float turn, int pixels) {
        // Uses the game's scale unless the subject is too large for the cell. For 270 pixels, an
        // extent of 1.5 would allow 124 pixels per unit and is held to 96; an extent of 4 gives
        // 270 / 5.8, about 47.
        const float pixelsPerUnit = std::min(kGamePixelsPerUnit, pixels / (1.45f * Extent()));
        // The scale is for the whole screen, of which only the middle is kept, so cropping doesn't
        // change the size of the subject.
        Aim({kGamePitch, 0, 0}, turn, kScreenPixels / pixelsPerUnit, 0.0045f);
        const int margin = (kScreenPixels - pixels) / 2;
        return driver_.Capture().Cropped(margin, margin, pixels, pixels);
    }

    Image CloseUp(float turn) {
        Aim({14, 0, 0}, turn, 1.2f * Extent(), 0.006f);
        // Halving 540 pixels gives 270, the same as the views from the game beside it on the
        // models sheet; a page needs equal pictures.
        return driver_.Capture().Shrunk(2);
    }

private:
    // The lower bound keeps a subject without any mesh from causing a division by zero in
    // FromGame.
    float Extent() const { return std::max(glm::compMax(highest_ - lowest_), 0.1f); }

    // Finds the box round the subject as it stands right after Show. It isn't measured again for
    // later poses, so all pictures of a clip share one scale and center.
    void Measure() {
        // Starting at the stand keeps its origin inside the box, even when there are no vertices.
        lowest_ = highest_ = stand_->Position();
        triangles_ = 0;
        std::vector<Mat4> bones;
        for (const Ref<ModelView> view : subject_->GetAllInChildren<ModelView>()) {
            const Mesh& mesh = *view->Shown()->MeshAt(Model::Detail::Normal);
            triangles_ += mesh.TriangleCount();
            view->Pose(bones);
            for (const MeshVertex& vertex : mesh.vertices) {
                // Each vertex follows a single bone, whose index is kept in `finish.w`. Without
                // the bones the box would ignore the pose.
                const Vec3 point = bones[vertex.finish.w] * Vec4(vertex.position, 1);
                lowest_ = glm::min(lowest_, point);
                highest_ = glm::max(highest_, point);
            }
        }
    }

    void Aim(Vec3 cameraTurn, float turn, float unitsAcross, float outline) {
        const Ref<Camera> camera = Camera::Main();
        stand_->SetLocalEuler({0, turn, 0});
        camera->Owner().SetEuler(cameraTurn);
        // The box was measured before the stand was turned, so its middle has to turn along.
        // Turning about the world's origin is right because the stand is straight above it.
        const Vec4 middle(stand_->Rotation() * ((lowest_ + highest_) / 2.f), 1);
        // LeanOf depends on the camera's view, so the camera must have been turned by now.
        camera->Owner().SetPosition(
            ModelView::LeanOf(subject_->GetInChildren<ModelView>()->Owner(), camera->DrawnView()) * middle);
        // The size is half the height seen; as the screen is square, that is half the width too.
        camera->size = unitsAcross / 2;
        for (const Ref<ModelView> view : subject_->GetAllInChildren<ModelView>()) {
            // Views without an outline stay without one.
            if (view->outline > 0) view->outline = outline;
        }
    }

    Driver& driver_;
    Ref<Object> stand_;
    Ref<Object> subject_;
    Vec3 lowest_;
    Vec3 highest_;
    std::size_t triangles_ = 0;
};

Node DescribeModel(const std::string& path) {
    const auto& bones = Model::Load(Node::Scalar(path))->Bones();
    // The shared clips suit a skeleton with this bone; other models get an Animation without any.
    const bool isBiped =
        std::ranges::count(bones, "ForearmR", &Model::Bone::name) && Assets::Exists("clips/Biped.yaml");
    // Doubled braces come out as single ones, so a biped heroine ends in `scale: 2.3, Animation:
    // {files: [Biped], defaultClip: Idle}}`.
    return Node::Parse(fmt::format("{{model: {}, scale: {}, Animation: {{{}}}}}", path,
                                   path.starts_with("heroines/") ? kHeroineScale : 1,
                                   isBiped ? "files: [Biped], defaultClip: Idle" : ""));
}

Node DescribeTemplate(const std::string& path) {
    const bool isHeroine = path.starts_with("PC/") || path.starts_with("Heroine/");
    return Node::Parse(
        fmt::format("{{use: {}, scale: {}, turn: 0}}", path, isHeroine ? fmt::format("{}", kHeroineScale) : "~"));
}

/// Shows each wanted template that has a model; without a filter, the actors and the fixtures of rooms.
void ForEachFigure(Gallery& gallery, Studio& studio, const std::function<void(const std::string&)>& picture) {
    for (const std::string& path : Assets::List("templates")) {
        const bool isActor = path.starts_with("Monster/") || path.starts_with("PC/") || path.starts_with("Map/");
        // These can't stand alone.
        if (path.starts_with("Monster/Kit/")) continue;
        // `Wants({})` holds when there is no filter. With one, a template from any folder may be
        // shown.
        if (!gallery.Wants(path) || (gallery.Wants({}) && !isActor)) continue;
        Guarded([&] {
            studio.Show(DescribeTemplate(path));
            // Leaves out templates with nothing to see. The name is what follows the last slash,
            // or the whole path if there is none, as `npos + 1` is 0.
            if (studio.Triangles() > 0) picture(path.substr(path.rfind('/') + 1));
        });
    }
}

void DrawModels(Gallery& gallery) {
    Studio studio(gallery);
    std::vector<Gallery::Cell> cells;
    for (const std::string& path : Assets::List("models")) {
        // Parts and rigs are left out even when a filter matches them.
        if (!gallery.Wants(path) || path.find("parts/") != path.npos || path.find("rigs/") != path.npos) continue;
        Guarded([&] {
            studio.Show(DescribeModel(path));
            cells.push_back({path, studio.CloseUp(180)});
            cells.push_back({fmt::format("{:.2f} tall", studio.Height()), studio.CloseUp(125)});
            cells.push_back({fmt::format("{} triangles", studio.Triangles()), studio.FromGame(160, kScreenPixels / 2)});
            cells.push_back({"", studio.FromGame(30, kScreenPixels / 2)});
        });
    }
    // Four cells a model, so more than four models are set two to a row.
    gallery.Save("models", cells, cells.size() > 16 ? 8 : 4);
}

void DrawFigures(Gallery& gallery) {
    Studio studio(gallery);
    std::vector<Gallery::Cell> cells;
    ForEachFigure(gallery, studio, [&](const std::string& name) {
        cells.push_back({fmt::format("{} ({})", name, studio.Triangles()), studio.FromGame(160, kScreenPixels / 2)});
    });
    gallery.Save("figures", cells, 7, 5);
}

/// The first clip that is named as an attack, or shows a blow.
std::string AttackOf(const Animation& animation) {
    const std::vector<std::string> names = animation.ClipNames();
    const auto attack = std::ranges::find_if(names, [&](const std::string& name) {
        return name.find("Attack") != name.npos ||
               std::ranges::count(animation.Find(name)->tracks, "Blow", &Clip::Track::target);
    });
    return attack == names.end() ? animation.defaultClip : *attack;
}

/// Each monster at rest, wound up, and just after its blow has landed.
void DrawMonsters(Gallery& gallery) {
    constexpr int kCellPixels = 240;
    Studio studio(gallery);
    std::vector<Gallery::Cell> cells;
    for (const std::string& name : Assets::List("templates/Monster")) {
        // A slash means a subfolder, which isn't a monster of its own.
        if (name.find('/') != name.npos || !gallery.Wants("Monster/" + name)) continue;
        Guarded([&] {
            studio.Show(DescribeTemplate("Monster/" + name));
            studio.Pose(studio.Clips()->defaultClip, 0);
            cells.push_back({name, studio.FromGame(165, kCellPixels)});
            const std::string attack = AttackOf(*studio.Clips());
            // AttackOf may fall back on a default clip that doesn't exist, which Find couldn't
            // give a strike for.
            const float strike = studio.Clips()->Has(attack) ? studio.Clips()->Find(attack)->strike : 0;
            // A strike at 0.5 is shown at 0.4 and 0.54.
            for (const float progress : {0.8f * strike, strike + 0.04f}) {
                studio.Pose(attack, progress);
                cells.push_back({fmt::format("{} {:.2f}", attack, progress), studio.FromGame(135, kCellPixels)});
            }
        });
    }
    // Three pictures each, so three monsters to a row.
    gallery.Save("monsters", cells, 9, 5);
}

/// Only for the templates that are asked for.
void DrawClips(Gallery& gallery) {
    constexpr int kCellPixels = 220;
    // Returns before the studio is made, so no driver is started for nothing.
    if (gallery.Wants({})) return;
    Studio studio(gallery);
    ForEachFigure(gallery, studio, [&](const std::string& name) {
        if (!studio.Clips()) return;
        std::vector<Gallery::Cell> cells;
        for (const std::string& clip : studio.Clips()->ClipNames()) {
            for (int frame = 0; frame < kFramesInStrip; ++frame) {
                // Dividing by 7 rather than 8 makes the strip run from exactly 0 to exactly 1.
                const float progress = frame / (kFramesInStrip - 1.f);
                studio.Pose(clip, progress);
                cells.push_back({fmt::format("{} {:.2f}", clip, progress), studio.FromGame(125, kCellPixels)});
            }
        }
        // One row for each clip, in files of their own for each figure.
        gallery.Save("clips-" + name, cells, kFramesInStrip, 7);
    });
}

QL_GALLERY_SHEET(models, DrawModels);
QL_GALLERY_SHEET(figures, DrawFigures);
QL_GALLERY_SHEET(monsters, DrawMonsters);
QL_GALLERY_SHEET(clips, DrawClips);

}  // namespace
}  // namespace ql
