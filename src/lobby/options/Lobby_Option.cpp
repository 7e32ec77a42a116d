/*
 * Runs the options page: switches for sound, graphics and language, and links to support, legal
 * texts and a social page. A tap on a switch flips a flag in OptionManager; the matching Set_
 * method then reads that flag, stores it in Settings and redraws the label, and for sound also
 * changes the playback. OnCreated runs the same Set_ methods, so the page agrees with the flags
 * before the first tap. The language is held by Localization instead and saved through
 * OptionManager.
 */
#include "lobby/options/Lobby_Option.h"

#include <algorithm>
#include <cctype>

#include "framework/OptionManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Assets.h"
#include "platform/device/Device.h"
#include "platform/device/Machine.h"
#include "platform/scene/Members.h"
#include "platform/storage/Settings.h"
#include "platform/ui/controls/DropDown.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

struct Language {
    const char* name;
    const char* shown;
};

/// The first stands in for any other.
constexpr Language kLanguages[] = {
    {"English", "English"}, {"Korean", "한국어"}, {"Japanese", "日本語"}, {"ChineseTraditional", "漢文"}};

// The member pointer picks the column to search, so one lookup serves both directions: by name to
// show the current language, by shown text to read the drop-down. The returned reference points
// into the constant table and stays valid.
const Language& FindLanguage(const char* Language::*field, const std::string& text) {
    const Language* found = std::ranges::find_if(kLanguages, [&](const Language& row) { return row.*field == text; });
    return found == std::end(kLanguages) ? kLanguages[0] : *found;
}

// A missing link reads as an empty text, which OnCreated uses to hide the button.
std::string Link(std::string_view name) {
    return Assets::Config()["links"][name].Or(std::string());
}

std::string AccountId() {
    return ServerInfo::Instance()->m_Userinfo.value().accountId;
}

// Changes only the flag in memory; the caller must run the matching Set_ method to store and show
// it.
void Flip(bool OptionManager::*flag) {
    bool& value = *OptionManager::Instance().*flag;
    value = !value;
}

/// `label` stands on its button.
void ShowSwitch(Label& label, bool on) {
    label.SetKey(on ? "On" : "Off");
    // The button's sprite is looked up among the label's parents, so the label has to stay below
    // it in the prefab.
    label.Owner().GetInParents<Sprite>()->SetName(on ? "button_green" : "button_grey");
}

}  // namespace

QL_COMPONENT(Lobby_Option);

// Works byte by byte, so a UTF-8 letter becomes several escapes: "é" is C3 A9 and gives "%C3%A9".
// The unsigned char keeps bytes from 0x80 up positive, both for isalnum and for the two-digit
// format.
std::string Lobby_Option::EscapeURL(const std::string& url) {
    std::string escaped;
    for (const unsigned char c : url) {
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '.';
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

void Lobby_Option::Describe(Members& members) {
    LobbyMenuBase::Describe(members);
    QL_FIELDS(m_AudioSource, label_ID, label_Version, label_sfx, label_graphic, label_language, label_bgm);
    QL_FIELDS(supportButton_, socialButton_);
    QL_HANDLERS(OnClick_BGM, OnClick_SFX, OnClick_Graphic, OnClick_Langauge);
    QL_HANDLERS(OnClick_Credit, OnClick_Service, OnClick_EULA, OnClick_SocialPage);
}

void Lobby_Option::OnCreated() {
    // Instance() hands out this reference and creates nothing itself, so it yields no page until
    // this has run.
    instance_ = this;
    label_ID->SetText("ID : " + AccountId());
    label_Version->SetText(Device::AppVersion());
    supportButton_->SetActive(!Link("supportAddress").empty());
    socialButton_->SetActive(!Link("socialPage").empty());
    Set_BGM();
    Set_SFX();
    Set_Graphic();
    Set_Language();
}

void Lobby_Option::Set_BGM() {
    const bool on = OptionManager::Instance()->m_BGM;
    Settings::SetInt(OptionManager::kMusicSetting, on);
    on ? m_AudioSource->Play() : m_AudioSource->Stop();
    ShowSwitch(*label_bgm, on);
}

void Lobby_Option::Set_SFX() {
    const bool on = OptionManager::Instance()->m_SFX;
    Settings::SetInt(OptionManager::kEffectsSetting, on);
    Audio::SetEffectsOn(on);
    ShowSwitch(*label_sfx, on);
}

void Lobby_Option::Set_Graphic() {
    const bool high = OptionManager::Instance()->m_Graphic;
    Settings::SetInt(OptionManager::kGraphicsSetting, high);
    label_graphic->SetKey(high ? "High" : "Medium");
}

void Lobby_Option::Set_Language() {
    label_language->SetText(FindLanguage(&Language::name, Localization::Language()).shown);
    OptionManager::Instance()->Save_Language();
}

void Lobby_Option::OnClick_BGM() {
    Flip(&OptionManager::m_BGM);
    Set_BGM();
}

void Lobby_Option::OnClick_SFX() {
    Flip(&OptionManager::m_SFX);
    Set_SFX();
}

void Lobby_Option::OnClick_Graphic() {
    Flip(&OptionManager::m_Graphic);
    Set_Graphic();
}

void Lobby_Option::OnClick_Langauge() {
    // The drop-down holds the shown text, which is turned back into the name Localization expects:
    // "한국어" gives "Korean".
    Localization::SetLanguage(FindLanguage(&Language::shown, DropDown::Changing()->Value()).name);
    Set_Language();
}

void Lobby_Option::OnClick_Credit() {
    const std::string body = fmt::format(
        "{}\n\n\n\n-------------------------------------\n\nDevice Model : {}\n\nDevice OS : {}\n\nID : {}",
        Localize("Help_Support"), MachineModel(), OperatingSystem(), AccountId());
    // Subject and body are escaped separately, so that an "&" or a line break inside them cannot
    // split the link; a line break becomes "%0A".
    Device::Current().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Link("supportAddress"),
                                          EscapeURL(Localize("Help_Support_Title")), EscapeURL(body)));
}

void Lobby_Option::OnClick_Service() {
    OptionManager::Instance()->Open_TermsofService();
}

void Lobby_Option::OnClick_EULA() {
    OptionManager::Instance()->Open_EULA();
}

void Lobby_Option::OnClick_SocialPage() {
    Device::Current().OpenUrl(Link("socialPage"));
}

}  // namespace ql
