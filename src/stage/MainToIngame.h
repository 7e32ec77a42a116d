#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ql {

class PCActor;
class Speaker;

/// The root of the in-game scene. It sets up the display and the heroine, then loads one map scene for each stage.
class MainToIngame : public Component {
public:
    static Ref<MainToIngame> Instance() { return instance_; }

    void Describe(Members& members) override;

    /// The experience that the monsters of this stage share.
    int GetExp() const;
    /// Leaves the cleared room; does nothing more until the next one is in place.
    void Go_NextMap();
    /// Starts or stops the chapter's tune, as the music option says. It ends with the run.
    void Refresh_Music();

    /// The stage; 0 is the start room.
    int curMap = 0;
    /// A skill was picked, so the next stage forgets the stored offer.
    bool SelectSKillInit = false;

private:
    static constexpr int kNoOverride = -1;

    void OnCreated() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void ChooseStage();
    void PlaceHeroine();
    void FitCamera();
    void OfferFirstSkills();
    void ShowWeather();
    Routine StartStage();
    void SaveStageStart();
    std::string MapSceneName() const;

    static inline Ref<MainToIngame> instance_;

    Ref<Object> tf_camera;
    Ref<Object> tf_pc;
    Ref<PCActor> m_pc;
    bool CallNextMap = false;
    int _curMap = kNoOverride;
    int _Chapter = kNoOverride;
    Ref<Object> m_goFog;
    Ref<Object> m_goRain;
    Ref<Object> m_goSnow;
    /// What drifts through the air, by chapter from the first; empty where there is weather instead.
    std::vector<Ref<Object>> ambience_;
    Ref<Speaker> music_;
};

}  // namespace ql
