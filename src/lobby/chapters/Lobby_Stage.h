#pragma once

#include <vector>

#include "data/records/ChapterRewardData.h"
#include "lobby/LobbyMenuBase.h"

namespace ql {

class Animation;
class Grid;
class Label;
class Slider;
class Sprite;

/// The lobby's middle page: the chosen chapter, the next reward, and the shortcuts in the corners.
class Lobby_Stage : public LobbyMenuBase {
public:
    static Ref<Lobby_Stage> Instance() { return instance_; }

    void Describe(Members& members) override;

    void Set() override;
    void Set_CenterUI();
    void Set_RewardInfo();
    /// Refreshes the shortcuts' badges.
    void Set_New();

    void OnClick_CenterStage();
    void OnClick_ChapterStageReward();
    void OnClick_DayPack();
    void OnClick_News();
    void OnClick_DailyA();
    void OnClick_RankBoard();
    void OnClick_GamesService_A();
    void OnClick_GamesService_L();
    void OnClick_Coupon();
    void OnClick_NewYearEvent();

    Ref<Object> go_btnNewYear;

private:
    void OnCreated() override;

    void OnRewardClaimed(const ChapterRewardData& reward);

    static inline Ref<Lobby_Stage> instance_;

    Ref<Animation> m_StageRewardAnim;
    Ref<Object> go_StageRewardNew;
    Ref<Object> go_daypackNew, go_newsNew, go_dailyANew;
    /// A label's twin is optional, and shows the same text.
    Ref<Label> label_StageRewardPurpose, label_Chapter, label_MaxStage;
    Ref<Label> label_StageRewardPurpose2, label_Chapter2, label_MaxStage2;
    Ref<Slider> progress_;
    Ref<Sprite> sprite_Card;
    /// Each chapter's scenery.
    std::vector<Ref<Object>> arrMap;
    std::vector<Ref<Object>> arrGamesServiceButton;
    Ref<Grid> m_LeftTopButtonGrid;
};

}  // namespace ql
