#include "platform/ui/Text.h"

#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(Text);

void Text::describe(Fields& f) {
    WENDRA_FIELDS(f, text, color, fontSize, alignment);
    f.range(fontSize, FieldRange::between(1, 1000)); // pixels
}

} // namespace wendra
