#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ql {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    Image() = default;
    Image(int imageWidth, int imageHeight) : width(imageWidth), height(imageHeight), bytes(4 * width * height) {}

    uint8_t* Pixel(int x, int y) { return &bytes[4 * (y * width + x)]; }
    const uint8_t* Pixel(int x, int y) const { return &bytes[4 * (y * width + x)]; }
    /// The part with that top left corner and size, which must lie inside.
    Image Cropped(int x, int y, int cropWidth, int cropHeight) const;
    /// Smaller by a whole factor, each pixel the mean of those that it replaces.
    Image Shrunk(int factor) const;
    void Paste(const Image& other, int x, int y);
    /// Lays a picture with premultiplied alpha over this one.
    void Blend(const Image& other, int x, int y);
    /// Throws when the file can't be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace ql
