#pragma once

#include <vector>

#include "workbench/bot/Bot.h"

namespace ql {

/// One stage of one chapter.
struct StageId {
    int chapter = 1;
    int stage = 0;
};

/// A real room, fought by the bot with every skill that adds to a volley. Both sides are healed in every frame, so
/// the fight stays at its busiest for as long as it is watched.
class StagedFight {
public:
    /// Returns once the cover has lifted.
    StagedFight(Driver& driver, StageId where);
    ~StagedFight() { bot_.Rest(); }

    void Frame();

    /// For each chapter, its fullest room, and the room of the boss that keeps the most shots in the air.
    static std::vector<StageId> Busiest(Driver& driver);

private:
    Bot bot_;
};

/// Heals the heroine and all the monsters.
void HealEveryone();
/// The shots that are in the air or stuck in walls: the monsters', or the heroine's.
int CountShots(bool hostile);

}  // namespace ql
