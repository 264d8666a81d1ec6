#pragma once
// Moving between on-screen controls with arrow keys, Tab or a gamepad: from the control that has
// the focus to the nearest one in the direction pressed, preferring ones straight in line.
#include "platform/core/Math.h"

#include <vector>

namespace wendra {

class UiNavigator {
public:
    // Index into `targets` of the control to go to from `from` (-1: none has the focus yet,
    // which picks the first in reading order). Returns `from` when nothing lies that way.
    static int step(const std::vector<Rect>& targets, int from, Vec2 direction);
    // Tab order: reading order, top left first; wraps around.
    static int next(const std::vector<Rect>& targets, int from, bool backwards = false);
};

} // namespace wendra
