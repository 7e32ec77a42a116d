#pragma once

namespace ql {

/// The choice that clearing a stage earns, beside any level-up.
enum class StageChoice { None, Bonus, Boss };

StageChoice ChoiceAfterStage(int chapter, int stage);
/// The experience that a stage's monsters share. Throws for a chapter that doesn't exist.
int StageExp(int chapter, int stage);
/// Videos revive only in the early stages of a chapter.
bool AllowsVideoRevive(int chapter, int stage);

}  // namespace ql
