#pragma once
// A surface that looks different in nightmare mode: picks the first material's texture of its
// renderer when its scene starts.
#include "platform/core/Component.h"

namespace wendra {

class changeTextureNightmare : public Component {
    WENDRA_COMPONENT(changeTextureNightmare)
public:
    void describe(Fields& f) override;
    void start() override;

    std::string normalTexture;
    std::string nightmareTexture;
};

} // namespace wendra
