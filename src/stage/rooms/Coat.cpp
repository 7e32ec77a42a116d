/*
 * Turns one rule into a list of placed, turned, scaled and shaded subjects. `Lay` gathers the
 * spots of the rule's site, drops those that `Admits` or chance refuses, lets `Pick` choose a
 * subject and `DabAt` vary it. All randomness comes from one generator seeded by names, so the
 * number and order of draws are part of the result: an added or moved draw changes what follows
 * it. A second `Lay` on the same object carries on the sequence instead of repeating it.
 */
#include "stage/rooms/Coat.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>
#include <numeric>

namespace ql {
namespace {

constexpr int kMiddle = RoomLayout::kColumns / 2;
/// As far as the tallest screen sees past each end, with the heroine against the wall.
constexpr int kFarRows = 17;
constexpr int kNearRows = 12;
// Starts toward the far end. The index times 90 is the turn in degrees that `Inside` gives a spot
// facing that way.
constexpr std::array<RoomLayout::Cell, 4> kClockwise{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

uint64_t SeedFrom(std::string_view text) {
    // Unsigned arithmetic simply wraps on long names. "ab" gives 97 * 131 + 98 = 12805.
    return std::accumulate(text.begin(), text.end(), uint64_t{0}, [](uint64_t sum, char c) { return sum * 131 + c; });
}

bool IsWithin(int value, const Node& range) {
    // A missing range admits everything; both ends of a given one are included.
    return !range || (value >= range.As<Vec2>().x && value <= range.As<Vec2>().y);
}

}  // namespace

// The layout is kept by reference and must outlive the coat. Renaming a coat or a layout changes
// the seed, and so the pattern.
Coat::Coat(const std::string& name, Node rule, const RoomLayout& layout)
    : rule_(std::move(rule)), layout_(layout), random_(SeedFrom(name + layout.Name())) {
    rule_.AllowKeys({"on", "models", "templates", "weights", "clump", "chance", "rows", "columns", "every", "at",
                     "spread", "spin", "scale", "shades", "checker"});
    noiseOrigin_.x = random_.Between(0.f, 100.f);
    noiseOrigin_.y = random_.Between(0.f, 100.f);
}

std::vector<Coat::Dab> Coat::Lay(const Node& subjects) {
    const std::vector<Node> choices = subjects.IsList() ? subjects.Items() : std::vector{subjects};
    std::vector<Dab> dabs;
    for (const Spot& spot : Spots()) {
        // A spot refused by `Admits` uses up no draw, while the chance is drawn even if the rule
        // gives none.
        if (!Admits(spot) || random_.Unit() > rule_["chance"].Or(1.f)) continue;
        if (const Node& subject = Pick(choices, spot.cell)) dabs.push_back(DabAt(spot, subject));
    }
    return dabs;
}

std::vector<Coat::Spot> Coat::Spots() const {
    const auto site = rule_.At("on").As<Site>();
    return site == Site::Side || site == Site::Far || site == Site::Near ? Outside(site) : Inside(site);
}

std::vector<Coat::Spot> Coat::Inside(Site site) const {
    std::vector<Spot> spots;
    for (const Cell& cell : layout_.Cells()) {
        const Terrain terrain = layout_.TerrainAt(cell);
        // The nearest row is 1: with 11 rows, y = 10 gives 1 and y = 0 gives 11.
        const int row = layout_.Rows() - cell.y;
        if ((site == Site::Floor && terrain != Terrain::Water) || (site == Site::Wall && terrain == Terrain::Wall) ||
            (site == Site::Water && terrain == Terrain::Water) ||
            (site == Site::Open && terrain == Terrain::Floor && !layout_.LegendAt(cell)["place"])) {
            spots.push_back({cell, row});
        }
        // A cell can yield up to four spots, one for each side that qualifies. Beyond the grid
        // counts as wall, so a floor cell at the edge has a wall foot there and a water cell a
        // bank.
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Terrain beside = layout_.TerrainAt(cell + kClockwise[quarter]);
            if ((site == Site::Bank && terrain == Terrain::Water && beside != Terrain::Water) ||
                (site == Site::WallFoot && terrain == Terrain::Floor && beside == Terrain::Wall)) {
                spots.push_back({cell, row, 90.f * quarter});
            }
        }
    }
    return spots;
}

std::vector<Coat::Spot> Coat::Outside(Site site) const {
    const int rows = site == Site::Far ? kFarRows : site == Site::Near ? kNearRows : layout_.Rows();
    // For the sides the step of 10 visits just x = -1 and x = 9, the columns flanking the room.
    const int step = site == Site::Side ? RoomLayout::kColumns + 1 : 1;
    std::vector<Spot> spots;
    for (int row = 1; row <= rows; ++row) {
        const int y = site == Site::Far ? -row : site == Site::Near ? layout_.Rows() - 1 + row : layout_.Rows() - row;
        for (int x = -1; x <= RoomLayout::kColumns; x += step) spots.push_back({{x, y}, row});
    }
    return spots;
}

bool Coat::Admits(const Spot& spot) const {
    const int firstRow = rule_["rows"].Or(Vec2(1)).x;
    return IsWithin(spot.row, rule_["rows"]) && IsWithin(std::abs(spot.cell.x - kMiddle), rule_["columns"]) &&
           (spot.row - firstRow) % std::max(rule_["every"].Or(1), 1) == 0;
}

const Node& Coat::Pick(const std::vector<Node>& subjects, Cell cell) {
    float draw = random_.Unit();
    if (const Node& clump = rule_["clump"]) {
        // Mostly smooth noise, with a little of the draw left in to fray the patches.
        const float noise = glm::perlin(noiseOrigin_ + Vec2(cell) / clump.As<float>());
        // Neighbouring cells get similar noise and so tend to share a subject. Staying below 1
        // keeps the draw inside the total weight.
        draw = std::clamp(0.4f + 0.2f * draw + noise, 0.f, 0.999f);
    }
    auto weights = rule_["weights"].Or(std::vector<float>());
    // Subjects without a weight count as 1, and surplus weights are cut off.
    weights.resize(subjects.size(), 1);
    draw *= std::accumulate(weights.begin(), weights.end(), 0.f);
    for (std::size_t i = 0; i + 1 < subjects.size(); ++i) {
        // With weights 3 and 1, a draw of 0.5 becomes 2 and takes the first; 0.8 becomes 3.2,
        // leaves 0.2 and falls through to the second. The last subject needs no test, so rounding
        // cannot run past the end.
        if ((draw -= weights[i]) < 0) return subjects[i];
    }
    return subjects.at(subjects.size() - 1);
}

Coat::Dab Coat::DabAt(const Spot& spot, Node subject) {
    const auto upTo = [this](float most) { return random_.Between(-most, most); };
    const Spin spin = rule_["spin"].Or(Spin::None);
    // Rounding down a number between -2 and 2 gives -2, -1, 0 or 1 quarter turns.
    const float extraTurn = spin == Spin::Any ? upTo(180) : spin == Spin::Quarters ? 90 * std::floor(upTo(2)) : 0;
    const float spread = rule_["spread"].Or(0.f);
    const Vec2 scale = rule_["scale"].Or(Vec2(1));
    // Compared with 0, not 1, because cells outside the room can have a remainder of -1.
    const bool isOdd = (spot.cell.x + spot.cell.y) % 2 != 0;
    // Outside the room, the left half mirrors the right.
    const Vec3 flip(!layout_.Contains(spot.cell) && spot.cell.x < kMiddle ? -1 : 1, 1, 1);
    // `at` is measured relative to the side the spot faces, so one offset serves all four sides.
    const Vec3 offset = TurnAbout(kUp, spot.turn) * (rule_["at"].Or(Vec3()) + Vec3{upTo(spread), 0, upTo(spread)});
    return {.subject = std::move(subject),
            .position = layout_.CenterOf(spot.cell) + offset * flip,
            .rotation = TurnAbout(kUp, spot.turn + extraTurn),
            .scale = flip * random_.Between(scale.x, scale.y),
            .brightness = (1 + upTo(rule_["shades"].Or(0.f))) * (isOdd ? rule_["checker"].Or(1.f) : 1)};
}

}  // namespace ql
