#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/device/Image.h"

namespace ql {

/// A vector picture, whose own units are UI units.
class Svg {
public:
    /// The source may fill and stroke with down(#a,#b), across(...) and glow(...) in place of named gradients.
    explicit Svg(const std::string& source);

    /// Replaces each <use href="name" .../> with a group holding the picture that `sourceOf` gives for the name.
    static std::string Embed(std::string_view source, const std::function<std::string(const std::string&)>& sourceOf);

    Vec2 Size() const { return size_; }
    /// The left, top, right and bottom margins that keep their size when the rest is stretched.
    const Vec4& Borders() const { return borders_; }
    bool IsSliced() const { return borders_ != Vec4(0); }

    /// A soft picture is drawn this many pixels across, whatever its size on the screen; 0 for any other.
    float SoftPixels() const { return softPixels_; }

    /// With premultiplied alpha.
    Image Draw(float pixelsPerUnit) const;

private:
    std::string body_;
    Vec2 size_{0, 0};
    Vec4 borders_{0, 0, 0, 0};
    float softPixels_ = 0;
};

}  // namespace ql
