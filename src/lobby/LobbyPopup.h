#pragma once

#include "framework/KXUtil.h"
#include "platform/scene/Component.h"

namespace ql {

/// Base of a popup that stays in the lobby's scene, hidden between uses, and holds the back key while it is open.
class LobbyPopup : public Component {
protected:
    /// `onBack` is the popup's own close handler, which must call `Hide`. An open popup stays as it is.
    void Show(Action onBack);
    /// Does nothing to a popup that is hidden already.
    void Hide();

private:
    Action onBack_;
};

/// What stands behind the `Instance` of a popup that is cloned on first use and goes with its scene.
template <class T>
Ref<T> SceneClone(Ref<T>& instance, const char* path, Ref<Object> parent = nullptr, Vec3 position = {}) {
    if (!instance) instance = KXUtil::Get_Clone<T>(std::string(path), parent, position);
    return instance;
}

/// The card at `index` of a list that keeps its cards, cloned from `original` when the list is one short.
template <class Card>
Ref<Card> CardAt(const Component& grid, int index, const Object& original) {
    Object& list = grid.Owner();
    return index < list.ChildCount() ? list.Child(index)->Get<Card>() : KXUtil::Get_Clone<Card>(original, list);
}

/// Empties a list at the end of the frame.
void DestroyCards(const Component& grid);

}  // namespace ql
