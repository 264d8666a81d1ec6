#pragma once
// What the menu components share: finding the component a field's object must carry, the three
// click sounds, taps on the older touch-area screens, and web pages named in configuration.
// A scene that is wired wrong gets one clear report naming the object and field, and the
// handler goes on without the missing piece rather than stopping the menu.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <optional>
#include <string>
#include <string_view>

namespace wendra::app {

// "Canvas/Play.ClickPlayButton.ljudHolder"
std::string fieldName(const Component& self, std::string_view field);
void reportMissing(Component& self, std::string_view field, const GameObject* holder, std::string_view type);

template <class T> T* componentOn(const Ref<GameObject>& holder, Component& self, std::string_view field) {
    GameObject* o = holder.get();
    T* t = o ? o->getComponent<T>() : nullptr;
    if (!t) reportMissing(self, field, o, T::kTypeName);
    return t;
}

// The click handlers a component adds to its button in code. They hold the component by
// handle, so a button that outlives it stops calling it.
template <class T> void listenToClicks(Ref<Button>& button, T& self, void (T::*handler)()) {
    Ref<T> me(&self);
    button->onClick.addListener([me, handler] {
        if (T* t = me.get()) (t->*handler)();
    });
}
template <class T> void listenToToggle(Ref<Toggle>& toggle, T& self, void (T::*handler)(bool)) {
    Ref<T> me(&self);
    toggle->onValueChanged.addListener([me, handler](bool on) {
        if (T* t = me.get()) (t->*handler)(on);
    });
}

// The main menu's click (ButtonClicks.clickButton), the touch-area screens' click
// (soundEffectsMenu.buttonClick) and the in-game menu's click (backgroundSound.buttonClick).
void playMenuClick(const Ref<GameObject>& ljudHolder, Component& self);
void playTouchMenuClick(const Ref<GameObject>& ljudHolder, Component& self);
void playGameClick(const Ref<GameObject>& soundHolder, Component& self);

// How many touches ended this frame on the legacy screen texture of the component's own object.
// A finger that slid off before lifting does not count.
int touchesEndedOnOwnTexture(Component& self);

// Opens the web page whose address assets/config.json gives under `key`.
void openConfiguredPage(Component& self, std::string_view key);

// A flag of a component of another part of the game, read by its field name; empty when the
// component has no such flag.
std::optional<bool> boolField(Component& c, std::string_view name);

} // namespace wendra::app
