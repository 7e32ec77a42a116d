#pragma once

namespace ql {

/// Game-wide limits.
struct MyValue {
    MyValue() = delete;

    static constexpr int MaxChapter = 5;
    static constexpr int MaxEnergy = 20;
    static constexpr int MaxItemLevel = 60;
    static constexpr int MaxInventoryCount = 250;
    /// Charges of the epic weapon and armour options.
    static constexpr int EpicWeaponCount = 24;
    static constexpr int EpicAmorCount = 5;
    static constexpr float Chapter4WallDestroyTime = 30.0f;
};

}  // namespace ql
