#pragma once

namespace ql {

/// Sets the game going on a new `App`: its load hooks, then the splash scene.
void LaunchGame();

}  // namespace ql
