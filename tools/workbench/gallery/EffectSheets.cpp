/*
 * Photographs the templates of effects, shots and weather on a bare floor and saves them as
 * labelled sheets. Each drawing function opens a Range, which starts an empty driver, and shows
 * one template after another, letting some time pass before it takes a picture. Range strips a
 * template down to its visible parts while it is switched off, so anything that should move it has
 * to be added after Show. The registrations at the end make the functions known to the gallery by
 * name.
 */
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/effects/FloorMark.h"
#include "platform/effects/Glow.h"
#include "platform/effects/Line.h"
#include "platform/effects/Trail.h"
#include "platform/render/Camera.h"
#include "platform/render/ModelView.h"
#include "platform/scene/Templates.h"
#include "platform/ui/motion/Tween.h"
#include "workbench/gallery/Gallery.h"

namespace ql {
namespace {

constexpr int kScreenPixels = 540;
constexpr float kUnitsAcross = 10.4f;
// At 540 pixels for 10.4 units, a cell shows about 4.6 units of floor.
constexpr int kCellPixels = 240;
constexpr float kShotHeight = 0.8f;
constexpr float kShotSpeed = 9;
constexpr float kFlightSeconds = 0.3f;
// Seconds since the effect was shown. They must rise, as DrawEffects waits for the difference from
// one to the next.
constexpr std::array kMoments{0.06, 0.16, 0.36, 0.9};

/// The game's view of a bare floor, with the heroine beside the middle for scale.
class Range {
public:
    explicit Range(Gallery& gallery) : driver_(gallery.StartEmpty(glm::ivec2(kScreenPixels))) {
        Templates::Clone("Gallery/Range");
        Camera::Main()->size = kUnitsAcross / 2;
    }

    /// Only what is seen of the template is kept, so it needs no game around it.
    Ref<Object> Show(const std::string& path, const Placement& placement) {
        // Done at once, so that two subjects can't share a picture.
        if (stand_) stand_->DestroyNow();
        stand_ = Object::Create("Stand");
        // Keeps the clone inactive in the scene until the parts that need a game are gone.
        stand_->SetActive(false);
        const Ref<Object> subject =
            Templates::Clone(path, {.parent = stand_, .position = placement.position, .rotation = placement.rotation});
        for (const Ref<Component> part : subject->GetAllInChildren<Component>(Search::IncludeInactive)) {
            if (!part.As<ModelView>() && !part.As<Effect>() && !part.As<Tween>()) part->Remove();
        }
        // Passes while the stand is still off, so it doesn't use up any of the subject's time.
        driver_.Frame();
        // The root of a template may itself be switched off, so switching on the stand alone might
        // show nothing.
        subject->SetActive(true);
        stand_->SetActive(true);
        return subject;
    }

    void Wait(double seconds) { driver_.Wait(seconds); }

    Image WholePicture() { return driver_.Capture(); }

    Image Picture() {
        // Centers the crop: (540 - 240) / 2 = 150 pixels are cut from each side.
        constexpr int kMargin = (kScreenPixels - kCellPixels) / 2;
        return WholePicture().Cropped(kMargin, kMargin, kCellPixels, kCellPixels);
    }

private:
    Driver& driver_;
    Ref<Object> stand_;
};

/// Carries its object ahead, as a launched shot would be.
class Carrier : public Component {
    void OnFixedStep() override {
        Owner().SetPosition(Owner().Position() + Owner().Forward() * (kShotSpeed * Time::kFixedStep));
    }
};

void DrawEffects(Gallery& gallery) {
    Range range(gallery);
    std::vector<Gallery::Cell> cells;
    for (const std::string& name : Assets::List("templates/Effect")) {
        if (name.starts_with("Weather/") || !gallery.Wants("Effect/" + name)) continue;
        Guarded([&] {
            const Vec3 place = Templates::Load("Effect/" + name)->LocalPosition();
            // Keeps the template's own place but lifts it to at least the height of a shot, so
            // that it doesn't sink into the floor.
            range.Show("Effect/" + name, {.position = WithY(place, std::max(place.y, kShotHeight))});
            double now = 0;
            for (const double moment : kMoments) {
                // Waits 0.06, 0.1, 0.2 and 0.54 seconds in turn, as `now` takes on the moment just
                // reached.
                range.Wait(moment - std::exchange(now, moment));
                cells.push_back({fmt::format("{} {}", name, moment), range.Picture()});
            }
        });
    }
    // Four moments each, so a row of eight holds two effects.
    gallery.Save("effects", cells, 2 * kMoments.size());
}

void DrawShots(Gallery& gallery) {
    Range range(gallery);
    const Quat heading = TurnAbout(kUp, 40);
    std::vector<Gallery::Cell> cells;
    for (const std::string& name : Assets::List("templates/Weapon")) {
        if (name.starts_with("Kit/") || !gallery.Wants("Weapon/" + name)) continue;
        Guarded([&] {
            const Ref<Object> original = Templates::Load("Weapon/" + name);
            const Ref<FloorMark> mark = original->GetInChildren<FloorMark>();
            // A line or a mark that isn't a circle reaches out from where it starts, so it stays
            // put and isn't carried.
            const bool jets = original->GetInChildren<Line>() || (mark && mark->shape != MarkShape::Circle);
            const bool flies = !jets && (original->GetInChildren<Trail>() || original->GetInChildren<Glow>());
            // Starts 9 * 0.3 = 2.7 units back along its heading. A flying shot is then at the
            // middle when the picture is taken, and a jet reaches across it from behind. Other
            // shots start at the middle.
            const Vec3 start = heading * Vec3(0, kShotHeight, flies || jets ? -kShotSpeed * kFlightSeconds : 0);
            const Ref<Object> shot = range.Show("Weapon/" + name, {.position = start, .rotation = heading});
            // Added after Show, which would have removed it.
            if (flies) shot->Add<Carrier>();
            range.Wait(kFlightSeconds);
            cells.push_back({name, range.Picture()});
        });
    }
    gallery.Save("shots", cells, 7, 4);
}

void DrawWeather(Gallery& gallery) {
    constexpr double kSettingInSeconds = 4;
    Range range(gallery);
    std::vector<Gallery::Cell> cells;
    for (const std::string& name : Assets::List("templates/Effect/Weather")) {
        // Matches the bare name, without the "Effect/" that DrawEffects puts in front.
        if (!gallery.Wants(name)) continue;
        Guarded([&] {
            range.Show("Effect/Weather/" + name, {});
            // Gives the weather time to fill the screen, which is then shown uncropped.
            range.Wait(kSettingInSeconds);
            cells.push_back({name, range.WholePicture()});
        });
    }
    gallery.Save("weather", cells, 3);
}

QL_GALLERY_SHEET(weather, DrawWeather);
QL_GALLERY_SHEET(effects, DrawEffects);
QL_GALLERY_SHEET(shots, DrawShots);

}  // namespace
}  // namespace ql
