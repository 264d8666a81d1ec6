/*
 * Counts down while sinking the text, then puts it back at kHeight and hides its object.
 */
#include "day/TextInactivate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(TextInactivate);

void TextInactivate::describe(Fields& f) {
    WENDRA_FIELDS(f, travelDown, timer);
}

void TextInactivate::start() {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, kHeight, p.z});
    travelDown = true;
}

void TextInactivate::update(float dt) {
    if (travelDown) {
        timer -= dt;
        // At 60 frames a second, three seconds lower it by about 180 * 0.001 = 0.18.
        Vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x, p.y - kSink, p.z});
    }
    if (timer < 0) {
        travelDown = false;
        // Back above 0, or the next showing would be hidden at once.
        timer = kShown;
        Vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x, kHeight, p.z});
        gameObject().setActive(false);
    }
}

} // namespace wendra
