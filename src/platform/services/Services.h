#pragma once

namespace ql {

class Analytics;
class BackEnd;
class DebugPanel;
class GamesService;
class PlacementService;
class Store;
class VideoService;

/// The outside services that the game talks to. Whoever makes the `App` installs them before the first frame.
struct Services {
    BackEnd& backEnd;
    GamesService& games;
    Store& store;
    VideoService& videos;
    PlacementService& placements;
    Analytics& analytics;
    DebugPanel& debugPanel;

    static void Install(const Services& services);
    /// Throws when none are installed.
    static const Services& Current();
};

}  // namespace ql
