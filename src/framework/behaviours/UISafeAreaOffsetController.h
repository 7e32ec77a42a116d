#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Root;

/// Moves the listed objects clear of a notch or system bar, once. They stand at y 0 under an anchor at the edge.
class UISafeAreaOffsetController : public Component {
public:
    void Describe(Members& members) override;

    void Initialize();
    void SetSafeAreaOffset_Top(float fOffset);
    void SetSafeAreaOffset_Bottom(float fOffset);

private:
    void OnCreated() override { Initialize(); }
    void ComputeSafeAreaOffest();

    Ref<Root> m_cUIRoot;
    std::vector<Ref<Object>> m_listOffsetList_Top;
    std::vector<Ref<Object>> m_listOffsetList_Bottom;
};

}  // namespace ql
