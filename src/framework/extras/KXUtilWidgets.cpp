/*
 * Switches objects and colliders, plays tweens found by name, draws numbers with digit sprites and
 * lays labels out in a row. The helpers that take their target as a Ref skip an empty one, while
 * those that take a plain reference need a live object. SituateTwoLabel goes through
 * SetLabelsAtPos, and the two MoveObject helpers start from a label's edge and change only the
 * object's x.
 */
#include "framework/extras/KXUtilWidgets.h"

#include <algorithm>

#include "framework/extras/KXUtilDiagnostics.h"
#include "framework/extras/KXUtilText.h"
#include "platform/physics/Collider.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql::KXUtil {
namespace {

// Gives null if the object or its named descendant is absent or inactive, or if the name is empty,
// so callers have one check to make.
Ref<Tween> FindNamedTween(Ref<Object> object, const std::string& name) {
    if (!object || !object->IsActive() || name.empty()) return nullptr;
    const Ref<Object> holder = object->FindDescendant(name);
    return holder && holder->IsActive() ? holder->Get<Tween>() : nullptr;
}

void SetLocalX(Object& object, float x) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({x, position.y, position.z});
}

}  // namespace

void Activate(Ref<Object> _goTarget, bool _bActive) {
    if (_goTarget) _goTarget->SetActive(_bActive);
}

void ActivateCollider(Ref<Collider> _collider, bool _bActive) {
    if (_collider) _collider->SetEnabled(_bActive);
}

void StartTweenScale(Object& _goTarget) {
    if (const Ref<ScaleTween> tween = _goTarget.Get<ScaleTween>()) tween->Restart();
}

bool SafePlayTweenEvent(Ref<Object> _goObject, const std::string& _strEventName, float fDelay) {
    const Ref<Tween> tween = FindNamedTween(_goObject, _strEventName);
    if (!tween) return false;
    // A delay of 0 or less leaves the tween with the delay it already has. A positive one is
    // stored in the tween and holds for later plays too.
    if (fDelay > 0) tween->delay = fDelay;
    tween->Restart();
    return true;
}

bool SafeStopTweenEvent(Ref<Object> _goObject, const std::string& _strEventName) {
    const Ref<Tween> tween = FindNamedTween(_goObject, _strEventName);
    if (!tween) return false;
    tween->Stop();
    return true;
}

void Set_AIQText(int _aiq, const std::string& _addmsg, Label& _labelaiq, bool _controlAiMark) {
    _labelaiq.SetText(_addmsg + (_aiq > 0 ? GetThousandCommaText(_aiq) : "-"));
    if (_controlAiMark) _labelaiq.Owner().Child(0)->SetActive(_aiq > 0);
}

void ImageFontUtil(int number, const std::vector<Ref<Sprite>>& spriteList, const std::string& filename_subfix,
                   Ref<Sprite> commaSprite) {
    std::string digits = std::to_string(number);
    // Units come first after this, to match the sprites: 305 becomes "503", and sprite 0 draws the
    // 5. Sprites beyond the last digit are hidden, which is why the list may be longer than the
    // number but not shorter.
    std::ranges::reverse(digits);
    Assert(spriteList.size() >= digits.size());
    for (std::size_t i = 0; i < spriteList.size(); ++i) {
        spriteList[i]->Owner().SetActive(i < digits.size());
        if (i < digits.size()) spriteList[i]->SetName(filename_subfix + digits[i]);
    }
    if (commaSprite) commaSprite->Owner().SetActive(digits.size() > 3);
}

void SetUISpriteNameInAtlasSets(Sprite& _sprite, const std::string& _name, const std::vector<std::string>& sets) {
    const auto set =
        std::ranges::find_if(sets, [&](const std::string& prefix) { return Sprite::Exists(prefix + _name); });
    _sprite.SetName(Sprite::Exists(_name) || set == sets.end() ? _name : *set + _name);
}

float GetLabelLeftPosition(const Widget& obj) {
    return obj.Owner().LocalPosition().x + obj.Bounds().min.x;
}

float GetLabelRightPosition(const Widget& obj) {
    return obj.Owner().LocalPosition().x + obj.Bounds().max.x;
}

// Measures the row first, then places it. Widths 40 and 60 with offsets 10 and 0 give starts of 0
// and 50 and a row of 110. The last offset counts towards the width, and `at` throws if there are
// fewer offsets than labels.
void SetLabelsAtPos(Spot pivot, const std::vector<Ref<Label>>& _labels, const std::vector<float>& _offsets,
                    Vec3 targetpos) {
    std::vector<float> starts;
    float width = 0;
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        _labels[i]->SetSize({});
        // With the pivot on the left, a label's position is its left edge, which is what `starts`
        // records.
        _labels[i]->pivot = Spot::Left;
        starts.push_back(width);
        width += _labels[i]->Width() + _offsets.at(i);
    }
    const Vec3 left = targetpos - kRight * width * ShareOf(pivot).x;
    for (std::size_t i = 0; i < _labels.size(); ++i) _labels[i]->Owner().SetLocalPosition(left + kRight * starts[i]);
}

void SituateTwoLabel(Vec3 _pos, Label& _label1, Label& _label2, float fSpace, Spot _align) {
    // The second offset is 0 so that the row ends with the second label and is aligned without a
    // trailing gap.
    SetLabelsAtPos(_align, {_label1, _label2}, {fSpace, 0}, _pos);
}

// The edge is in the space of the label's parent and the result is set as a local x, so the gap
// comes out right when both have the same parent.
void MoveObjectByLabelFrontPosition(const Label& _label, Object& _goMove, float fSpace) {
    SetLocalX(_goMove, GetLabelLeftPosition(_label) - fSpace);
}

void MoveObjectByLabelBackPosition(const Label& _label, Object& _goMove, float fSpace) {
    SetLocalX(_goMove, GetLabelRightPosition(_label) + fSpace);
}

}  // namespace ql::KXUtil
