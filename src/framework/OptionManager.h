#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// The player's options and language, restored from the settings store. The screens that change a flag store it.
class OptionManager : public Component {
public:
    static constexpr const char* kMusicSetting = "Option_BGM";
    static constexpr const char* kEffectsSetting = "Option_SFX";
    static constexpr const char* kGraphicsSetting = "Option_Graphic";
    static constexpr const char* kShakeSetting = "Option_CameraShake";

    static Ref<OptionManager> Instance() { return instance_; }
    static void OnRuntimeMethodLoad();
    /// Also when there are no options yet.
    static bool IsHighGraphics() { return !instance_ || instance_->m_Graphic; }

    void Set();
    /// Falls back to English when the game doesn't speak the current language.
    void Save_Language();
    void Open_TermsofService();
    void Open_EULA();

    bool m_BGM = true;
    bool m_SFX = true;
    bool m_Graphic = true;
    bool m_CameraShake = true;

private:
    void OnCreated() override;

    static inline Ref<OptionManager> instance_;
};

}  // namespace ql
