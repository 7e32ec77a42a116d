#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ql {

class Label;
struct ChapterInfoData;

/// One chapter of the chapter selection.
class ChapterStageInfoCard : public Component {
public:
    void Describe(Members& members) override;

    void Set(const ChapterInfoData& cid, Action close);
    /// Brings the card to the middle of its list.
    void OnCenter();
    void OnClick_Select();

private:
    void OnSelected();

    Ref<Label> label_title, label_maxstage, label_desc, label_lock;
    Ref<Object> go_btn, go_Lock, go_update;
    std::vector<Ref<Object>> arr_Map;
    int m_Chapter = 0;
    Action Act_Close;
};

}  // namespace ql
