#pragma once

#include <string>

#include "platform/ui/drawing/Paint.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

class Node;

/// A sprite's name as a field: a template that gives an unknown one is in error.
struct SpriteName {
    std::string text;
};

void ReadValue(const Node& node, SpriteName& name);

/// Shows a picture of assets/sprites, tinted by its colour. Without a size it has the picture's own.
class Sprite : public Widget {
public:
    void Describe(Members& members) override;

    static bool Exists(const std::string& name);

    /// An empty name shows nothing.
    const std::string& Name() const { return name_.text; }
    void SetName(std::string name);
    void SetFill(float fill) { fill_ = fill > 0 ? Clamp01(fill) : 0; }

    Vec2 Size() const override;
    void Draw(Canvas& canvas) const override;

    FillMode fillMode = FillMode::Right;
    /// Adds light instead of covering.
    bool additive = false;

private:
    SpriteName name_;
    float fill_ = 1;
};

}  // namespace ql
