/*
 * Draws a named picture from the shared SpriteLibrary. Names are checked when they are set, both
 * from a template and from code, so Size and Draw look up the name without checking it again.
 */
#include "platform/ui/widgets/Sprite.h"

#include "platform/core/Log.h"
#include "platform/scene/Members.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/SpriteLibrary.h"

namespace ql {

QL_COMPONENT(Sprite);

void ReadValue(const Node& node, SpriteName& name) {
    name.text = node.Text();
    if (!name.text.empty() && !Sprite::Exists(name.text)) node.Fail("there is no sprite \"" + name.text + "\"");
}

void Sprite::Describe(Members& members) {
    Widget::Describe(members);
    QL_FIELDS(name_, fill_, fillMode, additive);
}

bool Sprite::Exists(const std::string& name) {
    return SpriteLibrary::Shared().Has(name);
}

void Sprite::SetName(std::string name) {
    if (name == name_.text) return;
    // Unlike a bad name in a template, one given by code is logged, and the sprite is left with an
    // empty name.
    if (!name.empty() && !Exists(name)) {
        Log::Error("{}: there is no sprite \"{}\"", Owner().Path(), name);
        name.clear();
    }
    name_.text = std::move(name);
}

Vec2 Sprite::Size() const {
    // One side other than 0 is enough for `size_` to be used whole, so a sprite with only a width
    // has a height of 0.
    return size_ != Vec2(0) || Name().empty() ? size_ : SpriteLibrary::Shared().Find(Name()).Size();
}

void Sprite::Draw(Canvas& canvas) const {
    canvas.Draw({Name(), Bounds(), color.WithAlpha(1), fillMode, fill_, additive});
}

}  // namespace ql
