#pragma once
// Pictures made from their names, so that a greybox house with no shipped art still reads as a
// house: "oakFloor" comes out as planks, "wallpaperHall" as faded wallpaper, "joystickRing" as a
// ring. Names are matched on words they contain; anything unknown gets a quiet mottled surface
// of its own colour, so two unknown names still look different. Same name, same pixels. Rows
// run bottom up, the way they are uploaded, so interface shapes stand the right way up.
#include "platform/desktop/PixelImage.h"

#include <string>
#include <string_view>

namespace wendra {

enum class TextureStyle {
    // Surfaces: they tile.
    Wood,
    Wallpaper,
    Concrete,
    Grass,
    Brick,
    Tiles,
    Metal,
    Gravel,
    Fabric,
    Water,
    Roof,
    Dirt,
    Paper,
    Dark, // a dark, barely mottled surface: shadowy halls, loading screens
    // Pictures for the interface.
    NightHouse, // the house under the moon, lit windows
    Emblem,     // a lantern: the studio's logo ("smeared" in its name smears it)
    // Interface shapes: white on transparent so the image colour tints them.
    Circle,
    Ring,
    RoundedPanel,
    Frame, // a square outline: check boxes, picture frames
    Arrow,
    ArrowDown,
    Hand, // an open hand, fingers up: the hand button's
    Door, // a door standing ajar in its frame: the door button's
    Cog,
    Bars, // pause
    Blood,
    Solid,
    Mottled // nothing known: a quiet surface of the name's own colour
};

class TextureFactory {
public:
    // Which picture a name gets: a material it names first ("button-plank" is wood), else a
    // picture or shape it names, else Mottled.
    static TextureStyle styleFor(std::string_view name);
    // The material a name names, or Mottled for none.
    static TextureStyle materialFor(std::string_view name);
    // The shape a name names, or Mottled for none.
    static TextureStyle shapeFor(std::string_view name);
    // Surfaces tile seamlessly; interface shapes do not need to.
    static PixelImage make(std::string_view name, int size = 256);
    // For the interface: a material cut to the shape the name also names (a "button-plank" is a
    // rounded wooden panel), a shape or picture as it is, and for a name that says nothing a dark
    // panel with rounded corners, so it still reads as a piece of the interface.
    static PixelImage makeSprite(std::string_view name, int size = 128);
    static bool isInterfaceShape(TextureStyle style);
};

} // namespace wendra
