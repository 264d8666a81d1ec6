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
    // Interface shapes: white on transparent so the image colour tints them.
    Circle,
    Ring,
    RoundedPanel,
    Arrow,
    Blood,
    Solid,
    Mottled
};

class TextureFactory {
public:
    // Which picture a name gets.
    static TextureStyle styleFor(std::string_view name);
    // Surfaces tile seamlessly; interface shapes do not need to.
    static PixelImage make(std::string_view name, int size = 256);
    // For the interface: shapes as they are, surfaces cut to a panel with rounded corners so a
    // sprite of an unknown name still reads as a piece of the interface.
    static PixelImage makeSprite(std::string_view name, int size = 128);
    static bool isInterfaceShape(TextureStyle style);
};

} // namespace wendra
