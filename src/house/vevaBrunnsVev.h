#pragma once
// The winch button: the winch turns while a finger holds it down.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wendra {

class playerVevar;
class vevarBrunnLjud;

class vevaBrunnsVev : public Component {
    WENDRA_COMPONENT(vevaBrunnsVev)
public:
    void describe(Fields& f) override;
    void onPointerDown() override;
    void onPointerUp() override;

    Ref<playerVevar> brunnsVevScriptHolder;
    Ref<vevarBrunnLjud> brunnsLjud;
    bool isDown = false;
};

} // namespace wendra
