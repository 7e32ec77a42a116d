/*
 * Checks the stage data itself, without playing: how layouts and monsters are spread over the
 * chapters. CastOf turns a stage's scene description into a multiset of monster kinds, and the
 * tests compare these casts and the layout plans from stage to stage. A plan is the same for a
 * mirrored layout, so mirroring does not count as variety. Most rules cover only the ordinary
 * stages of the long chapters; the last test takes in all five chapters.
 */
#include <set>

#include "actors/monster/eMonster.h"
#include "platform/core/Assets.h"
#include "rooms/Stages.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using Cast = std::multiset<std::string>;

// Keeps one entry per monster, so two of a kind and three of a kind are different casts. The kind
// is the last part of the path under "use": "a/b/Box" gives "Box".
Cast CastOf(const Stage& stage) {
    const Node scene = DescribeStage(stage.chapter, stage.number);
    Cast cast;
    for (const auto& [name, monster] : scene["children"]["MonsterInfo"]["children"].Entries()) {
        cast.insert(Split(monster.At("use").Text(), '/').back());
    }
    return cast;
}

/// All but the boxes, which only hold hearts.
Cast FightersOf(const Stage& stage) {
    Cast cast = CastOf(stage);
    // Erasing by key removes every box from the multiset, not just one.
    cast.erase("Box");
    return cast;
}

// Goes by the name alone, so a new boss must have "Boss" in its name or end in "King" to be
// treated as one.
bool IsBoss(const std::string& kind) {
    return kind.find("Boss") != std::string::npos || kind.ends_with("King");
}

using VarietyTest = EngineTest;

TEST_F(VarietyTest, ALongChapterHasManyLayoutsAndNoStageTwice) {
    for (const int chapter : kLongChapters) {
        std::set<std::string> plans;
        std::set<std::pair<std::string, Cast>> fights;
        std::string before;
        for (const Stage& stage : OrdinaryStages(chapter)) {
            plans.insert(stage.Plan());
            // The insertion fails when the same plan has already been seen with the same cast.
            // Either may come back with a different partner.
            EXPECT_TRUE(fights.emplace(stage.Plan(), CastOf(stage)).second) << stage.Name();
            // The exchange stores this plan and hands back the one before. Arenas are skipped, so
            // stage 11 is compared with stage 9; the first stage meets an empty name and passes.
            EXPECT_NE(std::exchange(before, stage.Plan()), stage.Plan()) << stage.Name();
        }
        // Of the 50 numbered stages 5 are arenas, so 45 stages share these plans.
        EXPECT_GE(plans.size(), 15u) << "chapter " << chapter;
    }
}

TEST_F(VarietyTest, EveryOrdinaryKindComesAloneFirstAndInCompanyLater) {
    // Both sets live through all the long chapters, so a kind counts as new only the first time in
    // the whole sequence.
    std::set<std::string> met, mixed;
    for (const int chapter : kLongChapters) {
        for (const Stage& stage : OrdinaryStages(chapter)) {
            const Cast cast = CastOf(stage);
            for (const std::string& kind : cast) {
                // A healer is first seen mending boxes.
                const Cast company = kind == "Mage_Healer" ? FightersOf(stage) : cast;
                if (met.insert(kind).second) {
                    EXPECT_THAT(company, testing::Each(kind)) << stage.Name();
                }
                // In a company of A, A and B, A counts 2 of 3 and is mixed; in A and A it counts 2
                // of 2 and is not.
                if (company.count(kind) < company.size()) mixed.insert(kind);
            }
        }
    }
    for (const eMonster kind : EnumValues<eMonster>()) {
        // Exactly one of the two must hold: an ordinary kind has to turn up in company, and a boss
        // must not. An ordinary kind that is used nowhere fails here too.
        EXPECT_NE(mixed.contains(EnumName(kind)), IsBoss(EnumName(kind))) << EnumName(kind);
    }
}

TEST_F(VarietyTest, CrowdsGrowThroughAChapterButEveryBossComesAfterABreather) {
    for (const int chapter : kLongChapters) {
        for (const Stage& stage : OrdinaryStages(chapter)) {
            SCOPED_TRACE(stage.Name());
            const int fighters = FightersOf(stage).size();
            // Stages 9, 19 and so on up to 49 come right before an arena.
            if (stage.number % 10 == 9) {
                EXPECT_LE(fighters, 3);
                EXPECT_TRUE(CastOf(stage).contains("Box"));
            } else {
                // Stages 42 to 48 need at least 6 fighters, and stages 1 to 4 allow at most 4.
                // Boxes are not counted in either.
                EXPECT_GE(fighters, stage.number > 41 ? 6 : 2);
                EXPECT_LE(fighters, stage.number < 5 ? 4 : 9);
            }
        }
    }
}

TEST_F(VarietyTest, EveryLayoutAndEverySymbolOfTheLegendIsUsed) {
    std::set<char> symbols;
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // Emptied for each chapter, since a layout must be used by the chapter whose file holds
        // it, while symbols may appear in any chapter.
        std::set<std::string> plans;
        for (const Stage& stage : AllStages(chapter)) {
            plans.insert(stage.Plan());
            const RoomLayout layout = stage.Layout();
            for (const RoomLayout::Cell& cell : layout.Cells()) symbols.insert(layout.SymbolAt(cell));
        }
        const Node layouts = RoomLayout::ChapterFile(chapter).At("layouts");
        for (const auto& [name, layout] : layouts.Entries()) EXPECT_TRUE(plans.contains(name)) << name;
    }
    const Node legend = Assets::Load("rooms/legend.yaml");
    for (const auto& [symbol, meaning] : legend.Entries()) EXPECT_TRUE(symbols.contains(symbol.at(0))) << symbol;
}

}  // namespace
}  // namespace ql
