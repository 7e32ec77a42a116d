#pragma once

#include "actors/weapons/WeaponState.h"

namespace ql {

// The live states of weapon objects that stay where they are put, and hurt once whoever is inside their shape.

/// A beam or flame: a lane ahead of the object.
class BoxCollsionAction : public WeaponState {
public:
    struct Options {
        /// Half its width, and its length.
        float fX = 0;
        float fZ = 0;
    };

    BoxCollsionAction(const StateSetup& setup, Options options) : WeaponState(setup), options_(options) {}

    void OnFixedUpdate(eAction) override;

private:
    bool Contains(const Actor& actor) const;

    const Options options_;
};

/// The blast of a dying monster, which hurts those next to it.
class NowCollsionAction : public WeaponState {
public:
    struct Options {};

    NowCollsionAction(const StateSetup& setup, Options) : WeaponState(setup) {}

    void OnFixedUpdate(eAction) override;
};

/// A monster's cone.
class AngleNowCollsionAction : public WeaponState {
public:
    struct Options {
        /// Half its opening, and its reach.
        float fAngle = 0;
        float fLen = 0;
    };

    AngleNowCollsionAction(const StateSetup& setup, Options options) : WeaponState(setup), options_(options) {}

    void OnFixedUpdate(eAction) override;

private:
    const Options options_;
};

}  // namespace ql
