#pragma once
// A single item that lies in one of a few places, drawn anew each time the house loads.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <initializer_list>

namespace wendra::day {

// Draws a place from the world's random source, shows it and returns its number, counted
// from 1 in the order given.
int showOneOf(Component& owner, std::initializer_list<Ref<GameObject>*> places);

} // namespace wendra::day
