#pragma once

#include <string>

#include "lobby/LobbyPopup.h"

namespace ql {

class Label;
class Sprite;
struct SkillData;

/// Says what a run skill does at its enchant level, and at the next.
class SkillPopup : public LobbyPopup {
public:
    static Ref<SkillPopup> Instance();
    static std::string Get_DescWithValue(const SkillData& sd, bool next);

    void Describe(Members& members) override;

    void Set(const SkillData& sd);
    void OnClick_Close() { Hide(); }

private:
    static inline Ref<SkillPopup> _ins;

    Ref<Sprite> sprite_skillicon;
    Ref<Label> label_skillname, label_lv, label_desc1, label_descnext;
};

}  // namespace ql
