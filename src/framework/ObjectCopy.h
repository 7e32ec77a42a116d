#pragma once

#include <stdexcept>

namespace ql::ObjectCopy {

/// Records hold all their contents by value, so a plain copy is a deep one.
template <class T>
T DeepClone(const T* obj) {
    if (!obj) throw std::invalid_argument("Object cannot be null.");
    return *obj;
}

template <class T>
T SerializableDeepClone(const T& obj) {
    return obj;
}

}  // namespace ql::ObjectCopy
