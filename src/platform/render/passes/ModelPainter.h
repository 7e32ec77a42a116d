#pragma once

#include <span>

#include "platform/render/passes/MeshCache.h"
#include "platform/render/passes/MeshProgram.h"
#include "platform/render/passes/Subjects.h"

namespace ql {

/// Draws models in toon light, with their outlines.
class ModelPainter {
public:
    explicit ModelPainter(MeshCache& meshes);

    /// The solid ones go first, and the translucent ones after them in their order. `alpha` fades them all.
    void Draw(const View& view, const Lighting& lighting, std::span<const PosedModel> models, float alpha = 1);

private:
    void DrawSolids(const View& view, const Lighting& lighting, std::span<const PosedModel* const> models);
    void DrawTranslucent(const View& view, const Lighting& lighting, const PosedModel* model, float alpha);

    MeshCache& meshes_;
    MeshProgram toon_;
    MeshProgram outline_;
};

}  // namespace ql
