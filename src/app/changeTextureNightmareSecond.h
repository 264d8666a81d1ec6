#pragma once
// A surface that looks different in nightmare mode: picks the second material's texture of its
// renderer when its scene starts.
#include "platform/core/Component.h"

namespace wendra {

class changeTextureNightmareSecond : public Component {
    WENDRA_COMPONENT(changeTextureNightmareSecond)
public:
    void describe(Fields& f) override;
    void start() override;

    std::string normalTexture;
    std::string nightmareTexture;
};

} // namespace wendra
