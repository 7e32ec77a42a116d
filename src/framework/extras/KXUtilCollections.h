/*
 * Thin templates that put lookups and loops over containers behind one call. The loops hand each
 * item to the caller's function in the container's order, except that ForeachToEnum sorts its
 * values first.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/core/Enum.h"

/// Helpers over lists, maps and enums.
namespace ql::KXUtil {

template <class T>
bool IsNull(const T& value) {
    return value == nullptr;
}

template <class Map>
void ContainsDictionary(Map& dicContainer, const typename Map::key_type& tKey) {
    // Adds the key with a default value if it is missing; an existing entry keeps its value.
    dicContainer.try_emplace(tKey);
}

template <class Map>
typename Map::key_type FirstKey(const Map& dic, typename Map::key_type defaultVal) {
    // In an ordered map this is the smallest key.
    return dic.empty() ? defaultVal : dic.begin()->first;
}

template <class Map, class Function>
void ForeachToDic(const Map& dic, Function pLambda) {
    for (const auto& [key, value] : dic) pLambda(key, value);
}

template <class T, class Function>
void ForeachToList(const std::vector<T>& list, Function pLambda) {
    std::ranges::for_each(list, pLambda);
}

/// Stops after the first call that returns `bBreakCondition`.
template <class T, class Function>
void ForeachToListOfBreak(const std::vector<T>& list, bool bBreakCondition, Function pLambda) {
    for (const T& item : list) {
        if (pLambda(item) == bBreakCondition) return;
    }
}

template <NamedEnum E, class Function>
void ForeachToEnum(Function pLambda) {
    std::vector<E> values = EnumValues<E>();
    // Calls run from the lowest enumerator value to the highest, whatever order EnumValues gives.
    std::ranges::sort(values);
    ForeachToList(values, pLambda);
}

}  // namespace ql::KXUtil
