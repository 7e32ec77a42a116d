/*
 * Pictures are handled as text, by searching and splicing, until SDL_image rasterises them. The
 * constructor turns the root element into a group and its gradient shorthands into numbered
 * definitions, and Draw wraps that body in a new root of the wanted pixel size. Embed works on
 * sources before that, so the gradients of nested pictures are numbered together with the outer
 * ones and cannot clash.
 */
#include "platform/ui/drawing/Svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace ql {
namespace {

struct GradientKind {
    std::string_view opening;
    std::string_view element;
    std::string_view placement;
};

constexpr std::array<GradientKind, 3> kGradientKinds{{
    {"down(", "linearGradient", R"(x1="0%" y1="0%" x2="0%" y2="100%")"},
    {"across(", "linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="0%")"},
    {"glow(", "radialGradient", R"(cx="50%" cy="50%" r="50%")"},
}};

/// The value of the first attribute of that name, or nothing.
std::string Attribute(std::string_view source, std::string_view name) {
    const std::size_t found = source.find(fmt::format("{}=\"", name));
    if (found == source.npos) return {};
    const std::string_view rest = source.substr(found + name.size() + 2);
    return std::string(rest.substr(0, rest.find('"')));
}

// Numbers must be parted by spaces. Those that are missing stay 0, so an absent attribute gives
// four zeros.
Vec4 FourNumbers(const std::string& text) {
    Vec4 numbers(0);
    std::istringstream(text) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    return numbers;
}

// Only the tag's name is swapped, so attributes on the root, such as a fill, stay on the group and
// pass down to its shapes.
std::string AsGroup(std::string_view source) {
    const std::size_t start = source.find("<svg");
    const std::size_t end = source.rfind("</svg>");
    if (start == source.npos || end == source.npos) throw std::runtime_error("it is no SVG picture");
    return fmt::format("<g{}</g>", source.substr(start + 4, end - start - 4));
}

/// `list` is like "#RRGGBB,#RRGGBBAA 40%,#RRGGBB"; stops without a place are spread evenly.
std::string GradientStops(const std::string& list) {
    // Three colours have two gaps and land at 0, 0.5 and 1. The minimum of 1 keeps a single colour
    // from dividing by zero.
    const auto gaps = std::max<float>(std::ranges::count(list, ','), 1);
    std::string stops;
    std::istringstream items(list);
    float number = 0;
    for (std::string item; std::getline(items, item, ','); ++number) {
        std::string color;
        std::string offset = fmt::format("{}", number / gaps);
        // When the item has no place, the second read fails and leaves the even offset as it was.
        std::istringstream(item) >> color >> offset;
        // Digits after "#RRGGBB" are the alpha: "80" is 128 / 255, about 0.5.
        const float opacity = color.size() > 7 ? std::stoi(color.substr(7), nullptr, 16) / 255.0f : 1;
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, color.substr(0, 7),
                             opacity);
    }
    return stops;
}

std::string WithNamedGradients(std::string body) {
    std::string definitions;
    int count = 0;
    for (const GradientKind& kind : kGradientKinds) {
        // The count runs on across all kinds, so each id is used once.
        for (std::size_t start = 0; (start = body.find(kind.opening, start)) != body.npos; ++count) {
            const std::size_t first = start + kind.opening.size();
            const std::size_t end = body.find(')', first);
            definitions += fmt::format(R"(<{0} id="g{1}" {2}>{3}</{0}>)", kind.element, count, kind.placement,
                                       GradientStops(body.substr(first, end - first)));
            // The closing bracket is left in the text and ends the new reference:
            // "down(#112233,#445566)" becomes "url(#g0)".
            body.replace(start, end - start, fmt::format("url(#g{}", count));
        }
    }
    return fmt::format("<defs>{}</defs>{}", definitions, body);
}

// Expects four bytes a pixel with alpha last. Rows are found by pitch, as they may be padded. A
// channel of 200 at alpha 128 becomes 100.
Image Premultiplied(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x, from += 4) {
            std::uint8_t* to = image.Pixel(x, y);
            for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] * from[3] / 255;
            to[3] = from[3];
        }
    }
    return image;
}

}  // namespace

Svg::Svg(const std::string& source) : body_(WithNamedGradients(AsGroup(source))) {
    // Cut at the end of the root tag, so that attributes of inner elements are not taken for its
    // own. AsGroup has already thrown if there is no "<svg".
    const std::string_view rootTag = std::string_view(source).substr(0, source.find('>', source.find("<svg")));
    const Vec4 viewBox = FourNumbers(Attribute(rootTag, "viewBox"));
    // Draw divides by this size.
    if (viewBox.z <= 0 || viewBox.w <= 0) throw std::runtime_error("it has no viewBox");
    size_ = {viewBox.z, viewBox.w};
    borders_ = FourNumbers(Attribute(rootTag, "data-slice"));
    softPixels_ = FourNumbers(Attribute(rootTag, "data-soft")).x;
}

std::string Svg::Embed(std::string_view source, const std::function<std::string(const std::string&)>& sourceOf) {
    std::string whole;
    for (std::size_t start = 0; (start = source.find("<use ")) != source.npos;) {
        const std::size_t end = source.find("/>", start);
        if (end == source.npos) throw std::runtime_error("a <use> is not closed");
        // Starts at the space after "<use", so the attributes can follow the group's own directly.
        // They stay on the group, where a transform or fill applies to the whole nested picture.
        const std::string_view attributes = source.substr(start + 4, end - start - 4);
        whole += fmt::format(R"({}<g stroke="none"{}>{}</g>)", source.substr(0, start), attributes,
                             AsGroup(sourceOf(Attribute(attributes, "href"))));
        // What was put in is not searched again; `sourceOf` has to expand its own uses.
        source.remove_prefix(end + 2);
    }
    return whole.append(source);
}

Image Svg::Draw(float pixelsPerUnit) const {
    // The scale below is taken from the rounded size, so the picture fills its image exactly: 10
    // by 3 units at 1.33 gives 13 by 4 pixels, scaled by 1.3 across and 1.333 down.
    const Vec2 pixels = glm::max(glm::round(size_ * pixelsPerUnit), Vec2(1));
    const std::string document = fmt::format(
        R"-(<svg width="{}" height="{}"><g transform="scale({} {})" stroke-linejoin="round" stroke-linecap="round">)-"
        "{}</g></svg>",
        pixels.x, pixels.y, pixels.x / size_.x, pixels.y / size_.y, body_);
    // The stream reads the document's memory in place, so `document` must outlive it. The loader
    // does not close it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                           SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("A sprite could not be drawn: {}", IMG_GetError()));
    return Premultiplied(*surface);
}

}  // namespace ql
