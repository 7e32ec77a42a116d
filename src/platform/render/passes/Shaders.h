/*
 * Holds the GLSL text that the passes compile. Mesh vertex shaders get kMeshInputs in front and
 * call its ToWorld, so one source can serve bones and plain matrices. The caster and blur shaders
 * make the shadow picture that the scenery fragment shader reads. Uniform names have to match the
 * strings that the painters give to Set.
 */
#pragma once

#include <string_view>

/// The world's shaders. A `MeshProgram` puts them together, with its variant defined: POSED for a model whose vertices
/// follow bones; for scenery, STILL without shadows, SHADOWED with them, and SHIMMER for water and lava.
namespace ql::shaders {

// Locations follow the attribute order in MeshCache's Upload. In `finish`, x, y and z are divided
// by 255 where they are used, and w is a whole bone index that has to stay below MAX_BONES.
inline constexpr std::string_view kMeshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 swell;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;
uniform mat4 worldToClip;
#ifdef POSED
uniform mat4 bones[MAX_BONES];
mat4 ToWorld() { return bones[int(finish.w)]; }
#else
uniform mat4 toWorld;
mat4 ToWorld() { return toWorld; }
#endif
)";

/// The two tones of toon light, for a surface whose normal has that `slope` towards the sun.
inline constexpr std::string_view kToonLight = R"(
uniform vec3 toLight;
uniform vec3 keyLight;
uniform vec3 shadeLight;
float Sunlit(float slope) { return (slope - 0.16) * 12.0; }
vec3 Shade(float slope, float glow) { return mix(shadeLight * (0.92 + 0.1 * slope), vec3(1.0), glow); }
vec3 Key(float slope, float glow) { return keyLight * (0.92 + 0.1 * slope) * (1.0 - glow); }
)";

// Mirroring flips the cofactors as well, which the sign undoes: a scale of (-1, 1, 1) has
// cofactors (1, -1, -1), and the sign makes them (-1, 1, 1).
inline constexpr std::string_view kModelVertex = R"(
uniform vec3 tint;
out vec3 albedo;
out vec3 facing;
flat out vec2 glowShine;

void main() {
    mat4 toWorld = ToWorld();
    gl_Position = worldToClip * (toWorld * vec4(position, 1.0));
    albedo = color.rgb * tint;
    // The cofactors keep normals true under an uneven scale.
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    facing = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * normal) * sign(dot(x, cross(y, z)));
    glowShine = finish.xy / 255.0;
}
)";

// Sunlight ramps from none at a slope of 0.16 to full near 0.243, narrow enough to read as two
// tones. `frost` acts only through `flash`: at a flash of 0 it changes nothing, and at 1 the
// shaded colour keeps a share of 0.2, or 0.3 when fully frosted.
inline constexpr std::string_view kModelFragment = R"(
uniform vec3 toEye;
uniform vec3 halfway;
uniform float flash;
uniform float frost;
in vec3 albedo;
in vec3 facing;
flat in vec2 glowShine;
out vec4 pixel;

void main() {
    vec3 normal = normalize(facing);
    float slope = dot(normal, toLight);
    vec3 shaded = albedo * (Shade(slope, glowShine.x) + Key(slope, glowShine.x) * clamp(Sunlit(slope), 0.0, 1.0));
    float rim = clamp((0.42 - dot(normal, toEye)) * 7.0, 0.0, 1.0);
    float gleam = clamp((dot(normal, halfway) - 0.945) * 60.0, 0.0, 1.0);
    shaded += (albedo * 0.6 + 0.4) * (rim * 0.13 + gleam * glowShine.y * 0.5);
    vec3 ice = mix(vec3(0.3, 0.58, 0.95), vec3(0.94, 1.0, 1.0), min(dot(shaded, vec3(0.4, 0.75, 0.15)), 1.0));
    // Brightened, not whitened, so that a boss under fire keeps its features.
    vec3 struck = min(shaded * 1.5 + 0.42, 1.0);
    pixel = vec4(mix(shaded, mix(struck, ice, frost), flash * (0.8 - 0.1 * frost)), 1.0);
}
)";

/// Scenery fills the screen, so all that can be is worked out for each vertex.
inline constexpr std::string_view kSceneryVertex = R"(
out vec4 shadeAndSunlit;
out vec4 keyAndGrounded;
out vec3 ripplePlace;

void main() {
    vec4 world = ToWorld() * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    float slope = dot(normalize(mat3(ToWorld()) * normal), toLight);
    float glow = finish.x / 255.0;
    shadeAndSunlit = vec4(color.rgb * Shade(slope, glow), Sunlit(slope));
    keyAndGrounded = vec4(color.rgb * Key(slope, glow), (0.16 - world.y) * 10.0);
    ripplePlace = vec3(world.x, world.z + world.y, finish.z / 255.0);
}
)";

// Sunlight and nearness to the ground are clamped here, since clamping them per vertex would smear
// their ramps across a large triangle. Shadows count fully up to a height of 0.06 and not at all
// from 0.16; at 0.1 they count 0.6.
inline constexpr std::string_view kSceneryFragment = R"(
uniform sampler2D shadows;
uniform vec4 pixelToShadow;
uniform float time;
in vec4 shadeAndSunlit;
in vec4 keyAndGrounded;
in vec3 ripplePlace;
out vec4 pixel;

void main() {
    float lit = clamp(shadeAndSunlit.w, 0.0, 1.0);
#ifndef STILL
    float shadow = texture(shadows, gl_FragCoord.xy * pixelToShadow.xy + pixelToShadow.zw).r;
    lit *= 1.0 - shadow * clamp(keyAndGrounded.w, 0.0, 1.0);
#endif
    vec3 shaded = shadeAndSunlit.rgb + keyAndGrounded.rgb * lit;
#ifdef SHIMMER
    vec2 place = ripplePlace.xy;
    float wave = sin(place.x * 2.9 + time * 0.9 + 1.5 * sin(place.y * 2.3 + time * 0.7)) *
                 sin(place.y * 4.1 - time * 1.1 + 1.3 * sin(place.x * 1.7 - time * 0.5));
    shaded += (shaded * 0.5 + 0.3) * ripplePlace.z * (wave * 0.1 + clamp((wave - 0.72) * 9.0, 0.0, 0.45));
#endif
    pixel = vec4(shaded, 1.0);
}
)";

// Normalizing in units of `reach` gives the same width in pixels in every direction, and the
// factor w cancels the perspective division. The 1e-12 avoids a division by zero when the swell
// points straight at the eye. As `deeper` is added to w, x and y grow by the same ratio, so the
// ink moves back without sliding on screen.
inline constexpr std::string_view kOutlineVertex = R"(
uniform vec2 reach;
uniform float flash;
uniform float frost;
out vec3 ink;

void main() {
    mat4 toClip = worldToClip * ToWorld();
    gl_Position = toClip * vec4(position, 1.0);
    vec2 outward = (toClip * vec4(swell, 0.0)).xy / reach;
    gl_Position.xy += outward * inversesqrt(dot(outward, outward) + 1e-12) * reach * gl_Position.w;
    // Set a little back, the ink stays behind a thin shell such as a cape.
    mat4 rows = transpose(toClip);
    vec2 deeper = vec2(length(rows[2].xyz), length(rows[3].xyz)) * 0.035;
    gl_Position += vec4(gl_Position.xy * deeper.y / gl_Position.w, deeper);
    ink = mix(color.rgb * 0.16 + vec3(0.07, 0.04, 0.11), vec3(0.1, 0.25, 0.6), flash * frost * 0.5);
}
)";

inline constexpr std::string_view kOutlineFragment = R"(
in vec3 ink;
out vec4 pixel;
void main() { pixel = vec4(ink, 1.0); }
)";

// Slides each point along the light down to `ground`: with a slant of (0.5, 0), a point 2 above it
// moves 1 along x. Points below stay put, and `height` keeps the value from before the fall.
inline constexpr std::string_view kCasterVertex = R"(
uniform vec2 slant;
uniform float ground;
out float height;

void main() {
    vec4 world = ToWorld() * vec4(position, 1.0);
    height = world.y;
    world.xyz += vec3(slant.x, -1.0, slant.y) * max(height - ground, 0.0);
    gl_Position = worldToClip * world;
}
)";

// What stood lower than 0.02 casts nothing, so the floor doesn't darken itself. Overlapping
// casters write the same 1 and don't add up.
inline constexpr std::string_view kCasterFragment = R"(
in float height;
out vec4 pixel;

void main() {
    if (height < 0.02) discard;
    pixel = vec4(1.0);
}
)";

// Maps 0 to 1 onto the whole screen; the corners at 0 and 2 that ShadowMap uploads land at -1 and
// 3, so one triangle covers it.
inline constexpr std::string_view kBlurVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 place;

void main() {
    place = corner;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr std::string_view kBlurFragment = R"(
uniform sampler2D picture;
uniform vec2 reach;
in vec2 place;
out vec4 pixel;

void main() {
    vec2 across = vec2(reach.x, -reach.y);
    pixel = (texture(picture, place + reach) + texture(picture, place - reach) +
             texture(picture, place + across) + texture(picture, place - across)) * 0.25;
}
)";

}  // namespace ql::shaders
