#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/core/Random.h"
#include "workbench/Driver.h"

namespace ql {

/// Does seeded nonsense to the game on whatever screen it finds: taps, drags, back keys, focus losses and restarts.
/// It uses the bot and the workbench's short cuts to get to the screens that lie deep in a run.
class Monkey {
public:
    /// With `cutsTheLine`, calls of the back end are now and then lost or answered late.
    Monkey(Driver& driver, uint64_t seed, bool cutsTheLine) : driver_(driver), dice_(seed), cutsTheLine_(cutsTheLine) {}

    /// One thing, and a pause of any length.
    void Act();
    /// Calms down, and makes for the lobby's tabs by touch and back key. False when there is no way there.
    bool FindWayHome();
    /// Starts a run in some room of some chapter, with some skills.
    void DropIntoRun();

    /// How often it has tapped each button, by path.
    const std::map<std::string, int>& Tapped() const { return tapped_; }
    /// What it did last, for the report of a failure.
    const std::deque<std::string>& Diary() const { return diary_; }

private:
    void TapButton();
    void TapTwice();
    void TapAlong();
    void Explore();
    void TapAnywhere();
    void Drag();
    void Hold();
    void PressBack();
    void Type();
    void LoseFocus();
    void Restart();
    void CutTheLine();
    void Fight();
    void CutFightShort();

    /// One move of a player who wants to get to the lobby.
    void HeadHome(bool byDefeat);
    void Tap(const ButtonOnScreen& button);
    Vec2 AnyPoint();
    void Note(std::string deed);

    template <class List>
    const auto& AnyOf(const List& list) {
        return list[dice_.Index(std::size(list))];
    }

    Driver& driver_;
    Random dice_;
    bool cutsTheLine_;
    std::map<std::string, int> tapped_;
    std::deque<std::string> diary_;
};

}  // namespace ql
