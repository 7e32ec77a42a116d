#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/model/Mesh.h"
#include "platform/render/model/Shapes.h"

namespace ql {

/// One rigid shape of a model, placed in its bone's space.
struct Piece {
    Shape shape;
    Paint paint;
    std::optional<Vec3> insideColor;  ///< set for an open shell that is seen from both sides
    int bone = 0;
    int sides = 0;
    bool outlined = true;
    bool faceted = false;
    bool closeUpOnly = false;

    /// The shape is moved by `placement`; then, with `wrap`, bent round that ellipsoid and moved by `afterWrap`.
    Mat4 placement{1};
    std::optional<Vec3> wrap;
    Mat4 afterWrap{1};

    void AddTo(Mesh& mesh, float detail) const;
};

}  // namespace ql
