#pragma once

#include <array>

#include "actors/heroine/eWeaponModel.h"
#include "actors/weapons/eWeapon.h"

namespace ql {

/// How the heroine fights with one weapon model.
struct WeaponStyle {
    /// Begins the names of her clips.
    const char* clips;
    float attackClipSpeed;
    /// Steps from the start of an attack to its volley, at clip speed 1.
    int stepsToShot;
    eWeapon projectile;
    /// Degrees about x that lay the projectile's model along its flight.
    float pitch;
    float projectileSpeed;
    float knockBackSpeed;
};

inline const WeaponStyle& StyleOf(eWeaponModel model) {
    static constexpr std::array<WeaponStyle, 5> kStyles{{
        {"Bow", 2.0f, 20, eWeapon::Arrow, 90, 26.0f, 4.0f},
        {"Dagger", 2.05f, 18, eWeapon::Dagger, 0, 28.5f, 2.8f},
        {"Sword", 1.7f, 20, eWeapon::Spear, 90, 23.0f, 6.0f},
        {"LSword", 2.4f, 30, eWeapon::LSword, 0, 20.0f, 8.0f},
        {"Priest", 1.8f, 20, eWeapon::Wand, 0, 24.0f, 4.0f},
    }};
    return kStyles.at(static_cast<size_t>(model));
}

}  // namespace ql
