#pragma once
// A chooser of control schemes, each a scene of its own: a tap on its screen element opens the
// list; choosing an entry clears the listed objects away, plays the intro and, once the intro
// has removed itself, loads that entry's scene.
#include "platform/core/Component.h"
#include "platform/render/Renderer.h"

#include <string>
#include <vector>

namespace wendra {

// One entry of the list. In a scene file: "Label | SceneName".
struct ControllerScene {
    std::string label;
    std::string controlScene;
    bool operator==(const ControllerScene&) const = default;
};
template <> struct FieldTypeOf<ControllerScene> { static const FieldType& get(); };

class ControlMenu : public Component {
    WENDRA_COMPONENT(ControlMenu)
public:
    ControlMenu() { receivesGUI_ = true; }
    void describe(Fields& f) override;
    void start() override;
    void update(float dt) override;
    void onGUI(Gui& gui) override;

    std::string background; // texture behind the list
    bool display = false;   // the list is shown
    std::string font;
    std::vector<ControllerScene> controllers;
    std::vector<Ref<Transform>> destroyOnLoad; // cleared away before the chosen scene loads
    Ref<GameObject> launchIntro;               // removes itself when its intro is over
    Ref<Renderer> orbEmitter;                  // shows once the intro is over
    int selection = -1;                        // the chosen entry, -1 for none
    bool displayBackground = true;

    Routine ChangeControls();

    static constexpr double kLingerSeconds = 1; // before the chooser removes itself
};

} // namespace wendra
