#pragma once
// The click and toggle handlers a component adds to its control in code, for every part of the
// game that has buttons (the menus, the player's crawl button). They hold the component by
// handle, so a control that outlives it stops calling it.
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace wendra::game {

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

} // namespace wendra::game
