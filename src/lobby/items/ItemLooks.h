#pragma once

#include <string>

#include "data/records/Enums.h"

namespace ql {

/// The sprite that an item of this grade stands on.
std::string PlateOf(eGrade grade);

/// The grade's name, after the tag of its colour.
std::string ColoredGradeName(eGrade grade);

/// The kind of scroll counted under a key; the last kind for an unknown one.
int ScrollKindOfKey(const std::string& key);

}  // namespace ql
