#include "platform/render/model/Piece.h"

namespace ql {

void Piece::AddTo(Mesh& mesh, float detail) const {
    // Facets are part of the design, so they stay the same however near the camera is.
    Surface surface = BuildSurface(shape, {.sides = sides, .detail = faceted ? 1 : detail});
    if (faceted) surface.creaseDegrees = 1;
    surface.Transform(placement);
    if (wrap) {
        surface.Wrap(*wrap);
        surface.Transform(afterWrap);
    }
    mesh.Add(surface, paint, bone, outlined ? mesh.body : mesh.trim);

    if (insideColor) {
        surface.TurnInsideOut();
        surface.isLining = true;
        mesh.Add(surface, {.color = *insideColor, .topColor = *insideColor, .glow = paint.glow}, bone,
                 outlined ? mesh.body : mesh.trim);
    }
}

}  // namespace ql
