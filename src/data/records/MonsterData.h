#pragma once

#include <string>
#include <vector>

#include "data/records/Enums.h"

namespace ql {

/// A monster's numbers. Each monster works on its own copy of its table row.
struct MonsterData {
    int MonsterTableID = 0;
    int HP = 0;
    int Attack1 = 0;  ///< Its main attack, body contact and shots.
    int Attack2 = 0;
    int Attack3 = 0;
    float AttackSpeed = 0;  ///< The speed of its shots and lunges.
    float AttackCoolTime = 0;
    float MoveSpeed = 0;
    float CollsionSize = 0;
    float Avoid = 0;
    int Exp = 0;
    eMonsterType Type{};
    int MaxHP = 0;
    std::string Name;
    int Chapter = 0;
    std::string Summons;  ///< The template under "Monster/" that it summons.
    int SummonsCount = 0;
    float SummonsDalyTime = 0;
    std::vector<float> listColorPow;  ///< Colour strength in each chapter, from the first.
};

}  // namespace ql
