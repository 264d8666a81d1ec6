#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Text);

void Text::describe(Fields& f) {
    WENDRA_FIELDS(f, text, color, fontSize, alignment, wrap, bestFit, minFontSize, lineSpacing,
                  fadeWithImage);
    f.prop("alpha", [this] { return Value(alpha()); });
}

float Text::alpha() const {
    const Image* image = fadeWithImage ? gameObject().getComponentInParent<Image>() : nullptr;
    return image ? color.a * image->alpha() : color.a;
}

} // namespace wendra
