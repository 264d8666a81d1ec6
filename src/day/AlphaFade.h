#pragma once
// The fade of the day titles, the stick and the older screen texts. It steps once a frame: the
// alpha is written from where t stands, a frame passes, and t grows by frame time times the
// speed; as soon as t reaches 1 the fade is over. The end value itself is never written, so a
// title faded in stays a shade short of opaque and one faded out a shade above clear, which is
// how these screens have always looked. The speed is read afresh every frame, so a caller that
// changes it mid-fade changes the rest of that fade.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

#include <string>
#include <string_view>

namespace wendra::day {

// `target` is a reference field of `owner` to anything with a colour (an Image, a ScreenTexture);
// `speedField` names `speed` in the fault shown when it cannot finish.
template <class T>
Routine fadeAlpha(Component& owner, Ref<T>& target, const float& speed, std::string_view speedField,
                  float from, float to) {
    float t = 0;
    while (t < 1) {
        target->color.a = math::lerp(from, to, t);
        if (!(speed > 0))
            owner.world().reportFault(objectPath(&owner.gameObject()) + "." + std::string(owner.typeName()) +
                                      "." + std::string(speedField) + " is not above 0: the fade never ends");
        co_await nextFrame();
        t += owner.world().time().deltaTime * speed;
    }
}

} // namespace wendra::day
