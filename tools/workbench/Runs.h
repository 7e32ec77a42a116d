#pragma once

#include <vector>

#include "data/records/Enums.h"

// Short cuts into and through a run, for tests and pictures. The bot takes none but the first.
namespace ql {

class Driver;

struct RunStart {
    int chapter = 1;
    int stage = 0;
    /// Held from the start; name one twice for its second level.
    std::vector<eSkill> skills;
};

/// From the title or from a run, which is given up.
void GoToLobby(Driver& driver);
/// Opens the chapter on the account, starts a run with the back end, and returns in the frame in which the heroine
/// stands in that stage, still under the fading cover. Only the start room without skills begins with a choice.
void StartRun(Driver& driver, const RunStart& start);

/// One deadly blow to each monster, or to the heroine, which a shield may stop.
void StrikeMonsters();
void StrikeHeroine();
/// Deals deadly blows until the room is clear.
void SlayMonsters(Driver& driver);
/// Deals deadly blows until the heroine is down.
void FellHeroine(Driver& driver);
/// Sets the heroine down before the open portal, walks her into it by the stick, and returns in the next room.
void EnterPortal(Driver& driver);

}  // namespace ql
