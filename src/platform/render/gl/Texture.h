#pragma once

#include "platform/render/gl/Handle.h"

namespace ql::gl {

/// A rectangle of pixels, counted from the first row of a texture or the bottom left of the window.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A smoothly filtered picture on the GPU.
class Texture {
public:
    enum class Format { Rgba, Red };

    struct Options {
        int width = 1;
        int height = 1;
        Format format = Format::Rgba;
        bool repeat = false;
        const void* pixels = nullptr;  ///< tightly packed rows; without them the content is undefined
    };

    explicit Texture(const Options& options);

    void Write(const PixelRect& area, const void* pixels);
    /// Makes the smaller copies that keep it smooth when drawn small. Call it again after writing.
    void BuildMipmaps();
    void Bind(int unit = 0) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    unsigned Name() const { return texture_.Name(); }

private:
    Handle texture_;
    int width_;
    int height_;
    Format format_;
};

}  // namespace ql::gl
