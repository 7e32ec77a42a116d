#pragma once

#include <string>

#include "lobby/LobbyMenuBase.h"

namespace ql {

class Label;
class Speaker;

/// The page with the sound, graphics and language settings, and the game's links.
class Lobby_Option : public LobbyMenuBase {
public:
    static Ref<Lobby_Option> Instance() { return instance_; }
    /// Percent-encodes a text for a link, with "%20" for a space.
    static std::string EscapeURL(const std::string& url);

    void Describe(Members& members) override;

    // Each applies a setting, shows it and stores it.
    void Set_BGM();
    void Set_SFX();
    void Set_Graphic();
    void Set_Language();

    void OnClick_BGM();
    void OnClick_SFX();
    void OnClick_Graphic();
    void OnClick_Langauge();
    /// Starts a mail to support.
    void OnClick_Credit();
    void OnClick_Service();
    void OnClick_EULA();
    void OnClick_SocialPage();

private:
    void OnCreated() override;

    static inline Ref<Lobby_Option> instance_;

    Ref<Speaker> m_AudioSource;
    Ref<Label> label_ID, label_Version, label_sfx, label_graphic, label_language, label_bgm;
    /// Each is hidden while config.yaml gives it no address.
    Ref<Object> supportButton_, socialButton_;
};

}  // namespace ql
