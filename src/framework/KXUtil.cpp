/*
 * Collects stateless helpers for cloning objects, drawing random numbers, switching objects on and
 * off, and colouring grades. Random draws share `Random::Play()`, so each one moves that sequence
 * on. The grade colours are set once as web text, from which the other two forms are derived.
 */
#include "framework/KXUtil.h"

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"

namespace ql::KXUtil {

Ref<Object> Get_Clone(const Object& _obj, Ref<Object> _parent, Vec3 _pos, Vec3 _scale) {
    // Cancels the parent's rotation, so the original's local rotation becomes the clone's world
    // rotation. Under a parent yawed 90 degrees, an original at 30 gets a local -60.
    const Quat rotation = _parent ? glm::inverse(_parent->Rotation()) * _obj.LocalRotation() : _obj.LocalRotation();
    return Templates::Clone(_obj, {.parent = _parent, .position = _pos, .rotation = rotation, .scale = _scale});
}

Ref<Object> Get_Clone(const std::string& _path, Ref<Object> _parent, Vec3 _pos, Vec3 _scale) {
    return Get_Clone(*Templates::Load(_path), _parent, _pos, _scale);
}

void Set_Transform_withParent(Object& _tf, Ref<Object> _parent, Vec3 _pos, Vec3 _scale) {
    _tf.SetParent(_parent);
    _tf.SetLocalPosition(_pos);
    _tf.SetLocalScale(_scale);
}

int RandomRange(int _iMin, int _iMax) {
    // Equal bounds return without a draw, leaving the random sequence where it was.
    return _iMin == _iMax ? _iMin : Random::Play().Between(_iMin, _iMax);
}

float RandomRange(float _fMin, float _fMax) {
    return _fMin == _fMax ? _fMin : Random::Play().Between(_fMin, _fMax);
}

bool RandomTrue(float p) {
    return Random::Play().Unit() < p;
}

Vec3 RandomVector_Exception_y(float minX, float maxY, float y, float minZ, float maxZ) {
    // `maxY` is the upper bound of x. The braces fix the order of the draws, x before z.
    return {RandomRange(minX, maxY), y, RandomRange(minZ, maxZ)};
}

void InActivateObjects(std::span<const Ref<Object>> _gos, int _activeIndex) {
    for (const Ref<Object> object : _gos) object->SetActive(false);
    // Comes after the hiding, so an index of 3 for three objects throws with all of them hidden.
    if (_activeIndex >= std::ssize(_gos)) throw std::out_of_range("there is no such object to show");
    if (_activeIndex >= 0) _gos[_activeIndex]->SetActive(true);
}

bool Check_ObjectInMainCamera(const Object& _target) {
    const Vec3 point = Camera::Main()->WorldToViewport(_target.Position());
    // Tests only the object's position, not its extent; z above 0 means in front of the camera.
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

std::string Get_GradeWebColor(eGrade _grade) {
    switch (_grade) {
        case eGrade::a02_Rare: return "#32CD32";
        case eGrade::a03_Unique: return "#1E90FF";
        case eGrade::a04_Epic: return "#D2691E";
        case eGrade::a05_PerfectEpic: return "#A52A2A";
        case eGrade::a06_Legend: return "#B8860B";
        default: return "#DCDCDC";
    }
}

Color Get_GradeColor(eGrade _grade) {
    return Color::FromHex(Get_GradeWebColor(_grade)).value_or(Color());
}

std::string Get_GradeColorString(eGrade _grade) {
    // Drops the "#", so Rare gives "[32CD32]".
    return "[" + Get_GradeWebColor(_grade).substr(1) + "]";
}

}  // namespace ql::KXUtil
