#pragma once

#include <optional>
#include <span>
#include <string>

#include "data/records/EnumText.h"
#include "data/records/Enums.h"
#include "platform/scene/Component.h"

/// The game's general helpers. The run save's are in data/RunSave.h, and the seldom used ones in extras/.
namespace ql::KXUtil {

/// Clones a template or an object under `_parent`, at a local position and scale, keeping its world rotation.
Ref<Object> Get_Clone(const Object& _obj, Ref<Object> _parent = nullptr, Vec3 _pos = {}, Vec3 _scale = Vec3(1));
Ref<Object> Get_Clone(const std::string& _path, Ref<Object> _parent = nullptr, Vec3 _pos = {}, Vec3 _scale = Vec3(1));
/// The same, giving the clone's `T`.
template <class T, class Original>
Ref<T> Get_Clone(const Original& original, Ref<Object> _parent = nullptr, Vec3 _pos = {}, Vec3 _scale = Vec3(1)) {
    return Get_Clone(original, _parent, _pos, _scale)->template Get<T>();
}
void Set_Transform_withParent(Object& _tf, Ref<Object> _parent, Vec3 _pos = {}, Vec3 _scale = Vec3(1));

/// Both bounds are included.
int RandomRange(int _iMin, int _iMax);
float RandomRange(float _fMin, float _fMax);
bool RandomTrue(float p);
Vec3 RandomVector_Exception_y(float minX, float maxY, float y, float minZ, float maxZ);

/// The zero member for a text that names none.
template <NamedEnum T>
T StringToEnum(std::string_view _strTypeName) {
    return ParseEnumIgnoringBlanks<T>(_strTypeName).value_or(T{});
}

/// Hides them all, then shows the one at `_activeIndex` if that is 0 or more.
void InActivateObjects(std::span<const Ref<Object>> _gos, int _activeIndex = -1);
bool Check_ObjectInMainCamera(const Object& _target);

std::string Get_GradeWebColor(eGrade _grade);
Color Get_GradeColor(eGrade _grade);
/// The tag that starts text in the grade's colour.
std::string Get_GradeColorString(eGrade _grade);

}  // namespace ql::KXUtil

namespace ql {

/// What stands behind the `Instance` of a service that is made on first use and then outlives scenes: a new object
/// with that name, or a clone of the template at that path.
template <class T>
Ref<T> KeptObject(Ref<T>& instance, const char* name) {
    if (!instance) {
        instance = Object::Create(name)->Add<T>();
        instance->Owner().KeepAcrossScenes();
    }
    return instance;
}
template <class T>
Ref<T> KeptClone(Ref<T>& instance, const char* path) {
    if (!instance) {
        instance = KXUtil::Get_Clone<T>(std::string(path));
        instance->Owner().KeepAcrossScenes();
    }
    return instance;
}

}  // namespace ql
