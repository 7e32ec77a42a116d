/*
 * Packs images into square textures, side by side on horizontal shelves. Add pads an image, writes
 * it at the left end of a shelf's free strip and returns the texture coordinates of the unpadded
 * part. Regions point at pages in a deque, where adding a page leaves them valid, but Clear ends
 * them all.
 */
#include "platform/ui/drawing/Atlas.h"

#include <algorithm>

namespace ql {
namespace {

constexpr int kPageSide = 2048;

/// Repeats the edge pixels once more all round, so that filtering never reaches a neighbour.
Image WithMargin(const Image& image) {
    Image padded(image.width + 2, image.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        // For an image 3 rows high, the padded rows read rows 0, 0, 1, 2 and 2.
        const int row = std::clamp(y - 1, 0, image.height - 1);
        std::copy_n(image.Pixel(0, row), 4, padded.Pixel(0, y));
        std::copy_n(image.Pixel(0, row), 4 * image.width, padded.Pixel(1, y));
        std::copy_n(image.Pixel(image.width - 1, row), 4, padded.Pixel(padded.width - 1, y));
    }
    return padded;
}

}  // namespace

Atlas::Region Atlas::Add(const Image& image) {
    if (image.bytes.empty()) return {};
    const Image padded = WithMargin(image);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    shelf.page->Write({shelf.free.x, shelf.free.y, padded.width, padded.height}, padded.bytes.data());
    // Skips the margin. A 30 pixel wide image on a strip that starts at 64 has its corner at 65,
    // and the next one starts at 96.
    const Vec2 corner(shelf.free.x + 1, shelf.free.y + 1);
    shelf.free.x += padded.width;
    shelf.free.width -= padded.width;
    constexpr float kTexel = 1.0f / kPageSide;
    return {shelf.page, corner * kTexel, (corner + Vec2(image.width, image.height)) * kTexel};
}

void Atlas::Clear() {
    shelves_.clear();
    pages_.clear();
}

// The reference holds only until another shelf is added.
Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Keeps low images off high shelves: a height of 30 accepts shelves from 30 to 44, or else
    // gets a new one of 32.
    const int tallestFit = height + height / 3 + 4;
    for (Shelf& shelf : shelves_) {
        if (shelf.free.width >= width && shelf.free.height >= height && shelf.free.height <= tallestFit) return shelf;
    }
    const int shelfHeight = (height + 3) / 4 * 4;
    // New shelves go on the last page only, though free strips on earlier pages are still used.
    if (pages_.empty() || usedHeight_ + shelfHeight > kPageSide) {
        pages_.emplace_back(gl::Texture::Options{.width = kPageSide, .height = kPageSide});
        usedHeight_ = 0;
    }
    shelves_.push_back({&pages_.back(), {0, usedHeight_, kPageSide, shelfHeight}});
    usedHeight_ += shelfHeight;
    return shelves_.back();
}

}  // namespace ql
