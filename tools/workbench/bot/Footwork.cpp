#include "workbench/bot/Footwork.h"

#include "actors/heroine/ControllMoveAction.h"
#include "framework/KXMath.h"
#include "platform/core/Time.h"

namespace ql {
namespace {

constexpr int kDirections = 16;
constexpr float kForesight = 0.8f;
constexpr float kSampleTime = 0.05f;
/// She likes this much room between herself and harm.
constexpr float kMargin = 0.3f;
constexpr std::array kDashes{1.f, 2.75f};

}  // namespace

Vec2 Footwork::Decide(Vec2 heroine, std::optional<Vec2> exit) {
    const bool wedged = heading_ != Vec2(0) && glm::distance(heroine, heroine_) < 0.02f;
    heroine_ = heroine;
    sight_.Look(heroine);
    // Whatever holds her, a wiggle of the stick gets her round it.
    if (wedged) return heading_ = OnFloor(Yawed({heading_.x, 0, heading_.y}, 110));
    if (std::exchange(monsterHealth_, sight_.monsterHealth) != sight_.monsterHealth) progressAt_ = Time::Game();
    if (Time::Game() > surveyedAt_ + 1) {
        paths_.Forget();
        surveyedAt_ = Time::Game();
    }

    const Vec2 errand = Errand(exit);
    // Nothing hurts her in a room that is clear, and the longer a fight stands still the more she risks.
    if (exit && errand != Vec2(0)) return heading_ = errand;
    const float resolve = 0.25f + 0.1f * std::max(Stalemate() - 2, 0.f);
    float least = Danger(errand, errand == Vec2(0) ? 0 : kDashes.front()) - resolve;
    Vec2 best = errand;
    if (least <= -resolve) return heading_ = best;

    const auto consider = [&](Vec2 direction, float cost) {
        if (cost >= least) return;
        least = cost;
        best = direction;
    };
    consider({}, Danger({}, 0));
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2 * kPi * i / kDirections;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const float room = FreeRun(heroine, direction, 6);
        if (room < 0.3f) continue;
        // Open floor beats a corner, and keeping her course beats dithering.
        const float liking = 0.02f * room + 0.05f * glm::dot(direction, heading_) + 0.1f * glm::dot(direction, errand);
        for (const float dash : kDashes)
            consider(direction, Danger(direction, std::min(dash, room)) + 0.2f + 0.02f * dash - liking);
    }
    return heading_ = best;
}

float Footwork::Stalemate() const {
    return static_cast<float>(Time::Game() - progressAt_);
}

Vec2 Footwork::Errand(std::optional<Vec2> exit) {
    std::optional<Vec2> stop;
    if (exit) {
        const auto isNear = [&](Vec2 place) { return glm::distance(place, *exit) < 0.8f; };
        const float distance = glm::distance(heroine_, *exit);
        // From right under the portal, any step enters it.
        if (distance < 0.1f) return {0, 1};
        if (distance < 1 && CanRun(heroine_, *exit)) return Normalized(*exit - heroine_);
        stop = paths_.NextStop(heroine_, isNear, {});
    } else if (sight_.monsters.empty() || IsGoodStand(heroine_)) {
        return {};
    } else {
        stop = paths_.NextStop(
            heroine_, [this](Vec2 place) { return IsGoodStand(place); }, sight_.hazards);
        if (!stop && CanShootFrom(heroine_)) return {};
    }
    if (!stop) stop = WayOn();
    if (!stop) stop = exit;
    return stop ? Normalized(*stop - heroine_) : Vec2(0);
}

/// With her back to a wall she would have nowhere to dodge to, and no time for what bounces off it.
bool Footwork::IsGoodStand(Vec2 place) const {
    return CanShootFrom(place) && (Stalemate() > 3 || !IsByOuterWall(place));
}

bool Footwork::CanShootFrom(Vec2 place) const {
    // When her shots come to nothing she closes in, and after a while starts over.
    const float range = 11 - 1.2f * std::clamp(std::fmod(Stalemate(), 14.f) - 2, 0.f, 7.5f);
    return std::ranges::any_of(sight_.monsters, [&](Vec3 monster) {
        return glm::distance(place, OnFloor(monster)) < range && HasClearShot(place, monster);
    });
}

std::optional<Vec2> Footwork::WayOn() {
    for (const Vec2& way : sight_.waysOn) {
        // A teleporter only takes one who steps onto it, so she backs off now and then.
        const bool backsOff = std::fmod(Time::Game(), 2) < 0.3;
        if (glm::distance(heroine_, way) < 1.3f && backsOff) return Vec2(0, heroine_.y - 1);
        if (glm::distance(heroine_, way) < 1.3f) return way;
    }
    const auto isAtOne = [this](Vec2 place) {
        return std::ranges::any_of(sight_.waysOn, [&](Vec2 way) { return glm::distance(place, way) < 1.2f; });
    };
    return sight_.waysOn.empty() ? std::nullopt : paths_.NextStop(heroine_, isAtOne, sight_.hazards);
}

float Footwork::Danger(Vec2 direction, float distance) const {
    float danger = 0;
    for (const Hazard& hazard : sight_.hazards) {
        if (hazard.Clearance(heroine_) > distance + glm::length(hazard.velocity) * kForesight + kMargin) continue;
        float worst = 0;
        float exposure = 0;
        for (float time = kSampleTime; time <= kForesight; time += kSampleTime) {
            const Vec2 place = heroine_ + direction * std::min(ControllMoveAction::kSpeed * time, distance);
            const float depth = kMargin - hazard.Clearance(place, time);
            if (depth <= 0) continue;
            const float harm = (std::min(depth / kMargin, 1.f) + 0.3f * depth) * (1 - 0.5f * time / kForesight);
            worst = std::max(worst, harm);
            exposure += harm * kSampleTime / kForesight;
        }
        // Exposure tells the quick way out from the slow one when she is in it already.
        danger += hazard.weight * (worst + 3 * exposure);
    }
    return danger;
}

}  // namespace ql
