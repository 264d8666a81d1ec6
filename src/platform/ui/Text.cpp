/*
 * Exposes a text's fields to scenes and works out its drawn alpha, which is computed at each read
 * and so follows a picture's fade without being told.
 */
#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Text);

void Text::describe(Fields& f) {
    WENDRA_FIELDS(f, text, color, fontSize, alignment, wrap, bestFit, minFontSize, lineSpacing,
                  fadeWithImage);
    f.range(fontSize, FieldRange::between(1, 1000));    // layout units
    f.range(minFontSize, FieldRange::between(1, 1000)); // layout units
    f.prop("alpha", [this] { return Value(alpha()); });
}

float Text::alpha() const {
    // With no picture found, the text keeps its own alpha.
    const Image* image = fadeWithImage ? gameObject().getComponentInParent<Image>() : nullptr;
    return image ? color.a * image->alpha() : color.a;
}

} // namespace wendra
