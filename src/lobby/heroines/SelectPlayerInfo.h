#pragma once

#include "data/records/PlayerData.h"
#include "platform/scene/Component.h"

namespace ql {

/// A heroine's figure in the selection: a small card of the strip, or the large model.
class SelectPlayerInfo : public Component {
public:
    void Describe(Members& members) override;

    /// With `back` she stands on a card.
    void SetInfo(const PlayerData& pData, float fScale, bool back);
    /// Marks the card of a heroine who is still to be bought.
    void SetOwned(bool owned) { lock_->SetActive(!owned); }

    Ref<Object> go_model;
    PlayerData m_PlayerData;

private:
    Ref<Object> b1, b2;
    Ref<Object> stand_, lock_;
};

}  // namespace ql
