#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace ql {

class Model;
struct View;

/// Draws a model (see docs/models.md), posed by the bones below its object. A template makes both with the shorthand
/// `model`. Disabling the component hides the model and leaves what hangs from its bones in view.
class ModelView : public Component {
public:
    void Describe(Members& members) override;

    /// "_ColorPow", "_LightLevel", "_Frost" or "_Outline": the fields below, by their material names. Any other name
    /// throws.
    void SetFloat(std::string_view name, float value) { this->*FloatNamed(name) = value; }
    float GetFloat(std::string_view name) const { return this->*FloatNamed(name); }

    /// Null when it has none.
    const Model* Shown() const { return model_.get(); }
    /// Where each of the model's bones is drawn in this frame.
    void Pose(std::vector<Mat4>& boneToWorld) const;

    /// Takes world positions on or below `object` to where the lean of its figure shows them.
    static Mat4 LeanOf(const Object& object, const View& view);

    /// Brightness; 1 shows the colours as painted.
    float colorPow = 1;
    /// From 0 to 1: how far the model is brightened, as by a hit.
    float lightLevel = 0;
    /// From 0 to 1: how far that white is the white of ice, whose blue shades keep the shape readable.
    float frost = 0;
    /// The outline's width, as a share of the screen's height.
    float outline = 0.0017f;
    /// Multiplies the colours. Its alpha makes the model translucent.
    Color tint;
    bool castsShadow = true;
    /// From high above, a figure is all hat. So one with bones is drawn as if the camera were this many degrees lower,
    /// along with all that it holds.
    float lean = 20;

private:
    static float ModelView::*FloatNamed(std::string_view name);

    void OnEnabled() override;
    void OnDisabled() override;
    void FindBones() const;

    std::shared_ptr<const Model> model_;
    mutable std::vector<Ref<Object>> bones_;
};

}  // namespace ql
