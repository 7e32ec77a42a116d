/*
 * Creates one options object that outlives scene changes and fills it from the settings store.
 * OnCreated publishes it through instance_ before Set reads the flags, passes the effects flag on
 * to Audio and picks the language. The two Open methods show a local HTML page, Korean when that
 * is the current language and English for every other.
 */
#include "framework/OptionManager.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Assets.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "platform/ui/text/Localization.h"

namespace ql {
namespace {

constexpr const char* kLanguageSetting = "Option_Language";

void OpenDocument(const std::string& name) {
    const std::string file = "documents/" + name + (Localization::Language() == "Korean" ? ".ko.html" : ".en.html");
    Device::Current().OpenUrl("file://" + Assets::Locate(file).string());
}

}  // namespace

void OptionManager::OnRuntimeMethodLoad() {
    Object::Create("OptionManager")->Add<OptionManager>();
}

void OptionManager::OnCreated() {
    instance_ = this;
    Owner().KeepAcrossScenes();
    Set();
}

void OptionManager::Set() {
    // A flag that was never stored counts as on; a stored value other than 1 counts as off.
    const auto isOn = [](const char* setting) { return Settings::GetInt(setting, 1) == 1; };
    m_BGM = isOn(kMusicSetting);
    m_CameraShake = isOn(kShakeSetting);
    m_SFX = isOn(kEffectsSetting);
    m_Graphic = isOn(kGraphicsSetting);
    Audio::SetEffectsOn(m_SFX);

    const std::string language = Settings::GetString(kLanguageSetting);
    Localization::SetLanguage(language.empty() ? Device::Current().language : language);
    // Nothing is stored yet, so the device's language, or English in its place, becomes the stored
    // choice.
    if (language.empty()) Save_Language();
}

void OptionManager::Save_Language() {
    if (!std::ranges::count(Localization::kLanguages, Localization::Language())) Localization::SetLanguage("English");
    Settings::SetString(kLanguageSetting, Localization::Language());
}

void OptionManager::Open_TermsofService() {
    OpenDocument("terms");
}

void OptionManager::Open_EULA() {
    OpenDocument("licence");
}

}  // namespace ql
