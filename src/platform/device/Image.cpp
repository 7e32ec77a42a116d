/*
 * Works on pictures held in memory, and writes them out as PNG. `Cropped` is a `Paste` with a
 * negative offset, and `Paste` and `Blend` both clip to this picture, so they take positions
 * partly or wholly outside it. Nothing here needs a GL context.
 */
#include "platform/device/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace ql {

Image Image::Cropped(int x, int y, int cropWidth, int cropHeight) const {
    Image part(cropWidth, cropHeight);
    // The negative offset brings the source's (x, y) to (0, 0) of the new picture.
    part.Paste(*this, -x, -y);
    return part;
}

Image Image::Shrunk(int factor) const {
    // Whole division drops what is left over: 5 pixels shrunk by 2 give 2, and the last column
    // counts for nothing.
    Image small(width / factor, height / factor);
    for (size_t i = 0; i < small.bytes.size(); ++i) {
        // `i` counts bytes, so `i / 4` is the pixel and `i % 4` the channel.
        const int x = i / 4 % small.width * factor;
        const int y = i / 4 / small.width * factor;
        int sum = 0;
        for (int k = 0; k < factor * factor; ++k) sum += Pixel(x + k % factor, y + k / factor)[i % 4];
        small.bytes[i] = sum / (factor * factor);
    }
    return small;
}

void Image::Paste(const Image& other, int x, int y) {
    const int left = std::max(x, 0);
    // A picture that lies wholly to one side gives `left >= right`, and then no row is copied.
    const int right = std::min(x + other.width, width);
    for (int row = std::max(y, 0); left < right && row < std::min(y + other.height, height); ++row) {
        std::copy_n(other.Pixel(left - x, row - y), 4 * (right - left), Pixel(left, row));
    }
}

void Image::Blend(const Image& other, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            const uint8_t* over = other.Pixel(column - x, row - y);
            uint8_t* under = Pixel(column, row);
            // Over 200, a value of 100 with alpha 128 gives 100 + 200 * 127 / 255 = 199. The sum
            // stays within a byte only because a premultiplied colour is never above its alpha.
            for (int i = 0; i < 4; ++i) under[i] = over[i] + under[i] * (255 - over[3]) / 255;
        }
    }
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The surface borrows `bytes` and doesn't copy them, so freeing it leaves the picture whole.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, 32,
                                                              4 * width, SDL_PIXELFORMAT_XBGR8888);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

}  // namespace ql
