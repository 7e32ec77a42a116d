/*
 * Builds a heroine's figure from a template description put together in code, so that the caller
 * gets an object it can animate and destroy itself.
 */
#include "lobby/heroines/HeroineFigure.h"

#include "data/records/PlayerData.h"
#include "platform/core/Node.h"
#include "platform/render/ModelView.h"
#include "platform/scene/Templates.h"

namespace ql {

Ref<Object> BuildFigure(const PlayerData& heroine, Ref<Object> parent, float scale) {
    // The heroine's Prefap completes the model path; the rest of the description is the same for
    // every heroine.
    const Node description = Node::Map({{"use", Node::Scalar("Heroine/Figure")},
                                        {"with", Node::Map({{"model", Node::Scalar("heroines/" + heroine.Prefap)}})},
                                        {"layer", Node::Scalar("UI")}});
    // The half turn about the vertical axis makes the figure face the player.
    const Ref<Object> figure =
        Templates::Build(description, {.parent = parent, .rotation = FromEuler({0, 180, 0}), .scale = Vec3(scale)});
    // Inactive views are included, so parts switched on later have the same outline.
    for (const Ref<ModelView> view : figure->GetAllInChildren<ModelView>(Search::IncludeInactive)) {
        view->SetFloat("_Outline", 0.002f);
    }
    return figure;
}

}  // namespace ql
