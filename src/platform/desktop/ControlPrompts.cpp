/*
 * Turns the current key and pad bindings into a list of prompts, one for each action that has a
 * visible control and a binding on the device last used. The collecting method walks the actions
 * in numeric order, asks the input mapper which control each would press, names the binding, finds
 * the control's rectangle and drops controls covered at their middle. The naming helpers depend
 * only on their arguments, while the collecting step reads the live world, so its result holds
 * only for the moment of the call.
 */
#include "platform/desktop/ControlPrompts.h"

#include "platform/desktop/InputMapper.h"
#include "platform/desktop/UiScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenTexture.h"

#include <cctype>
#include <utility>

namespace wendra {

namespace {

// The cast matters: std::tolower is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

// Matching ignores case, so "Escape" and "ESCAPE" both give "Esc". A name outside the table comes
// back with its own spelling, apart from single characters: "e" becomes "E", "Space" stays
// "Space".
std::string ControlPrompts::keyLabel(std::string_view key) {
    static const std::pair<const char*, const char*> shorter[] = {
        {"escape", "Esc"},           {"return", "Enter"},           {"keypad enter", "Enter"},
        {"mouseleft", "Left click"}, {"mouseright", "Right click"}, {"mousemiddle", "Middle click"},
        {"backspace", "Bksp"}};
    const std::string k = lower(key);
    for (auto& [name, label] : shorter)
        if (k == name) return label;
    // A file may name a letter in either case; the keyboard prints it upper case.
    if (key.size() == 1) return std::string(1, char(std::toupper(static_cast<unsigned char>(key[0]))));
    return std::string(key);
}

// Ignores case like keyLabel; an unlisted button is shown by its raw name rather than left blank.
std::string ControlPrompts::padLabel(std::string_view button) {
    static const std::pair<const char*, const char*> names[] = {{"a", "A"},
                                                                {"b", "B"},
                                                                {"x", "X"},
                                                                {"y", "Y"},
                                                                {"back", "Back"},
                                                                {"guide", "Guide"},
                                                                {"start", "Start"},
                                                                {"leftstick", "LS"},
                                                                {"rightstick", "RS"},
                                                                {"leftshoulder", "LB"},
                                                                {"rightshoulder", "RB"},
                                                                {"lefttrigger", "LT"},
                                                                {"righttrigger", "RT"},
                                                                {"dpup", "D-pad up"},
                                                                {"dpdown", "D-pad down"},
                                                                {"dpleft", "D-pad left"},
                                                                {"dpright", "D-pad right"}};
    const std::string b = lower(button);
    for (auto& [name, label] : names)
        if (b == name) return label;
    return std::string(button);
}

// When several bindings share the action, the iteration order of the bindings decides which is
// named.
std::string ControlPrompts::label(const KeyBindings& bindings, DesktopAction action, InputDevice device) {
    switch (device) {
    case InputDevice::Touch:
        return {};
    case InputDevice::Gamepad:
        for (auto& [button, a] : bindings.padButtons())
            if (a == action) return padLabel(button);
        return {};
    case InputDevice::KeyboardAndMouse: {
        std::string mouse;
        for (auto& [key, a] : bindings.keys()) {
            if (a != action) continue;
            if (!KeyBindings::isMouseButtonName(key)) return keyLabel(key);
            // Remember the first mouse button but keep looking, since a keyboard key later in the
            // order still wins: "mouseleft" then "e" gives "E", not "Left click".
            if (mouse.empty()) mouse = keyLabel(key);
        }
        return mouse;
    }
    }
    return {};
}

std::vector<ControlPrompt> ControlPrompts::collect(World& world, const InputMapper& input) {
    std::vector<ControlPrompt> out;
    const InputDevice device = input.ui().device;
    if (device == InputDevice::Touch) return out;
    std::vector<UiElement> elements;
    bool collected = false;
    // The bound relies on Captions having the highest value; an action numbered after it would get
    // no prompt.
    for (int i = 0; i <= int(DesktopAction::Captions); ++i) {
        const auto action = DesktopAction(i);
        if (!pressesControl(action)) continue;
        GameObject* control = input.actionTarget(world, action);
        if (!control) continue;
        std::string text = label(input.options().bindings, action, device);
        if (text.empty()) continue;
        // The rectangle and the alpha of 1 are placeholders, filled in below once the kind of
        // control is known.
        ControlPrompt p{action, control->ref(), {}, 1, std::move(text)};
        auto* layout = control->getComponent<RectTransform>();
        const bool canvas = layout != nullptr;
        if (canvas)
            p.control = layout->screenRect();
        else if (auto* s = control->getComponent<ScreenTexture>())
            p.control = s->screenRect(), p.alpha = s->color.a;
        else
            continue;
        // Only a control on top where it stands: one under a menu's panel is out of sight, and its
        // prompt with it, and one on top is not drawn over by its neighbours' prompts.
        if (!collected) elements = UiScene::collect(world), collected = true;
        // The test point is the centre: x 100 with width 40 tests 120.
        const UiScene::Hit hit = UiScene::pick(
            elements, {p.control.x + p.control.width * 0.5f, p.control.y + p.control.height * 0.5f});
        // A canvas control must itself be the hit. A ScreenTexture control instead needs the pick
        // to find neither a control nor a blocker at that point.
        if (canvas ? hit.control != control : hit.control || hit.blocked) continue;
        // Without an enabled Image, the alpha set earlier stands.
        if (auto* image = control->getComponent<Image>(); image && image->enabled()) p.alpha = image->alpha();
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace wendra
