#pragma once

#include <array>
#include <map>
#include <string>

#include "stage/screens/MakeItemCardUIBase.h"

namespace ql {

class Label;
class Slider;

/// Ends the run, cleared or lost: shows what it brought, moves the account's progress on, and reports to the server.
class InGameEndResult : public MakeItemCardUIBase {
public:
    void Describe(Members& members) override;

    void Set(bool _chapterClear);
    /// These two are events of the intro clip.
    void AnimEnd() { uidirecting = true; }
    void AnimExpSlider();
    void OnClick_Screen();
    void OnClick_Resend() { SendReport(); }

private:
    enum Status { kWaiting, kReady, kUnanswered };

    void ShowSummary();
    void Send_Result();
    void AnnounceClear();
    void RecordProgress();
    void SendReport();
    void OnReported(int rankSeconds);
    Routine AwaitReport();
    Routine FillExpBar();
    void Leave();

    std::array<Ref<Label>, 2> label_title;
    Ref<Label> label_chapter;
    Ref<Label> label_stage;
    Ref<Label> label_userlevel;
    Ref<Label> label_gold;
    Ref<Slider> slider_exp;
    /// One for each `Status`.
    std::array<Ref<Object>, 3> gos_uistatus;
    /// What only a defeat shows, and what only a clear does.
    std::array<Ref<Object>, 2> outcomes_;
    int BeforeUserLevel = 0;
    int BeforeChapter = 0;
    bool ChapterClear = false;
    /// The intro has ended.
    bool uidirecting = false;
    bool serverRespon = false;
    /// The answer was no refusal.
    bool accepted_ = false;
    bool ShowReviewPopup = false;
    bool ShowSkillOpen = false;
    /// Kept, to be sent again unchanged if no answer comes.
    std::map<std::string, std::string> report_;
    RoutineId awaiting_;
};

}  // namespace ql
