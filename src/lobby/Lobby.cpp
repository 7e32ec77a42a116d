/*
 * Runs the lobby screen: it keeps tabs, pages and badges in step, and starts or resumes a run. Tab
 * clicks, links from elsewhere and swipes all end in Select_Menu, where m_CurTab stops a selection
 * from repeating itself. A new run passes an energy check and the server before StartGame. A saved
 * one goes through a question, a server fetch and Resume to the same StartGame, which then leaves
 * the run's state alone.
 */
#include "lobby/Lobby.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Skill.h"
#include "framework/KXUtil.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/FadeInOut.h"
#include "framework/screens/PopupManager.h"
#include "framework/screens/ScreenAspect.h"
#include "lobby/LobbyMenuBase.h"
#include "lobby/equipment/Lobby_EquipMent.h"
#include "lobby/heroines/SelectPlayerMgr.h"
#include "lobby/top/TopUI.h"
#include "platform/core/Strings.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Anchor.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/CenterOnClick.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "server/Reply.h"
#include "server/ServerInfo.h"
#include "server/eScene.h"

namespace ql {
namespace {

struct Page {
    std::string_view name;
    std::string_view key;
};

// The order must match gos_button and gos_content, since an index found here is used in both.
// `name` is matched against the centred page object, `key` against the tab.
constexpr Page kPages[] = {{"01_Shop", "shop"},       {"02_Equip", "equip"},     {"03_Stage", "stage"},
                           {"04_PassiveSkill", "ps"}, {"05_EnchantSkill", "es"}, {"06_Option", "option"}};
constexpr int kStagePage = 2;

// One ready box is enough: with times 100 and 500 and a server time of 200, the smaller one has
// passed, so this is true.
bool IsFreeBoxReady(const UserInfoManager& user) {
    return std::min(user.m_Box1TimeData, user.m_Box2TimeData) < ServerInfo::ServerTime();
}

int UpgradableSlots() {
    return std::ranges::count_if(kSlots, [](eRootEquipType slot) {
        return KXUtil::Check_ItemUpgrade(Table_Equip::Instance()->Get_EquipItemData(slot)).possible;
    });
}

// The level caps the raises: at level 5 a player with 4 bought may buy another if the gold
// suffices, one with 5 may not.
bool CanRaisePassiveSkill(const UserInfoManager& user) {
    const int bought = Table_Skill::Instance()->Get_PassiveSkillLvUpCount();
    return bought < user.m_UserInfoServerData.Level &&
           user.Check_EnoughMoney(eCurrencyType::GO, Offers::PassiveLevelUpGold(bought));
}

/// The badge waits for more gold than the enchant costs, so that it doesn't nag.
bool IsEnchantWorthABadge(const UserInfoManager& user) {
    // With an enchant count of 3 this asks for 1000 * 3 + 1000 = 4000 gold.
    const int gold = 1000 * Table_Skill::Instance()->EnchantCount() + 1000;
    return user.ChapterStageInfo.BestChapter > 1 && user.Check_EnoughMoney(eCurrencyType::GO, gold);
}

void ResetRun(UserInfoManager& user) {
    user.CurStage = 0;
    user.Initiate_GetItemInfo();
    user.Init_Skill();
    user.InGameLv = 1;
    user.InGameExp = 0;
    user.InGameAnger = 0;
    user.InGameHP = user.Get_UserTotalHP();
    user.IsInGameReincarnation = false;
}

/// Null for anything but the text of a JSON object.
nlohmann::ordered_json ParseGrant(const nlohmann::ordered_json& data) {
    // Parsing runs with exceptions off, so malformed text gives a discarded value, which is no
    // object and so ends as null. Data that isn't a string is taken as it is and passes if it is
    // an object.
    const auto grant = data.is_string() ? nlohmann::ordered_json::parse(data.get<std::string>(), nullptr, false) : data;
    return grant.is_object() ? grant : nlohmann::ordered_json();
}

}  // namespace

QL_COMPONENT(Lobby);

void Lobby::Describe(Members& members) {
    QL_FIELDS(m_TopUI, scroller_, pageFrame_, centering_, tabs_, gos_button, gos_content, gos_lock);
    QL_FIELDS(go_new_shop, go_new_pSkill, go_new_Skill, label_new_equip, go_TopLeftMenu, go_TopRightMenu, m_goLightRay);
    QL_HANDLERS(OnClick_Menu_byString, OnClick_Start);
}

void Lobby::OnCreated() {
    ShiftBelowNotch();
    instance_ = this;
    BackKeyManager::Instance()->Del_BackKeyAction(true);
    for (const Ref<Object> tab : tabs_) tab->Get<Button>()->onClick = {Bind(this, &Lobby::OnClick_Menu, tab)};
    // Bound before the first centring below, so that a report of it finds its handler.
    centering_->onCenter = Bind(this, &Lobby::OnCenter_Content);
    gos_content[kStagePage]->Get<CenterOnClick>()->OnClick();
    UserInfoManager::Instance()->IsPlaying = false;
    m_TopUI->Set();
    m_TopUI->Set_EnergyUI();
    ServerInfo::Instance()->Check_Retrieved();
    Set_NewLockUI();
}

// The pages open their own popups as they are created. The offer lies over those, so it must take the back key last.
void Lobby::OnStart() {
    const int stage = KXUtil::Get_InGameData_Stage();
    // A negative stage means that there is no run to offer.
    if (stage < 0) return;
    // Declining erases the saved run. The back key runs neither handler, so the run stays saved.
    ShowPopup(Localize("AskContinueInGame"), Bind(this, &Lobby::AskToResume, stage),
              [] { KXUtil::Save_InGameData(KXUtil::kNoRun); });
}

void Lobby::ShiftBelowNotch() {
    const float shift = UnsafeHeight();
    for (const Ref<Object> object : {Ref(m_TopUI->Owner()), scroller_, go_TopLeftMenu, go_TopRightMenu}) {
        // What hangs inside the scroller moves along with it, and would be shifted twice if it
        // were moved here too.
        const bool ridesOnScroller = object->Parent()->IsWithin(*scroller_);
        const Vec3 at = object->LocalPosition();
        if (!ridesOnScroller) object->SetLocalPosition({at.x, at.y - shift, 0});
    }
    // Makes up for the scroller's move, so that the frame's bottom edge stays put.
    pageFrame_->stretchY.value().y += shift;
}

void Lobby::Select_Menu(const std::string& key) {
    if (key == m_CurTab) return;
    // An unknown key gives the index 6, for which `at` throws before any state has changed.
    const int index = std::ranges::find(kPages, key, &Page::key) - kPages;
    const Ref<Object> page = gos_content.at(index);
    // The first selection, made while the lobby opens, is silent.
    if (!m_CurTab.empty()) Audio::Play({"PageTurn"});
    // Set before the page is centred: if the centring reports back through OnCenter_Content,
    // Select_Menu finds the same key and returns at once.
    m_CurTab = key;
    KXUtil::InActivateObjects(gos_button, index);
    m_goLightRay->SetActive(index == kStagePage);
    page->Get<CenterOnClick>()->OnClick();
    if (const Ref<LobbyMenuBase> menu = page->Get<LobbyMenuBase>()) menu->Set();
}

void Lobby::OnClick_Menu(Ref<Object> go) {
    // "Sprite_Shop" becomes "shop".
    Select_Menu(LowerCase(ReplaceAll(go->name, "Sprite_", "")));
}

void Lobby::OnClick_Menu_byString(const std::string& key) {
    Select_Menu(key);
    Lobby_EquipMent::Instance()->m_cSelectPlayerMgr->CloseSelect();
}

void Lobby::OnCenter_Content(Ref<Object> centeredObject) {
    // Repeated reports of the same page are dropped here. A name that isn't in kPages is
    // remembered but selects nothing.
    if (centeredObject->name == m_CurContent) return;
    m_CurContent = centeredObject->name;
    const Page* page = std::ranges::find(kPages, m_CurContent, &Page::name);
    if (page != std::end(kPages)) Select_Menu(std::string(page->key));
}

void Lobby::OnClick_Start() {
    if (UserInfoManager::Instance()->Get_Money(eCurrencyType::EN) < Offers::kRunEnergy) {
        return ShowPopup(Localize("NotEnoughEnergy"));
    }
    // The run begins in the callback, not at the click.
    ServerInfo::Instance()->StartGame(Bind(this, &Lobby::StartGame, true));
}

void Lobby::StartGame(bool _init) {
    UserInfoManager& user = *UserInfoManager::Instance();
    if (_init) ResetRun(user);
    // Cleared for a resumed run too, unlike the values in ResetRun.
    user.InGameSkillCount = 0;
    user.IsPlaying = true;
    LoadScene(eScene::InGame);
    FadeInOut::Instance()->Set();
}

void Lobby::AskToResume(int stage) {
    // The stage travels with the callback, since CurStage isn't set until the reply is in.
    ServerInfo::Instance()->Get_InGameData(Bind(this, &Lobby::Resume, stage));
}

void Lobby::Resume(int stage, const nlohmann::ordered_json& data) {
    UserInfoManager::Instance()->CurStage = stage;
    // Without a usable grant the player stays in the lobby with a message, and no scene is loaded.
    if (!KXUtil::Set_InGameData_Stage(ParseGrant(data))) return ShowPopup(Localize("NonExistIngameData"));
    StartGame(false);
}

void Lobby::Set_NewLockUI() {
    ClearLocks();
    const UserInfoManager& user = *UserInfoManager::Instance();
    go_new_shop->SetActive(IsFreeBoxReady(user));
    const int upgradable = UpgradableSlots();
    label_new_equip->SetText(std::to_string(upgradable));
    // The label's parent is switched, so the whole badge goes when nothing can be upgraded, not
    // just its number.
    label_new_equip->Owner().Parent()->SetActive(upgradable > 0);
    go_new_pSkill->SetActive(CanRaisePassiveSkill(user));
    go_new_Skill->SetActive(IsEnchantWorthABadge(user));
}

void Lobby::ClearLocks() {
    KXUtil::InActivateObjects(gos_lock);
    for (const Ref<Object> page : gos_content) {
        const Ref<LobbyMenuBase> menu = page->Get<LobbyMenuBase>();
        // A page may lack a menu component, and a menu may lack a lock.
        if (menu && menu->go_Lock) menu->go_Lock->SetActive(false);
    }
}

}  // namespace ql
