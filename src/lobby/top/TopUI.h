#pragma once

#include <array>
#include <chrono>
#include <nlohmann/json_fwd.hpp>

#include "lobby/top/SO_MoneyEffect.h"
#include "platform/scene/Component.h"

namespace ql {

class BuyEnergy;
class Label;
class Slider;

/// The lobby's top bar: the account's level, energy, gold and gems.
class TopUI : public Component {
public:
    /// Empty outside the lobby's scene.
    static Ref<TopUI> Instance() { return instance_; }

    void Describe(Members& members) override;

    void Set();
    void Set_EnergyUI();
    /// Shows the minutes and seconds until the next point of energy.
    void Set_EnergyTime(std::chrono::milliseconds wait);

    /// Takes the currencies of a purchase's reply, and flies what was bought from a world position to its counter.
    void Play_MoneyEffect(const nlohmann::ordered_json& _afterCurreny, Vec3 _startposition, bool _gold, int iCount);

    void OnClick_Add_Energy();
    void OnClick_Add_Gold();
    void OnClick_Add_Gem() { OnClick_Add_Gold(); }

private:
    void OnCreated() override { instance_ = this; }
    void OnEnabled() override;

    void EndMoneyEffect(Ref<Object> effect);

    static inline Ref<TopUI> instance_;

    /// Four for gems and then three for gold, each by rising amount.
    std::array<SO_MoneyEffect, 7> arr_MoneyAsset;
    Ref<Object> Gam, Gold;
    Ref<Label> label_userlevel, label_energy, label_gold, label_gem, label_energyTime;
    Ref<Slider> slider_userlevelexp, slider_energy;
    Ref<BuyEnergy> m_BuyEnergy;
};

}  // namespace ql
