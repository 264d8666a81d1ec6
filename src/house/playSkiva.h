#pragma once
// The record that starts by itself: an animation event of its player plays the scare once.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class playSkiva : public Component {
    WENDRA_COMPONENT(playSkiva)
public:
    void describe(Fields& f) override;

    AudioClipRef scarySound;

    void SkivLjud();
};

} // namespace wendra
