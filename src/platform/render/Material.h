#pragma once
// How a renderer's surface looks: shader, colours, the main texture and its placement, and when
// it draws. Materials are plain values kept by their renderer, so changing one changes only
// that renderer.
//
// Scene form, one string per material:
//   "shader=Mobile/Transparent/Vertex Color; color=(1, 1, 1, 0.5); texture=wall; offset=(0, 0.5);
//    scale=(1, 1); queue=3000; _EmissionColor=(1, 0, 0, 1)"
// Every part may be left out; a part named with a leading "_" is a colour property by name.
// "_EmissionColor" is light of the surface's own; with a shader named "Self-Illumin/..." the
// surface glows in its main colour instead, the emission colour saying how strongly (channels
// above 1 glow brighter than the colour).
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace wendra {

struct Material {
    std::string shader = "Standard";
    Color color{1, 1, 1, 1};  // the main colour, alpha included ("_Color")
    std::string mainTexture;  // texture name, "" for none ("_MainTex")
    Vec2 textureOffset{0, 0}; // in texture widths
    Vec2 textureScale{1, 1};
    int renderQueue = 2000; // lower draws first; 3000 and up are the see-through ones
    std::map<std::string, Color, std::less<>> colors; // other colour properties by name

    // "_Color" is the main colour; other names read as white until set.
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, Color c);
    bool hasColor(std::string_view property) const;

    bool operator==(const Material&) const = default;
};

// The scene form above; returns an error text or "".
std::string parseMaterial(const std::string& text, Material& out);
std::string formatMaterial(const Material& m);

template <> struct FieldTypeOf<Material> { static const FieldType& get(); };

} // namespace wendra
