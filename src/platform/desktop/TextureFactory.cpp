/*
 * Paints square textures from nothing but a name and a size. The lower-cased name is searched for
 * known words to pick a style, and a hash of the name as given seeds the noise that varies the
 * pattern, so the same name and size give the same picture. The static methods at the end choose
 * the style and hand over to one painter for each, which passes a shading function to a shared
 * pixel loop. Painters work in floats across a 0..1 square and colours become bytes only when a
 * pixel is stored. Nothing is kept between calls except a constant table of wallpaper colours.
 */
#include "platform/desktop/TextureFactory.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace wendra {

namespace {

// Scrambles a number so that neighbouring inputs give unrelated outputs. The shifts feed high bits
// down into low ones and the odd multipliers spread low bits up. Each step can be undone, so two
// different inputs never share an output; zero stays zero.
std::uint32_t hash32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// FNV-1a over the bytes, then one more scramble, because callers pick out single bytes of the
// result and need them all well mixed. The cast to an unsigned byte keeps the hash the same
// whether or not plain char is signed, which matters for letters outside ASCII. Case counts here,
// though not in the choice of style.
std::uint32_t hashName(std::string_view s) {
    std::uint32_t h = 2166136261U;
    for (char c : s)
        h = (h ^ std::uint8_t(c)) * 16777619U;
    return hash32(h);
}

// Value noise on a lattice that wraps every `period` cells, so the texture tiles.
struct Noise {
    // Each lattice value depends only on this and the cell, so painters can ask for points in any
    // order and get the same picture.
    std::uint32_t seed;
    float lattice(int x, int y, int period) const {
        // The remainder of a negative number is negative in C++, hence the second step: with
        // period 4, x = -1 gives -1, then 3, the last cell. The period must be above zero.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
        // Keeps 24 bits, the most a float holds exactly, so the result runs from 0 to 1 with both
        // ends possible.
        return float(hash32(seed ^ hash32(std::uint32_t(x) * 73856093U ^ std::uint32_t(y) * 19349663U)) &
                     0xffffff) /
               float(0xffffff);
    }
    // u, v in 0..1 across the texture.
    float value(float u, float v, int period) const {
        // Finds the cell the point lies in and blends its four corners. At u = 1 and period 4 the
        // cell is 4, which the lattice wraps to 0, so the right edge meets the left.
        float x = u * float(period), y = v * float(period);
        int xi = int(std::floor(x)), yi = int(std::floor(y));
        float fx = x - float(xi), fy = y - float(yi);
        // Eases the blend so that the slope is zero at each lattice point; with plain linear
        // weights the cell edges would show as creases.
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        float a = lattice(xi, yi, period), b = lattice(xi + 1, yi, period);
        float c = lattice(xi, yi + 1, period), d = lattice(xi + 1, yi + 1, period);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }
    // Sums layers of noise, each twice as fine and half as strong as the one before. Periods stay
    // whole when doubled, so each layer still wraps. Dividing by the summed weights (0.9375 for
    // four octaves) brings the result back to 0..1. At least one octave is needed, or this divides
    // zero by zero.
    float fbm(float u, float v, int basePeriod, int octaves) const {
        float sum = 0, amp = 0.5f, norm = 0;
        int period = basePeriod;
        for (int i = 0; i < octaves; ++i) {
            sum += value(u, v, period) * amp;
            norm += amp;
            amp *= 0.5f;
            period *= 2;
        }
        return sum / norm;
    }
};

// Parts are nominally 0..1 but may go over while a painter brightens them; they are clamped only
// on conversion to bytes.
struct Rgb {
    float r, g, b;
};
// The weight is not clamped: outside 0..1 it would overshoot either colour, so callers keep it
// within.
Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
// Adding a half rounds to the nearest step instead of down: 0.5 becomes 128, and 1 becomes 255.5,
// cut to 255.
std::uint8_t byte(float v) {
    return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
// Floor, not truncation, so the result stays a position within a cell for negative input too:
// -0.25 gives 0.75.
float fract(float v) {
    return v - std::floor(v);
}
// 0 up to a, 1 from b on, and an eased rise between. The two must differ, since their difference
// is the divisor.
float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The cast matters: tolower is undefined for negative values, which bytes of non-ASCII letters can
// be where char is signed.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Calls shade once for each pixel, at its centre: a width of 4 gives u = 0.125, 0.375, 0.625,
// 0.875. As u and v stay strictly inside 0..1, int(v * rows) in the painters lands in 0..rows-1
// without a check. Row 0 holds the lowest v, which the painters treat as the bottom of the
// picture.
template <class F> void fill(PixelImage& img, F&& shade) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float u = (float(x) + 0.5f) / float(img.width), v = (float(y) + 0.5f) / float(img.height);
            auto [c, a] = shade(u, v);
            img.set(x, y, byte(c.r), byte(c.g), byte(c.b), byte(a));
        }
}

// What a painter returns for one point. Alpha defaults to opaque, so the materials that leave it
// out are solid.
struct Shaded {
    Rgb c;
    float a = 1;
};

// Boards run along u, stacked in v. Each draws its own constants from the lattice by plank number,
// with a different second coordinate (7, 3, 11) for grain shift, shade and end joint so that the
// three are unrelated.
PixelImage wood(const Noise& n, int size) {
    PixelImage img(size, size);
    const int planks = 4;
    fill(img, [&](float u, float v) {
        int plank = int(v * planks);
        float inPlank = fract(v * planks);
        // Each plank is its own board: shifted grain, its own shade, staggered end joints.
        float shift = n.lattice(plank, 7, 64) * 10;
        float grain = n.fbm(u * 0.25f + shift, inPlank * 0.05f + float(plank) * 0.3f, 8, 4);
        // The sawtooth is reshaped into a soft band: it rises over 0..0.15, holds to 0.55 and
        // fades out by 0.95. Without the fade the jump from 1 back to 0 would draw a hard line at
        // every ring.
        float rings = fract((u * 3 + grain * 4 + shift) * 2.5f);
        rings = smoothstep(0.0f, 0.15f, rings) * (1 - smoothstep(0.55f, 0.95f, rings));
        Rgb dark{0.20f, 0.11f, 0.06f}, light{0.42f, 0.26f, 0.14f};
        // The weight runs from 0.35 to 1, as 0.35 + 0.4 + 0.25 = 1, so it cannot pass the light
        // colour.
        Rgb c = mix(dark, light, 0.35f + 0.4f * rings + 0.25f * grain);
        c = scale(c, 0.8f + 0.35f * n.lattice(plank, 3, 64));
        float seam = std::min(inPlank, 1 - inPlank);
        if (seam < 0.025f) c = scale(c, 0.45f);
        float joint = fract(u + n.lattice(plank, 11, 64));
        // Testing both ends of the fraction centres the joint on the wrap point, 0.012 of the
        // texture wide, and lets it cross the texture's edge.
        if (joint < 0.006f || joint > 0.994f) c = scale(c, 0.5f);
        return Shaded{c};
    });
    return img;
}

// Six stripes and a six by six grid of flowers share one spacing: the cosine peaks at u = 0, 1/6
// and so on, and the flowers sit halfway, where the stripe is darkest.
PixelImage wallpaper(const Noise& n, int size, Rgb base) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float stripe = 0.5f + 0.5f * std::cos(u * 2 * 3.14159265f * 6);
        // A small repeating flourish between the stripes.
        float cu = fract(u * 6) - 0.5f, cv = fract(v * 6) - 0.5f;
        // Halving the weight of cv stretches the circle into an oval about 1.4 times as tall as it
        // is wide.
        float flower = 1 - smoothstep(0.08f, 0.16f, std::sqrt(cu * cu + cv * cv * 0.5f));
        float stain = n.fbm(u, v, 3, 4);
        Rgb c = scale(base, 0.85f + 0.12f * stripe);
        c = mix(c, scale(base, 0.55f), flower * 0.6f);
        // Age: damp patches and a darker skirting of grime.
        c = scale(c, 0.75f + 0.35f * stain);
        c = mix(c, Rgb{0.18f, 0.15f, 0.10f}, smoothstep(0.62f, 0.85f, stain) * 0.4f);
        return Shaded{c};
    });
    return img;
}

// Layers broad blotches, single-cell specks and cracks. Specks take the two tails of fine noise:
// dark pits above 0.93, pale grains below 0.05.
PixelImage concrete(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float big = n.fbm(u, v, 4, 5);
        float speck = n.value(u, v, 128);
        Rgb c = scale(Rgb{0.46f, 0.46f, 0.45f}, 0.7f + 0.45f * big);
        if (speck > 0.93f) c = scale(c, 0.7f);
        if (speck < 0.05f) c = scale(c, 1.15f);
        // Hairline cracks where the noise crosses a level, only in a few places.
        float crack = std::fabs(n.fbm(u + 0.37f, v, 6, 4) - 0.5f);
        // Being within 0.004 of the level leaves only a thin contour line; the coarse noise, three
        // cells across, then hides it wherever it is 0.6 or less.
        if (crack < 0.004f && n.value(u, v, 3) > 0.6f) c = scale(c, 0.7f);
        return Shaded{c};
    });
    return img;
}

PixelImage grass(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float patch = n.fbm(u, v, 4, 4);
        // A quarter of v at period 96 gives 96 cells across but 24 up, so the cells are tall and
        // read as blades. Even-sided noise is averaged in to break them up.
        float blades = n.value(u * 1.0f, v * 0.25f, 96) * 0.5f + n.value(u, v, 64) * 0.5f;
        Rgb c = mix(Rgb{0.07f, 0.14f, 0.05f}, Rgb{0.20f, 0.32f, 0.10f}, blades);
        c = mix(c, Rgb{0.22f, 0.20f, 0.10f}, smoothstep(0.6f, 0.8f, patch) * 0.6f);
        return Shaded{c};
    });
    return img;
}

PixelImage brick(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        const int rows = 8, cols = 4;
        int row = int(v * rows);
        // Odd rows move half a brick: at u = 0 an even row starts at a joint and an odd one in
        // mid-brick.
        float bu = u * cols + (row % 2 ? 0.5f : 0.0f);
        int col = int(std::floor(bu));
        float fu = fract(bu), fv = fract(v * rows);
        // Mortar is drawn on two sides of each brick and the neighbours supply the other two. The
        // thresholds differ because bricks are twice as wide as tall: 0.04 / 4 and 0.08 / 8 both
        // make joints 0.01 of the texture thick.
        bool mortar = fu < 0.04f || fv < 0.08f;
        // One value for the whole brick, picked by column and row, so bricks differ in tone but
        // each is even.
        float tone = n.lattice(col, row, 64);
        Rgb c =
            mortar ? Rgb{0.35f, 0.33f, 0.30f} : mix(Rgb{0.32f, 0.11f, 0.07f}, Rgb{0.48f, 0.20f, 0.12f}, tone);
        c = scale(c, 0.8f + 0.3f * n.fbm(u, v, 16, 3));
        return Shaded{c};
    });
    return img;
}

PixelImage tiles(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        const int count = 6;
        float fu = fract(u * count), fv = fract(v * count);
        bool grout = fu < 0.05f || fv < 0.05f;
        // Each tile takes one shade from its grid position; the dirt that follows is laid over
        // tiles and grout alike.
        Rgb c = grout ? Rgb{0.25f, 0.24f, 0.22f}
                      : scale(Rgb{0.62f, 0.64f, 0.60f},
                              0.85f + 0.15f * n.lattice(int(u * count), int(v * count), 64));
        c = mix(c, Rgb{0.3f, 0.27f, 0.2f}, smoothstep(0.55f, 0.8f, n.fbm(u, v, 4, 4)) * 0.5f);
        return Shaded{c};
    });
    return img;
}

PixelImage metal(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        // Shrinking u to a twentieth leaves about 6 cells along it against 128 along v, which
        // stretches the noise into long streaks.
        float brushed = n.value(u * 0.05f, v, 128);
        float rust = smoothstep(0.55f, 0.75f, n.fbm(u, v, 4, 5));
        Rgb c = scale(Rgb{0.42f, 0.43f, 0.45f}, 0.8f + 0.3f * brushed);
        c = mix(c, Rgb{0.35f, 0.17f, 0.07f}, rust * 0.7f);
        return Shaded{c};
    });
    return img;
}

PixelImage gravel(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float stones = n.value(u, v, 48);
        float fine = n.value(u, v, 128);
        Rgb c = mix(Rgb{0.22f, 0.20f, 0.17f}, Rgb{0.50f, 0.47f, 0.42f}, stones * 0.7f + fine * 0.3f);
        // The low points of the stone noise are taken as the gaps between stones and darkened.
        if (stones < 0.2f) c = scale(c, 0.6f);
        return Shaded{c};
    });
    return img;
}

// Two sine waves of 64 threads each way make the weave; the low-frequency noise over them keeps
// large areas from looking flat.
PixelImage fabric(const Noise& n, int size, Rgb base) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float warp = 0.5f + 0.5f * std::sin(u * 2 * 3.14159265f * 64);
        float weft = 0.5f + 0.5f * std::sin(v * 2 * 3.14159265f * 64);
        Rgb c = scale(base, 0.75f + 0.15f * warp + 0.15f * weft);
        c = scale(c, 0.8f + 0.3f * n.fbm(u, v, 4, 3));
        return Shaded{c};
    });
    return img;
}

PixelImage water(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float w = n.fbm(u, v, 4, 5);
        Rgb c = mix(Rgb{0.02f, 0.06f, 0.07f}, Rgb{0.10f, 0.20f, 0.22f}, w);
        // The one material here that is not opaque; 0.85 is stored as 217.
        return Shaded{c, 0.85f};
    });
    return img;
}

PixelImage roof(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        const int rows = 8;
        int row = int(v * rows);
        float fv = fract(v * rows);
        float bu = u * 8 + (row % 2 ? 0.5f : 0.0f);
        float fu = fract(bu);
        // Each course brightens from its lower edge to its upper one, and the jump back to dark at
        // the next course reads as an overlap. Odd courses shift half a shingle, as in the
        // brickwork.
        Rgb c = scale(Rgb{0.18f, 0.16f, 0.15f}, 0.7f + 0.3f * fv + 0.2f * n.lattice(int(bu), row, 64));
        if (fu < 0.05f) c = scale(c, 0.5f);
        return Shaded{c};
    });
    return img;
}

PixelImage dirt(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float d = n.fbm(u, v, 6, 5);
        return Shaded{mix(Rgb{0.12f, 0.08f, 0.05f}, Rgb{0.30f, 0.22f, 0.14f}, d)};
    });
    return img;
}

// Also the fallback of make, so it is seen for names that match no word at all.
PixelImage mottled(const Noise& n, int size, Rgb base) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float m = n.fbm(u, v, 4, 5);
        return Shaded{scale(base, 0.7f + 0.5f * m)};
    });
    return img;
}

// Interface shapes are white with an alpha shape and a soft edge, drawn at their own size.
PixelImage shape(TextureStyle style, int size, const Noise& n) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float x = u * 2 - 1, y = v * 2 - 1;
        float r = std::sqrt(x * x + y * y);
        // One pixel in these -1..1 units, so a fade of edge * 2 is two pixels wide at any size:
        // 0.0625 for a 64 pixel picture.
        float edge = 2.0f / float(size);
        float a = 1;
        float shade = 1;
        switch (style) {
        case TextureStyle::Circle:
            a = 1 - smoothstep(1 - edge * 2, 1, r);
            shade = 0.85f + 0.15f * v;
            break;
        case TextureStyle::Ring:
            a = (1 - smoothstep(1 - edge * 2, 1, r)) * smoothstep(0.78f - edge * 2, 0.78f, r);
            break;
        case TextureStyle::RoundedPanel: {
            float k = 0.25f;
            // Distance to an inner box of half-width 0.75. It is zero inside the box, grows
            // straight out along the sides and in circles round the corners, which gives them a
            // radius of 0.25.
            float dx = std::max(std::fabs(x) - (1 - k), 0.0f), dy = std::max(std::fabs(y) - (1 - k), 0.0f);
            float d = std::sqrt(dx * dx + dy * dy);
            a = 1 - smoothstep(k - edge * 2, k, d);
            // Lit from above, as a raised key would be.
            shade = 0.78f + 0.22f * v;
            break;
        }
        case TextureStyle::Arrow: {
            // Points up: a triangle head over a stem.
            bool head = y > -0.1f && y < 0.9f && std::fabs(x) < (0.9f - y) * 0.9f;
            bool stem = y <= -0.1f && y > -0.9f && std::fabs(x) < 0.22f;
            a = head || stem ? 1.0f : 0.0f;
            break;
        }
        case TextureStyle::ArrowDown: {
            // The up arrow mirrored in y: any change to one needs the same change in the other.
            bool head = y < 0.1f && y > -0.9f && std::fabs(x) < (y + 0.9f) * 0.9f;
            bool stem = y >= 0.1f && y < 0.9f && std::fabs(x) < 0.22f;
            a = head || stem ? 1.0f : 0.0f;
            break;
        }
        case TextureStyle::Hand: {
            // Within r of the segment from (x0, y0) to (x1, y1): a finger, the thumb.
            auto capsule = [&](float x0, float y0, float x1, float y1, float rr) {
                float dx = x1 - x0, dy = y1 - y0;
                // Projects the pixel onto the segment; clamping t to the ends is what makes them
                // round. The two ends must differ, or this divides by zero.
                float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
                float ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
                return std::sqrt(ex * ex + ey * ey) < rr;
            };
            bool palm = x > -0.46f && x < 0.42f && y > -0.62f && y < 0.12f;
            bool heel = capsule(-0.3f, -0.62f, 0.26f, -0.62f, 0.16f);
            bool fingers = capsule(-0.35f, 0.05f, -0.35f, 0.55f, 0.105f) ||
                           capsule(-0.12f, 0.05f, -0.12f, 0.78f, 0.105f) ||
                           capsule(0.11f, 0.05f, 0.11f, 0.74f, 0.105f) ||
                           capsule(0.32f, 0.05f, 0.32f, 0.52f, 0.1f);
            bool thumb = capsule(0.36f, -0.32f, 0.74f, 0.12f, 0.12f);
            a = palm || heel || fingers || thumb ? 1.0f : 0.0f;
            break;
        }
        case TextureStyle::Door: {
            // The frame, and the leaf swung toward the viewer on its left hinge: its free edge is
            // nearer, so it stands taller than the frame; the knob is a hole in it.
            bool frame = std::fabs(x) < 0.6f && y > -0.86f && y < 0.86f &&
                         !(std::fabs(x) < 0.48f && y > -0.86f && y < 0.74f);
            // The leaf spans x = -0.48 to 0.14, narrower than the opening, so a gap shows to its
            // right. The same t drives its height and its brightness: the top goes from 0.74 to
            // 0.90 and the shade from 0.8 to 1.
            float t = (x + 0.48f) / 0.62f; // 0 at the hinge, 1 at the free edge
            float reach = 0.74f + 0.16f * t, drop = 0.86f + 0.1f * t;
            bool leaf = t >= 0 && t <= 1 && y < reach && y > -drop;
            float kx = x - 0.04f, ky = y + 0.02f;
            bool knob = kx * kx + ky * ky < 0.075f * 0.075f;
            a = frame || (leaf && !knob) ? 1.0f : 0.0f;
            shade = leaf ? 0.8f + 0.2f * t : 1.0f;
            break;
        }
        case TextureStyle::Frame: {
            // The larger of the two distances is constant along a square, so a band of it makes a
            // square frame.
            float m = std::max(std::fabs(x), std::fabs(y));
            a = (1 - smoothstep(0.96f - edge * 2, 0.96f, m)) * smoothstep(0.80f - edge * 2, 0.80f, m);
            break;
        }
        case TextureStyle::Cog: {
            float angle = std::atan2(y, x);
            // Cosine of eight times the angle is positive in eight sectors, giving eight teeth of
            // radius 0.92 with gaps cut back to 0.752. Eight is whole, so the pattern closes where
            // atan2 jumps from pi to -pi.
            float teeth = 0.78f + 0.14f * (std::cos(angle * 8) > 0 ? 1.0f : -0.2f);
            a = (1 - smoothstep(teeth - edge * 2, teeth, r)) * smoothstep(0.32f - edge * 2, 0.32f, r);
            break;
        }
        case TextureStyle::Bars: {
            bool bar = std::fabs(y) < 0.7f && (std::fabs(x - 0.3f) < 0.15f || std::fabs(x + 0.3f) < 0.15f);
            a = bar ? 1.0f : 0.0f;
            break;
        }
        case TextureStyle::Blood: {
            // Noise less distance gives a ragged blot that thins outward: full alpha needs noise
            // of 0.26 at the centre but 0.71 at r = 1.
            float splat = n.fbm(u, v, 4, 4) - r * 0.45f;
            a = smoothstep(0.2f, 0.26f, splat);
            shade = 0.7f + 0.3f * n.value(u, v, 32);
            break;
        }
        default:
            break;
        }
        return Shaded{Rgb{shade, shade, shade}, a};
    });
    return img;
}

PixelImage paper(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float fibre = n.value(u * 0.3f, v, 96) * 0.5f + n.value(u, v, 128) * 0.5f;
        float stain = n.fbm(u + 0.21f, v, 3, 5);
        Rgb c = scale(Rgb{0.80f, 0.74f, 0.62f}, 0.9f + 0.1f * fibre);
        // Tea-coloured blotches and their darker rims, as old paper keeps.
        c = mix(c, Rgb{0.55f, 0.42f, 0.28f}, smoothstep(0.58f, 0.72f, stain) * 0.55f);
        // The product of a rise and a fall is a narrow peak at 0.72, so only the contour round a
        // blotch is darkened, by a quarter at most.
        c = scale(c, 1 - smoothstep(0.70f, 0.72f, stain) * (1 - smoothstep(0.72f, 0.75f, stain)) * 0.25f);
        return Shaded{c};
    });
    return img;
}

PixelImage darkSurface(const Noise& n, int size) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float m = n.fbm(u, v, 4, 5);
        return Shaded{scale(Rgb{0.07f, 0.06f, 0.065f}, 0.7f + 0.6f * m)};
    });
    return img;
}

// The house under the moon: a picture for a menu behind its buttons, dark enough for light text.
PixelImage nightHouse(const Noise& n, int size) {
    // Painted back to front: sky, moon, glow, silhouette, windows. Each layer replaces or tints
    // what is under it, so the order decides what hides what.
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        Rgb sky = mix(Rgb{0.10f, 0.06f, 0.09f}, Rgb{0.02f, 0.025f, 0.05f}, v);
        sky = scale(sky, 0.85f + 0.3f * n.fbm(u, v * 0.5f, 3, 4)); // cloud
        float mx = u - 0.76f, my = v - 0.78f;
        float moon = std::sqrt(mx * mx + my * my);
        sky = mix(sky, Rgb{0.85f, 0.82f, 0.72f}, 1 - smoothstep(0.055f, 0.062f, moon));
        // The glow covers the disc as well and tones it down: at the centre red goes from 0.85 to
        // 0.64.
        sky = mix(sky, Rgb{0.25f, 0.24f, 0.26f}, (1 - smoothstep(0.06f, 0.22f, moon)) * 0.35f);
        // The ground, a hill line, and the house black against the sky.
        float hill = 0.22f + 0.03f * std::sin(u * 7.0f) + 0.02f * n.value(u, 0.5f, 8);
        bool ground = v < hill;
        bool walls = u > 0.30f && u < 0.66f && v < 0.50f;
        // Half-width shrinks with height: 0.198 at the eaves, a little wider than the walls, down
        // to nothing at v = 0.68.
        bool roof = v >= 0.50f && v < 0.68f && std::fabs(u - 0.48f) < (0.68f - v) * 1.1f;
        bool tower = u > 0.58f && u < 0.64f && v < 0.74f;
        Rgb c = sky;
        if (ground || walls || roof || tower) c = Rgb{0.015f, 0.012f, 0.015f};
        // A few windows lit; one high in the tower.
        auto window = [&](float x, float y) { return std::fabs(u - x) < 0.022f && std::fabs(v - y) < 0.03f; };
        // Comes after the silhouette, or the black would cover the windows.
        if (window(0.38f, 0.38f) || window(0.55f, 0.30f) || window(0.61f, 0.66f))
            c = Rgb{0.85f, 0.55f, 0.20f};
        return Shaded{c};
    });
    return img;
}

// A lantern with a warm glow: the studio's mark. Smeared, it is drawn streaked sideways.
PixelImage emblem(int size, bool smeared) {
    PixelImage img(size, size);
    fill(img, [&](float u, float v) {
        float a = 0;
        Rgb c{1, 1, 1};
        // Smearing averages the coverage of nine copies spread from -0.08 to 0.08 of the width.
        // Only alpha is averaged; the colour is that of the last copy to hit the flame or body.
        const int taps = smeared ? 9 : 1;
        for (int t = 0; t < taps; ++t) {
            float x = (u + (smeared ? (float(t) - 4) * 0.02f : 0)) * 2 - 1, y = v * 2 - 1;
            float glow = std::max(0.0f, 1 - std::sqrt(x * x + y * y) / 0.95f);
            bool body = std::fabs(x) < 0.28f && y > -0.55f && y < 0.35f;
            bool cap = y >= 0.35f && y < 0.5f && std::fabs(x) < 0.28f - (y - 0.35f);
            bool handle = y >= 0.5f && y < 0.72f &&
                          std::fabs(std::sqrt(x * x + (y - 0.5f) * (y - 0.5f)) - 0.18f) < 0.04f;
            bool base = y > -0.68f && y <= -0.55f && std::fabs(x) < 0.36f;
            // Lies wholly inside the body, so its alpha is already 1 and it only has to win the
            // colour test below.
            bool flame =
                std::fabs(x) < 0.12f * (1 - std::fabs(y + 0.1f) / 0.3f) && std::fabs(y + 0.1f) < 0.3f;
            float here = body || cap || handle || base ? 1.0f : glow * glow * 0.6f;
            a += here / float(taps);
            if (flame)
                c = Rgb{1.0f, 0.75f, 0.3f};
            else if (body)
                c = Rgb{0.35f, 0.3f, 0.26f};
        }
        // Solid but still white means cap, handle or base, which get the metal colour here. The
        // test is 0.99 and not 1 because nine ninths added in floats may fall just short.
        if (a > 0.99f && c.r == 1 && c.g == 1) c = Rgb{0.55f, 0.5f, 0.42f};
        return Shaded{c, std::min(a, 1.0f)};
    });
    return img;
}

// Plain substring search, so a word also matches inside a longer one. The words must be in lower
// case, as callers pass a lowered name.
bool has(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

} // namespace

// The first matching row wins, so order is part of the meaning: "wallpaper" must be tried before
// "paper" and "wall", "stones" before "stone", and "dark" comes late so that "dark wood" is still
// wood. Mottled doubles as the answer for no known material, which the callers below test for;
// names starting with "icon" get it at once and are left to the shape words.
TextureStyle TextureFactory::materialFor(std::string_view name) {
    std::string s = lower(name);
    // An icon is a shape whatever it shows ("icon-leave-bed" is an arrow, not a bed sheet).
    if (s.rfind("icon", 0) == 0) return TextureStyle::Mottled;
    if (has(s, {"wallpaper", "tapet"})) return TextureStyle::Wallpaper;
    if (has(s, {"wood", "plank", "parkett", "oak", "pine", "trä", "board", "door", "dorr"}))
        return TextureStyle::Wood;
    if (has(s, {"paper", "parchment", "letter", "note", "papper"})) return TextureStyle::Paper;
    if (has(s, {"grass", "gras", "gräs", "lawn", "hedge"})) return TextureStyle::Grass;
    if (has(s, {"brick", "tegel"})) return TextureStyle::Brick;
    if (has(s, {"tile", "kakel", "klinker"})) return TextureStyle::Tiles;
    if (has(s, {"metal", "iron", "steel", "rust", "jarn", "järn", "chrome"})) return TextureStyle::Metal;
    if (has(s, {"gravel", "grus", "stones"})) return TextureStyle::Gravel;
    if (has(s, {"fabric", "cloth", "carpet", "matta", "bed", "sheet", "curtain", "sofa", "textil"}))
        return TextureStyle::Fabric;
    if (has(s, {"water", "vatten", "pond", "lake"})) return TextureStyle::Water;
    if (has(s, {"roof", "shingle"})) return TextureStyle::Roof;
    if (has(s, {"dirt", "mud", "jord", "soil", "earth", "ground"})) return TextureStyle::Dirt;
    if (has(s, {"concrete", "betong", "cement", "stone", "sten", "plaster", "wall", "vagg", "vägg", "floor",
                "golv", "ceiling"}))
        return TextureStyle::Concrete;
    if (has(s, {"dark", "shadow", "hallway", "loading", "gloom"})) return TextureStyle::Dark;
    return TextureStyle::Mottled;
}

// Works like the material list, first match first, with Mottled for no match. Specific icons must
// stay above the circle row, which takes any remaining "icon": "icon-hand" gives Hand, while
// "icon-star" falls through to Circle.
TextureStyle TextureFactory::shapeFor(std::string_view name) {
    std::string s = lower(name);
    if (has(s, {"house"}) && has(s, {"night", "moon"})) return TextureStyle::NightHouse;
    if (has(s, {"logo", "emblem", "lantern"})) return TextureStyle::Emblem;
    if (has(s, {"ring", "halo"})) return TextureStyle::Ring;
    if (has(s, {"cog", "gear", "settings"})) return TextureStyle::Cog;
    if (has(s, {"pause"})) return TextureStyle::Bars;
    if (has(s, {"crouch", "down"})) return TextureStyle::ArrowDown;
    if (has(s, {"arrow", "leave", "exit", "up"})) return TextureStyle::Arrow;
    if (has(s, {"icon"}) && has(s, {"hand"})) return TextureStyle::Hand;
    if (has(s, {"icon"}) && has(s, {"door"})) return TextureStyle::Door;
    if (has(s, {"circle", "knob", "joystick", "stick", "dot", "prick", "orb", "thumb", "icon"}))
        return TextureStyle::Circle;
    if (has(s, {"checkbox", "frame", "border", "outline"})) return TextureStyle::Frame;
    if (has(s, {"blood", "blod"})) return TextureStyle::Blood;
    if (has(s, {"button", "knapp", "panel", "btn", "dropdown", "plate", "sign"}))
        return TextureStyle::RoundedPanel;
    if (has(s, {"white", "black", "svart", "solid", "fade", "blank", "screen"})) return TextureStyle::Solid;
    return TextureStyle::Mottled;
}

// Material words outrank shape words: "door" is wood, and "icon-door" is the door shape only
// because the icon prefix makes the material search give up.
TextureStyle TextureFactory::styleFor(std::string_view name) {
    TextureStyle m = materialFor(name);
    return m != TextureStyle::Mottled ? m : shapeFor(name);
}

// Holds exactly the styles shapeFor can return besides Mottled. A new shape must be added here, in
// shapeFor and in the switch of make.
bool TextureFactory::isInterfaceShape(TextureStyle style) {
    switch (style) {
    case TextureStyle::Circle:
    case TextureStyle::Ring:
    case TextureStyle::RoundedPanel:
    case TextureStyle::Frame:
    case TextureStyle::Arrow:
    case TextureStyle::ArrowDown:
    case TextureStyle::Hand:
    case TextureStyle::Door:
    case TextureStyle::Cog:
    case TextureStyle::Bars:
    case TextureStyle::Blood:
    case TextureStyle::Solid:
    case TextureStyle::NightHouse:
    case TextureStyle::Emblem:
        return true;
    default:
        return false;
    }
}

PixelImage TextureFactory::make(std::string_view name, int size) {
    // Keeps the pixel count bounded and the divisions by size valid, whatever the caller asks for.
    size = std::clamp(size, 4, 2048);
    std::uint32_t h = hashName(name);
    Noise n{h};
    TextureStyle style = styleFor(name);
    // Muted colours from the name: a dark house has no bright surfaces.
    Rgb tint{0.25f + 0.35f * float(h & 0xff) / 255.0f, 0.22f + 0.3f * float((h >> 8) & 0xff) / 255.0f,
             0.2f + 0.3f * float((h >> 16) & 0xff) / 255.0f};
    switch (style) {
    case TextureStyle::Wood:
        return wood(n, size);
    case TextureStyle::Wallpaper: {
        static const std::array<Rgb, 4> papers{
            {{0.45f, 0.38f, 0.28f}, {0.30f, 0.36f, 0.30f}, {0.42f, 0.30f, 0.30f}, {0.34f, 0.33f, 0.40f}}};
        return wallpaper(n, size, papers[h % papers.size()]);
    }
    case TextureStyle::Concrete:
        return concrete(n, size);
    case TextureStyle::Grass:
        return grass(n, size);
    case TextureStyle::Brick:
        return brick(n, size);
    case TextureStyle::Tiles:
        return tiles(n, size);
    case TextureStyle::Metal:
        return metal(n, size);
    case TextureStyle::Gravel:
        return gravel(n, size);
    case TextureStyle::Fabric:
        return fabric(n, size, tint);
    case TextureStyle::Water:
        return water(n, size);
    case TextureStyle::Roof:
        return roof(n, size);
    case TextureStyle::Dirt:
        return dirt(n, size);
    case TextureStyle::Paper:
        return paper(n, size);
    case TextureStyle::Dark:
        return darkSurface(n, size);
    case TextureStyle::NightHouse:
        // This and the emblem are at least 256 pixels a side, so the picture can be larger than
        // asked: a request for 64 returns 256. Use the image's own width and height.
        return nightHouse(n, std::max(size, 256));
    case TextureStyle::Emblem:
        return emblem(std::max(size, 256), has(lower(name), {"smear", "blur"}));
    case TextureStyle::Solid: {
        PixelImage img(size, size);
        std::string s = lower(name);
        // Only the words for black give black; every other solid name is white.
        std::uint8_t v = has(s, {"black", "svart"}) ? 0 : 255;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                img.set(x, y, v, v, v, 255);
        return img;
    }
    case TextureStyle::Circle:
    case TextureStyle::Ring:
    case TextureStyle::RoundedPanel:
    case TextureStyle::Frame:
    case TextureStyle::Arrow:
    case TextureStyle::ArrowDown:
    case TextureStyle::Hand:
    case TextureStyle::Door:
    case TextureStyle::Cog:
    case TextureStyle::Bars:
    case TextureStyle::Blood:
        return shape(style, size, n);
    case TextureStyle::Mottled:
        break;
    }
    return mottled(n, size, tint);
}

// Has three outcomes. A known shape with no material comes straight from make. A material comes
// back as a full square unless the name also asks for a panel, as "wood-button" does. That case
// and a name with no known word go on to have their corners rounded.
PixelImage TextureFactory::makeSprite(std::string_view name, int size) {
    TextureStyle material = materialFor(name), shape = shapeFor(name);
    if (material == TextureStyle::Mottled && shape != TextureStyle::Mottled) return make(name, size);
    PixelImage img;
    if (material != TextureStyle::Mottled) {
        img = make(name, size);
        // A material named with no shape is a picture: a background, a poster. Left square.
        if (shape != TextureStyle::RoundedPanel) return img;
    } else {
        // Nothing known about it: a dark panel, quiet enough under any text.
        img = darkSurface(Noise{hashName(name)}, std::clamp(size, 4, 2048));
        // Lifts red and blue by separate factors between 1.4 and 2.2 taken from the name, leaving
        // green and alpha alone, so unknown panels differ slightly in hue but stay dark.
        std::uint32_t h = hashName(name);
        for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
            img.rgba[i] = byte(float(img.rgba[i]) / 255.0f * (1.4f + 0.8f * float(h & 0xff) / 255.0f));
            img.rgba[i + 2] =
                byte(float(img.rgba[i + 2]) / 255.0f * (1.4f + 0.8f * float((h >> 8) & 0xff) / 255.0f));
        }
    }
    const float k = 0.12f, edge = 2.0f / float(img.width);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float u = ((float(x) + 0.5f) / float(img.width)) * 2 - 1,
                  v = ((float(y) + 0.5f) / float(img.height)) * 2 - 1;
            // Same rounding as the RoundedPanel shape with a smaller radius, 0.12 of the
            // half-width.
            float dx = std::max(std::fabs(u) - (1 - k), 0.0f), dy = std::max(std::fabs(v) - (1 - k), 0.0f);
            float a = 1 - smoothstep(k - edge * 2, k, std::sqrt(dx * dx + dy * dy));
            // Multiplies the alpha already there instead of replacing it, so a see-through
            // material such as water keeps its own value inside the panel.
            img.at(x, y)[3] = byte(a * float(img.at(x, y)[3]) / 255.0f);
        }
    return img;
}

} // namespace wendra
