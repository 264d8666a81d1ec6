#pragma once
// Wendra's voice, on a holder at her head: the mutter she gives when a search comes to nothing,
// and the laugh, which is left hanging where she laughed.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

#include <vector>

namespace wendra {

class WendraSounds : public Component {
    WENDRA_COMPONENT(WendraSounds)
public:
    void describe(Fields& f) override;

    std::vector<AudioClipRef> Glaugh; // her mutters, one drawn each time
    AudioClipRef skratt;              // her laugh

    void startWendraSound();
    void wendraSkrattar();
};

} // namespace wendra
