#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

class Label;
class Sprite;

/// Helpers that switch objects, restart tweens and line labels up.
namespace KXUtil {

void Activate(Ref<Object> _goTarget, bool _bActive);
void ActivateCollider(Ref<Collider> _collider, bool _bActive);

void StartTweenScale(Object& _goTarget);
/// A named tween is one on the descendant of that name. These two tell whether there was one, on an active object.
bool SafePlayTweenEvent(Ref<Object> _goObject, const std::string& _strEventName, float fDelay);
bool SafeStopTweenEvent(Ref<Object> _goObject, const std::string& _strEventName);

/// With `_controlAiMark`, the label's first child shows only for a value above 0.
void Set_AIQText(int _aiq, const std::string& _addmsg, Label& _labelaiq, bool _controlAiMark);
/// Draws a number with a sprite for each digit, the first sprite being the units.
void ImageFontUtil(int number, const std::vector<Ref<Sprite>>& spriteList, const std::string& filename_subfix,
                   Ref<Sprite> commaSprite = nullptr);
/// A set is a prefix of sprite names. Takes the plain name if there is such a sprite, else the first set that has it.
void SetUISpriteNameInAtlasSets(Sprite& _sprite, const std::string& _name, const std::vector<std::string>& sets);

/// In the space of the widget's parent.
float GetLabelLeftPosition(const Widget& obj);
float GetLabelRightPosition(const Widget& obj);
/// Lines the labels up, each followed by its offset, with the row's `pivot` at `targetpos`.
void SetLabelsAtPos(Spot pivot, const std::vector<Ref<Label>>& _labels, const std::vector<float>& _offsets,
                    Vec3 targetpos);
void SituateTwoLabel(Vec3 _pos, Label& _label1, Label& _label2, float fSpace, Spot _align);
void MoveObjectByLabelFrontPosition(const Label& _label, Object& _goMove, float fSpace);
void MoveObjectByLabelBackPosition(const Label& _label, Object& _goMove, float fSpace);

}  // namespace KXUtil
}  // namespace ql
