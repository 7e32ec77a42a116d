#pragma once

#include "framework/KXUtil.h"
#include "framework/behaviours/UIDragScrollView_Ex.h"
#include "platform/scene/Component.h"

namespace ql {

// How screens get hold of what they clone from templates: their popups, effects and lists of cards.

/// What stands behind the `Instance` of a popup that is cloned on first use and goes with its scene.
template <class T>
Ref<T> SceneClone(Ref<T>& instance, const char* path, Ref<Object> parent = nullptr, Vec3 position = {}) {
    if (!instance) instance = KXUtil::Get_Clone<T>(std::string(path), parent, position);
    return instance;
}

/// Shows an effect from its beginning, cloning it if need be.
inline void Replay(Ref<Object>& effect, const std::string& path, Ref<Object> parent, Vec3 position) {
    if (!effect) effect = KXUtil::Get_Clone(path, parent, position);
    effect->SetActive(false);
    effect->SetActive(true);
}

/// Whites the screen out for a moment.
inline void ReplayWhiteFlash(Ref<Object>& flash) {
    Replay(flash, "UI/Prefab/WhiteScreen", nullptr, {0, -5000, 0});
}

/// The card at `index` of a list that keeps its cards, cloned from `original` when the list is one short.
template <class Card>
Ref<Card> CardAt(Object& list, int index, const Object& original) {
    return index < list.ChildCount() ? list.Child(index)->Get<Card>() : KXUtil::Get_Clone<Card>(original, list);
}

/// For a card shown where no pages turn: the drag router that it brings from the lobby's lists goes.
inline void RemoveDragRouter(Object& card) {
    if (const Ref<UIDragScrollView_Ex> router = card.Get<UIDragScrollView_Ex>()) router->Remove();
}

/// Empties a list at the end of the frame.
inline void DestroyCards(const Component& grid) {
    for (const Ref<Object> card : grid.Owner().Children()) card->Destroy();
}

}  // namespace ql
