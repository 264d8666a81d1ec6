#pragma once
// One tile of the sliding tile puzzle. The scene says which way it is free to slide: up the board
// (-z), to the left (-x), down (+z) or to the right (+x); it slides half a metre that way, the
// first way set winning, with a scrape where it lies.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace wendra {

class plattaflyttas : public Component {
    WENDRA_COMPONENT(plattaflyttas)
public:
    void describe(Fields& f) override;

    bool Upp = false, H = false, Ner = false, V = false;
    AudioClipRef flyttaPlatta;

    void MovePlatta();

    static constexpr float kStep = 0.5f; // m, one tile's width
};

} // namespace wendra
