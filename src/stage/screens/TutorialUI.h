#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ql {

class Label;

/// Lies over the start room of a new player's first run: the terms, then a hint for each of the first steps.
class TutorialUI : public Component {
public:
    enum Step { kTerms, kChoosing, kMoving };

    /// Empty for a player who has accepted the terms before.
    static Ref<TutorialUI> Instance() { return instance_; }

    void Describe(Members& members) override;

    void Go_Step(int step);
    void DestroyObj() { Owner().Destroy(); }
    void OnClick_TermsofService();
    void OnClick_EULA();
    void OnClick_Start();

private:
    void OnCreated() override;

    static inline Ref<TutorialUI> instance_;

    Ref<Label> label_agree1;
    Ref<Label> label_agree2;
    std::vector<Ref<Object>> gos_step;
};

}  // namespace ql
