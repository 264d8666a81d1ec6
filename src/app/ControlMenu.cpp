/*
 * Opens the list on a tap, draws it, and runs the change of scene as a routine. The flags display
 * and selection steer it: update accepts a tap only while the list is closed and nothing is
 * chosen, and onGUI draws only while display is set. ChangeControls needs a valid selection before
 * it runs. The file also teaches the field system to read and write a ControllerScene as one
 * string.
 */
#include "app/ControlMenu.h"

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenTexture.h"
#include "platform/ui/UiSystem.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(ControlMenu);

// The description is built once, on first use, and the same object is returned from then on.
const FieldType& FieldTypeOf<ControllerScene>::get() {
    static const FieldType t = [] {
        FieldType t;
        t.name = "\"label | scene\"";
        t.kind = FieldKind::String;
        t.get = [](const void* p) {
            auto& c = *static_cast<const ControllerScene*>(p);
            return Value(c.label + " | " + c.controlScene);
        };
        // Returns an empty string on success and an error text otherwise; the target entry is
        // written only after all the checks have passed.
        t.set = [](void* p, const Value& v, World*) -> std::string {
            if (!v.is<std::string>()) return "expected \"label | scene\"";
            const std::string& s = v.as<std::string>();
            // Splits at the first bar, so a label cannot contain one. "Tilt | Level1" gives the
            // label "Tilt" and the scene "Level1".
            auto bar = s.find('|');
            if (bar == std::string::npos) return "expected \"label | scene\", got \"" + s + "\"";
            // Strips spaces only, not tabs. For a text of nothing but spaces the first erase
            // removes it all and the second has nothing left to do.
            auto trim = [](std::string x) {
                x.erase(0, x.find_first_not_of(' '));
                x.erase(x.find_last_not_of(' ') + 1);
                return x;
            };
            ControllerScene c{trim(s.substr(0, bar)), trim(s.substr(bar + 1))};
            // An empty scene is refused because ChangeControls would have nothing to load; an
            // empty label is accepted.
            if (c.controlScene.empty()) return "\"" + s + "\" names no scene";
            *static_cast<ControllerScene*>(p) = std::move(c);
            return {};
        };
        t.copy = [](void* d, const void* s) {
            *static_cast<ControllerScene*>(d) = *static_cast<const ControllerScene*>(s);
        };
        t.remap = nullptr;
        t.setSite = [](void*, const FieldSite*) {};
        return t;
    }();
    return t;
}

void ControlMenu::describe(Fields& f) {
    WENDRA_FIELDS(f, background, display, font, controllers, destroyOnLoad, launchIntro, orbEmitter,
                  selection, displayBackground);
    WENDRA_ROUTINES(f, ChangeControls);
}

void ControlMenu::start() {
    launchIntro->setActive(false);
    orbEmitter->setEnabled(false);
}

// The first touch that begins on the element opens the list and disables the element. The
// background stays off until the intro is over.
void ControlMenu::update(float) {
    if (display || selection != -1) return;
    auto* element = gameObject().getComponent<ScreenTexture>();
    if (!element) return;
    for (const Touch& t : world().input().touches())
        if (t.phase == TouchPhase::Began && element->hitTest(t.position)) {
            displayBackground = false;
            display = true;
            element->setEnabled(false);
            return;
        }
}

void ControlMenu::onGUI(Gui& gui) {
    if (!display) return;
    const float w = float(world().ui().screenWidth), h = float(world().ui().screenHeight);
    if (displayBackground) gui.box({0, 0, w, h}, background);
    // Two spare rows leave a gap above and below and keep the divisor above zero for an empty
    // list. With 4 entries on a height of 600, a row is 100 and the labels start at 100, 200, 300
    // and 400.
    const float row = h / float(controllers.size() + 2);
    for (std::size_t i = 0; i < controllers.size(); ++i)
        gui.label({w * 0.3f, row * float(i + 1), w * 0.4f, row}, controllers[i].label);
}

Routine ControlMenu::ChangeControls() {
    // Checked before anything is destroyed, so a bad selection leaves the scene as it was. With 3
    // entries, 0 to 2 are valid.
    if (selection < 0 || std::size_t(selection) >= controllers.size()) {
        world().reportFault(objectPath(&gameObject()) + ".ControlMenu.selection " +
                            std::to_string(selection) + " names no entry of controllers");
        co_return;
    }
    for (auto& t : destroyOnLoad)
        if (t) world().destroy(t->gameObject());
    launchIntro->setActive(true);
    // The reference turns false once the intro object is gone; an intro that never removes itself
    // would hold the routine here.
    while (launchIntro)
        co_await nextFixedStep();
    // If the list is still shown, onGUI now fills the screen with the background behind it while
    // the scene loads.
    displayBackground = true;
    orbEmitter->setEnabled(true);
    // The index was checked before the wait, so selection and controllers must not change during
    // it.
    world().scenes().loadScene(controllers[std::size_t(selection)].controlScene);
    world().destroy(gameObject(), kLingerSeconds);
}

} // namespace wendra
