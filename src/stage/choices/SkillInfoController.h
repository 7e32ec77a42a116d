#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ql {

class Label;
class PositionTween;
class Sprite;
struct SkillData;

/// The banner that slides by to say which skill was just taken.
class SkillInfoController : public Component {
public:
    void Describe(Members& members) override;

    void SetSkillInfo(const SkillData& pData);

private:
    std::vector<Ref<PositionTween>> m_arrTweenPosition;
    Ref<Label> m_labelName;
    Ref<Label> m_labelInfo;
    Ref<Sprite> icon_;
};

}  // namespace ql
