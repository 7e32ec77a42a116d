#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace ql {

class Anchor;
class CenterOnChild;
class Label;
class TopUI;

/// The screen between runs: the top bar, six pages side by side, and their tabs. It also starts and resumes runs.
class Lobby : public Component {
public:
    /// Empty outside the lobby's scene.
    static Ref<Lobby> Instance() { return instance_; }

    void Describe(Members& members) override;

    /// The keys are "shop", "equip", "stage", "ps", "es" and "option".
    void Select_Menu(const std::string& key);
    const std::string& CurrentTab() const { return m_CurTab; }
    /// `go` is a tab, named "Sprite_" and its key.
    void OnClick_Menu(Ref<Object> go);
    /// For what leads to a page from elsewhere; it also closes the heroine selection, which would hide that page.
    void OnClick_Menu_byString(const std::string& key);

    void OnClick_Start();
    /// Without `_init` the run goes on from the state that it is in.
    void StartGame(bool _init);

    /// Refreshes the tabs' badges, and clears the locks.
    void Set_NewLockUI();

private:
    static constexpr int kPageCount = 6;

    void OnCreated() override;
    void OnStart() override;

    void ShiftBelowNotch();
    void ClearLocks();
    void OnCenter_Content(Ref<Object> centeredObject);
    void AskToResume(int stage);
    void Resume(int stage, const nlohmann::ordered_json& data);

    static inline Ref<Lobby> instance_;

    Ref<TopUI> m_TopUI;
    Ref<Object> scroller_;
    /// Inside the scroller; its bottom edge stays where it is when that is shifted.
    Ref<Anchor> pageFrame_;
    Ref<CenterOnChild> centering_;
    std::array<Ref<Object>, kPageCount> tabs_;
    /// The tabs' highlights, and the pages.
    std::array<Ref<Object>, kPageCount> gos_button;
    std::array<Ref<Object>, kPageCount> gos_content;
    std::array<Ref<Object>, 4> gos_lock;
    Ref<Object> go_new_shop, go_new_pSkill, go_new_Skill;
    Ref<Label> label_new_equip;
    Ref<Object> go_TopLeftMenu, go_TopRightMenu;
    Ref<Object> m_goLightRay;

    /// The name of the page last reported as centred, and the key of the selected one.
    std::string m_CurContent;
    std::string m_CurTab;
};

}  // namespace ql
