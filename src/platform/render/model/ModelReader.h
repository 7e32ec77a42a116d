#pragma once

#include "platform/render/model/Model.h"

namespace ql {

/// Reads the grammar of docs/models.md. A fault is an `AssetError`.
Model ReadModel(const Node& pathOrDescription);

}  // namespace ql
