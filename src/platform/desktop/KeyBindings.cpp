/*
 * Turns the name of a key, mouse button or gamepad button into an action, and an action into the
 * list of controls it may press. One table pairs each action with its text name and serves
 * parsing, printing and listing. Bindings start from defaults() and are changed through the bind
 * and set calls; a lookup walks the stored pairs and gives nullopt when nothing is bound. Keys and
 * gamepad buttons sit in separate lists, so one name can mean different things in each.
 */
#include "platform/desktop/KeyBindings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace wendra {

namespace {

// The size is written by hand, so a new action needs both a row and a larger count. A count larger
// than the rows would leave entries of Forward with an empty name, and parseAction would then
// accept an empty string.
constexpr std::array<std::pair<DesktopAction, std::string_view>, 13> kActions{{
    {DesktopAction::Forward, "forward"},
    {DesktopAction::Back, "back"},
    {DesktopAction::Left, "left"},
    {DesktopAction::Right, "right"},
    {DesktopAction::Jump, "jump"},
    {DesktopAction::Hand, "hand"},
    {DesktopAction::Door, "door"},
    {DesktopAction::Drop, "drop"},
    {DesktopAction::Crouch, "crouch"},
    {DesktopAction::Hide, "hide"},
    {DesktopAction::Menu, "menu"},
    {DesktopAction::Fullscreen, "fullscreen"},
    {DesktopAction::Captions, "captions"},
}};

constexpr std::array<std::string_view, 17> kPadButtons{"a",
                                                       "b",
                                                       "x",
                                                       "y",
                                                       "back",
                                                       "guide",
                                                       "start",
                                                       "leftstick",
                                                       "rightstick",
                                                       "leftshoulder",
                                                       "rightshoulder",
                                                       "dpup",
                                                       "dpdown",
                                                       "dpleft",
                                                       "dpright",
                                                       "lefttrigger",
                                                       "righttrigger"};

// Ignores case, so "escape" finds "Escape". The sizes are compared first because std::equal reads
// as many characters of b as a has; the unsigned char casts keep std::tolower defined for bytes
// above 127.
bool sameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string_view actionName(DesktopAction action) {
    for (auto& [a, n] : kActions)
        if (a == action) return n;
    return "?";
}

// The match is exact, unlike that of key names: "jump" is found, "Jump" gives nullopt.
std::optional<DesktopAction> parseAction(std::string_view name) {
    for (auto& [a, n] : kActions)
        if (n == name) return a;
    return std::nullopt;
}

std::string actionNames() {
    std::string out;
    for (auto& [a, n] : kActions)
        out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// order is that of kActions.
const std::vector<DesktopAction>& allActions() {
    static const std::vector<DesktopAction> all = [] {
        std::vector<DesktopAction> v;
        for (auto& [a, n] : kActions)
            v.push_back(a);
        return v;
    }();
    return all;
}

// An action added to the enum counts as pressing no control until it is listed here.
bool pressesControl(DesktopAction action) {
    switch (action) {
    case DesktopAction::Hand:
    case DesktopAction::Door:
    case DesktopAction::Drop:
    case DesktopAction::Crouch:
    case DesktopAction::Hide:
    case DesktopAction::Menu:
        return true;
    default:
        return false;
    }
}

KeyBindings KeyBindings::defaults() {
    KeyBindings b;
    using A = DesktopAction;
    // Several names may share an action, and mouse buttons are bound as keys. Captions gets no key
    // here, so keysFor returns an empty list for it until one is bound.
    for (auto& [k, a] : std::initializer_list<std::pair<const char*, A>>{
             {"W", A::Forward},
             {"Up", A::Forward},
             {"S", A::Back},
             {"Down", A::Back},
             {"A", A::Left},
             {"Left", A::Left},
             {"D", A::Right},
             {"Right", A::Right},
             {"Space", A::Jump},
             {"E", A::Hand},
             {"MouseLeft", A::Hand},
             {"F", A::Door},
             {"MouseRight", A::Door},
             {"Q", A::Drop},
             {"C", A::Crouch},
             {"H", A::Hide},
             {"Escape", A::Menu},
             {"F11", A::Fullscreen},
         })
        b.bindKey(k, a);
    // With these, forPadButton("a") gives Jump while forKey("a") gives Left.
    for (auto& [k, a] : std::initializer_list<std::pair<const char*, A>>{
             {"a", A::Jump},
             {"x", A::Hand},
             {"y", A::Door},
             {"b", A::Crouch},
             {"leftshoulder", A::Hide},
             {"rightshoulder", A::Drop},
             {"start", A::Menu},
         })
        b.bindPadButton(k, a);
    // The scene's own controls: the handler's button where the game has one, else the object
    // names the house uses for them.
    b.setTargets(A::Hand, {"@SeeObjects.btn1", "pickUpButton", "pickupButton"});
    // The order is the preference: the plain object name matters only when the field before it
    // gives no control that can be pressed.
    b.setTargets(A::Door, {"@pressOpenDoor.btn1", "openDoorButton"});
    b.setTargets(A::Drop, {"@dropObjects.btn1", "dropObjectButton", "dropButton"});
    b.setTargets(A::Crouch, {"@playerCrawl.btn1", "crouchButton"});
    // One hiding place at a time shows its button, so the first shown of them is the one.
    b.setTargets(A::Hide, {"@bedButton.btn1", "@bedButton2.btn1", "@bedButton3.btn1", "@coffinButton.btn1",
                           "@coffinButtonBackyard.btn1", "@insideCarButton.btn1"});
    b.setTargets(A::Menu, {"@clickOptionButtonIG.btn1", "@closeOptionMenuIG.btn1", "optionButton"});
    return b;
}

std::optional<DesktopAction> KeyBindings::forKey(std::string_view keyName) const {
    for (auto& [k, a] : keys_)
        if (sameKey(k, keyName)) return a;
    return std::nullopt;
}

std::optional<DesktopAction> KeyBindings::forPadButton(std::string_view button) const {
    for (auto& [k, a] : pads_)
        if (sameKey(k, button)) return a;
    return std::nullopt;
}

// An action without targets gets a shared empty list, so there is always something to refer to.
// Otherwise the reference points into this object: a later setTargets changes what it shows, and
// it must not outlive the bindings.
const std::vector<std::string>& KeyBindings::targets(DesktopAction action) const {
    static const std::vector<std::string> none;
    auto it = targets_.find(action);
    return it == targets_.end() ? none : it->second;
}

// Names come back as they were written when bound, in binding order: with the defaults, Forward
// gives "W" and then "Up".
std::vector<std::string> KeyBindings::keysFor(DesktopAction action) const {
    std::vector<std::string> out;
    for (auto& [k, a] : keys_)
        if (a == action) out.push_back(k);
    return out;
}

std::vector<std::string> KeyBindings::padButtonsFor(DesktopAction action) const {
    std::vector<std::string> out;
    for (auto& [k, a] : pads_)
        if (a == action) out.push_back(k);
    return out;
}

// Erasing has to come before the append, because the lambda reads name and emplace_back moves from
// it. Binding "w" to Jump over the defaults drops "W" and puts "w" last, which leaves Forward with
// "Up".
void KeyBindings::bindKey(std::string name, DesktopAction action) {
    // One action per key: a later line for the same key wins.
    std::erase_if(keys_, [&](auto& kv) { return sameKey(kv.first, name); });
    keys_.emplace_back(std::move(name), action);
}

void KeyBindings::bindPadButton(std::string name, DesktopAction action) {
    std::erase_if(pads_, [&](auto& kv) { return sameKey(kv.first, name); });
    pads_.emplace_back(std::move(name), action);
}

void KeyBindings::setTargets(DesktopAction action, std::vector<std::string> names) {
    targets_[action] = std::move(names);
}

bool KeyBindings::isPadButtonName(std::string_view name) {
    return std::any_of(kPadButtons.begin(), kPadButtons.end(),
                       [&](std::string_view n) { return sameKey(n, name); });
}

bool KeyBindings::isMouseButtonName(std::string_view name) {
    return sameKey(name, "MouseLeft") || sameKey(name, "MouseRight") || sameKey(name, "MouseMiddle");
}

std::string KeyBindings::padButtonNames() {
    std::string out;
    for (std::string_view n : kPadButtons)
        out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

} // namespace wendra
