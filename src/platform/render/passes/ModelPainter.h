#pragma once

#include "platform/render/passes/MeshCache.h"
#include "platform/render/passes/MeshProgram.h"
#include "platform/render/passes/Subjects.h"

namespace ql {

/// Draws models in toon light, with their outlines.
class ModelPainter {
public:
    explicit ModelPainter(MeshCache& meshes);

    void Draw(const View& view, const Lighting& lighting, const PosedModel& model, float alpha = 1);

private:
    void DrawSolid(const View& view, const Lighting& lighting, const PosedModel& model);

    MeshCache& meshes_;
    MeshProgram toon_;
    MeshProgram outline_;
};

}  // namespace ql
