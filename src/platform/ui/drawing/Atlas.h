#pragma once

#include <deque>

#include "platform/core/Math.h"
#include "platform/device/Image.h"
#include "platform/render/gl/Texture.h"

namespace ql {

/// Packs images on shelves in a few large textures, so that a screen is drawn in a few batches.
class Atlas {
public:
    /// Where a image went.
    struct Region {
        const gl::Texture* texture = nullptr;
        Vec2 topLeft{0, 0};
        Vec2 bottomRight{0, 0};
    };

    Region Add(const Image& image);
    int PageCount() const { return pages_.size(); }
    void Clear();

private:
    struct Shelf {
        gl::Texture* page;
        gl::PixelRect free;
    };

    Shelf& ShelfFor(int width, int height);

    std::deque<gl::Texture> pages_;
    std::vector<Shelf> shelves_;
    int usedHeight_ = 0;  ///< of the last page
};

}  // namespace ql
