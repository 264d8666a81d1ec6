/*
 * Turns window events into what the game reads: touches, look axes, slider values and presses on
 * controls. handle() routes events by whether the world is in play: in play the mouse and keys
 * steer and press bound controls, otherwise they point at, focus and activate what is on the
 * screen, with ui_ holding the focus, hover and open dropdown between calls. Movement and jumping
 * become a finger on the game's stick area, queued through touch() like the other fingers.
 * beforeStep() has to follow the frame's events, because it uses up the gathered mouse travel and
 * feeds the queued touches to the game.
 */
#include "platform/desktop/InputMapper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/desktop/SceneTracker.h"
#include "platform/desktop/UiNavigator.h"
#include "platform/desktop/UiScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScreenTexture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace wendra {

namespace {

// At the game's default look sensitivity a pixel of mouse travel turns the view this many
// degrees; the look area turns 750 degrees a second for a full axis at that sensitivity.
constexpr float kDegreesPerPixel = 0.12f;
constexpr float kDegreesPerSecondAtFullAxis = 750.0f;
// A mouse moved this many pixels at once is the player's hand on it, not the desk shaking.
constexpr float kMouseMoved = 3;
// A gamepad's right stick at full tilt gives this much of the look axis.
constexpr float kPadLookAxis = 0.3f;
// Stick readings up to this size count as rest. The left stick is tested by its length, the right
// one axis by axis.
constexpr float kPadDeadZone = 0.2f;
// Frames a Space tap holds the stick finger down, long enough for the fixed step to see it.
constexpr int kJumpHoldFrames = 4;

// Keys that drive the focus outside play. handle() tests for them before it acts on a binding, so
// Space activates the focused control in a menu even when it is bound to a jump.
bool isMenuKey(const std::string& k) {
    return k == "Up" || k == "Down" || k == "Left" || k == "Right" || k == "Tab" || k == "Return" ||
           k == "Keypad Enter" || k == "Space";
}

// Screen textures that the game uses as touch buttons carry some behaviour of the game; the
// bare pictures (backgrounds, fades) carry only these.
bool isPassivePart(std::string_view type) {
    // A type name that is not listed counts as game behaviour, so a new purely visual component
    // has to be added here, or pictures that carry it become focus targets.
    static const char* passive[] = {"Transform", "ScreenTexture", "AudioSource", "Animation",
                                    "Animator",  "RectTransform", "Image",       "Text",
                                    "Renderer",  "Camera",        "Light",       "Particles"};
    for (const char* p : passive)
        if (type == p) return true;
    return false;
}

// Destroyed and disabled components do not count: a picture whose only behaviour is switched off
// is not offered as a button.
bool isTouchButton(ScreenTexture& s) {
    for (auto& c : s.gameObject().components())
        if (!c->destroyed() && c->enabled() && !isPassivePart(c->typeName())) return true;
    return false;
}

Vec2 centre(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Entries stay in drawnSliders with the frame they were last drawn in, so age decides whether a
// slider is still on screen. At frame 100 one drawn in frame 99 or 100 is returned, and one from
// frame 98 gives null.
const UiSystem::DrawnSlider* recentSlider(World& world, const std::string& path) {
    auto& sliders = world.ui().drawnSliders;
    auto it = sliders.find(path);
    if (it == sliders.end() || it->second.frame + 1 < world.time().frameCount) return nullptr;
    return &it->second;
}

} // namespace

InputMapper::InputMapper(DesktopOptions options) : options_(std::move(options)) {}

// Decides between steering and menu handling throughout the class. A stick area alone is not
// enough: a time scale of 0 or an open dropdown sends input to the menus even while the stick is
// present.
bool InputMapper::playing(World& world) const {
    return world.input().stickArea.present && world.time().timeScale > 0 && !ui_.openDropdown;
}

// ---------------------------------------------------------------- touches

void InputMapper::touch(int finger, TouchPhase phase, Vec2 position, int taps) {
    // A finger hands the game at most one event per frame. A press and release that arrive between
    // two flushes become a Began in thisFrame_ and an Ended in later_, fed one frame apart.
    PendingTouch t{finger, phase, position, taps};
    auto it = thisFrame_.find(finger);
    // Once a finger has something waiting, its further events must wait behind it, or a new move
    // could overtake a queued release. The test also protects the use of `it` below: with nothing
    // queued, getting past the first branch means the finger has an entry in thisFrame_.
    bool queuedLater =
        std::any_of(later_.begin(), later_.end(), [&](const PendingTouch& p) { return p.finger == finger; });
    if (it == thisFrame_.end() && !queuedLater) {
        thisFrame_.emplace(finger, t);
    } else if (!queuedLater && it->second.phase == TouchPhase::Moved && phase == TouchPhase::Moved) {
        it->second.position = position; // a frame sees where the finger got to, not every step
    } else {
        // A finger that began this frame ends on the next: the game sees the touch begin.
        later_.push_back(t);
    }
}

// Feeds this frame's touches, then promotes the oldest waiting event of each finger to be next
// frame's. Events left in later_ keep their order, so a finger with Ended, Began, Ended waiting
// needs three more flushes to play them out.
void InputMapper::flushTouches(World& world) {
    for (auto& [finger, t] : thisFrame_)
        world.input().feedTouch(t.finger, t.phase, t.position, t.taps);
    thisFrame_.clear();
    std::set<int> promoted;
    for (auto it = later_.begin(); it != later_.end();) {
        // insert() reports true only the first time a finger is met in this pass, which limits the
        // promotion to one event per finger.
        if (promoted.insert(it->finger).second) {
            thisFrame_.emplace(it->finger, *it);
            it = later_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- pointer

void InputMapper::pointerDown(World& world, int finger, Vec2 p) {
    // An open list takes the press before anything else. A press on an entry is only remembered,
    // and no touch is queued for it, so the game does not see a finger on whatever lies beneath
    // the list.
    if (ui_.openDropdown) {
        auto* d = ui_.openDropdown->getComponent<Dropdown>();
        auto elements = UiScene::collect(world);
        const UiElement* e = UiScene::find(elements, ui_.openDropdown.get());
        if (d && e) {
            auto entries = UiScene::dropdownEntries(e->rect, int(d->options.size()), world.ui().screenHeight);
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].contains(p)) {
                    pressedEntry_ = int(i);
                    ui_.highlight = int(i);
                    fingersDown_.insert(finger);
                    return;
                }
        }
        // A press outside the open list closes it and goes no further, as lists do.
        ui_.openDropdown = nullptr;
        // The finger is not added to fingersDown_ here, so pointerUp() ignores its release and the
        // press that closed the list cannot click what was behind it.
        pressedEntry_ = -1;
        return;
    }
    fingersDown_.insert(finger);
    // The game gets the raw touch as well as the control handling below, because its touch buttons
    // are read from touches rather than from the UI elements.
    touch(finger, TouchPhase::Began, p);
    for (auto& [path, s] : world.ui().drawnSliders) {
        // Sliders not drawn in this frame or the last are leftovers; without this check a press
        // could grab one from a screen that has closed.
        if (s.frame + 1 < world.time().frameCount) continue;
        Rect track = UiScene::guiToScreen(s.rect, world.ui().screenHeight);
        if (track.contains(p)) {
            ui_.draggedSlider = path;
            // The value jumps to the pressed point at once. Returning here leaves presses_ without
            // a control, so nothing under the slider gets a click.
            world.ui().pushSliderValue(
                path, UiScene::sliderValueAt(track, s.min, s.max, p.x, world.ui().screenWidth));
            return;
        }
    }
    UiScene::Hit hit = UiScene::pick(UiScene::collect(world), p);
    // The control is remembered per finger, so each release is compared with what that same finger
    // pressed. An empty reference is stored when the press hit no control.
    presses_[finger] = {hit.control ? hit.control->ref() : Ref<GameObject>()};
    if (finger == kMouseFinger) ui_.pressed = presses_[finger].control;
    if (hit.control && hit.control->getComponent<Button>()) Button::sendPointer(*hit.control, true);
}

void InputMapper::pointerMove(World& world, int finger, Vec2 p) {
    bool down = fingersDown_.count(finger) != 0;
    // With a dropdown entry pressed no Began was queued for this finger, so no Moved may be sent
    // either.
    if (down && pressedEntry_ < 0) touch(finger, TouchPhase::Moved, p);
    if (finger == kMouseFinger) {
        // Hover belongs to the mouse alone and is picked afresh on each move, so it clears when
        // the pointer leaves a control.
        ui_.hovered = nullptr;
        if (GameObject* c = UiScene::pick(UiScene::collect(world), p).control) ui_.hovered = c->ref();
    }
    if (!ui_.draggedSlider.empty() && down) {
        // The drag does nothing while the slider is not being drawn. Its range and track are read
        // again on each move, so a changed layout is followed.
        if (auto* s = recentSlider(world, ui_.draggedSlider)) {
            Rect track = UiScene::guiToScreen(s->rect, world.ui().screenHeight);
            world.ui().pushSliderValue(ui_.draggedSlider, UiScene::sliderValueAt(track, s->min, s->max, p.x,
                                                                                 world.ui().screenWidth));
        }
    }
    // The highlight follows the pointer with or without a button held, and stays on the last entry
    // when the pointer leaves the list.
    if (ui_.openDropdown) {
        auto* d = ui_.openDropdown->getComponent<Dropdown>();
        auto elements = UiScene::collect(world);
        if (const UiElement* e = UiScene::find(elements, ui_.openDropdown.get()); d && e) {
            auto entries = UiScene::dropdownEntries(e->rect, int(d->options.size()), world.ui().screenHeight);
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].contains(p)) ui_.highlight = int(i);
        }
    }
}

void InputMapper::pointerUp(World& world, int finger, Vec2 p) {
    // A release without a recorded press is dropped. That covers a press that closed a dropdown
    // and a mouse button that went down during play.
    if (!fingersDown_.erase(finger)) return;
    if (pressedEntry_ >= 0) {
        int entry = pressedEntry_;
        pressedEntry_ = -1;
        GameObject* open = ui_.openDropdown.get();
        // The list closes whatever the outcome. The choice is made only when the release lands on
        // the entry that was pressed: pressing the second entry and letting go over the third
        // chooses nothing.
        ui_.openDropdown = nullptr;
        if (!open) return;
        auto* d = open->getComponent<Dropdown>();
        auto elements = UiScene::collect(world);
        const UiElement* e = UiScene::find(elements, open);
        if (d && e) {
            auto entries = UiScene::dropdownEntries(e->rect, int(d->options.size()), world.ui().screenHeight);
            if (std::size_t(entry) < entries.size() && entries[std::size_t(entry)].contains(p))
                d->playerChoose(entry);
        }
        return;
    }
    touch(finger, TouchPhase::Ended, p);
    // The end of a mouse drag on a slider is not a click, so it returns before the control under
    // the pointer is considered.
    if (finger == kMouseFinger && !ui_.draggedSlider.empty()) {
        ui_.draggedSlider.clear();
        return;
    }
    GameObject* pressed = presses_[finger].control.get();
    presses_.erase(finger);
    if (finger == kMouseFinger) ui_.pressed = nullptr;
    if (!pressed) return;
    // The button gets its pointer-up even when the release is elsewhere, to match the pointer-down
    // sent by pointerDown(). Only the tap depends on where the finger lifted.
    if (pressed->getComponent<Button>()) Button::sendPointer(*pressed, false);
    // A click is a press and a release on the same control, as a tap is.
    if (UiScene::pick(UiScene::collect(world), p).control == pressed) activate(world, *pressed);
}

// Shared by pointer clicks and the focus keys. A dropdown is only opened here, with its current
// value highlighted; the choice comes later from pointerUp() or chooseHighlighted().
void InputMapper::activate(World& world, GameObject& control) {
    (void)world;
    if (auto* b = control.getComponent<Button>()) {
        b->playerTap();
    } else if (auto* t = control.getComponent<Toggle>()) {
        t->playerToggle(!t->isOn());
    } else if (auto* d = control.getComponent<Dropdown>()) {
        if (d->accepts() && !d->options.empty()) {
            // Opening the list also makes playing() false, so the next keys and clicks go to the
            // list.
            ui_.openDropdown = control.ref();
            ui_.highlight = d->value();
        }
    }
}

// ---------------------------------------------------------------- actions

GameObject* InputMapper::resolveTarget(World& world, const std::string& name) {
    return resolveTarget(world, name, nullptr);
}

// Finds an object by plain name, or by a path that starts with '@': a component type, then
// reference fields to follow from it. "@A.b.c" takes the first live component of type A, reads its
// field b, then field c of the component b refers to, and returns the object reached. An unknown
// type, a missing field or an empty reference gives null.
GameObject* InputMapper::resolveTarget(World& world, const std::string& name, TypeCache* cache) {
    if (name.empty()) return nullptr;
    if (name[0] != '@') return world.find(name);
    std::vector<std::string> parts;
    std::string cur;
    for (char c : name.substr(1)) {
        if (c == '.') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    const ComponentInfo* info = ComponentRegistry::instance().find(parts[0]);
    if (!info) return nullptr;
    // The cache is used only when the world has a tracker, since its change count is what shows
    // that cached results are out of date. Without one each call searches the world.
    const SceneTracker* tracker = cache ? SceneTracker::of(world) : nullptr;
    if (tracker && (!cache->valid || cache->changes != tracker->componentChanges())) {
        cache->first.clear();
        cache->changes = tracker->componentChanges();
        cache->valid = true;
    }
    Component* comp = nullptr;
    auto known = tracker ? cache->first.find(parts[0]) : TypeCache::Map::iterator{};
    // A null entry counts as known: a type with no live component is not searched for again until
    // the change count moves. A cached component that has since been destroyed forces a new
    // search.
    if (tracker && known != cache->first.end() && !(known->second && known->second->destroyed())) {
        comp = known->second.get();
    } else {
        for (GameObject* o : world.allObjects()) {
            for (auto& c : o->components())
                if (!c->destroyed() && info->isInstance(c.get())) {
                    comp = c.get();
                    break;
                }
            if (comp) break;
        }
        if (tracker) cache->first[parts[0]] = comp;
    }
    if (!comp) return nullptr;
    GameObject* object = &comp->gameObject();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // A reference can name an object without a component. That is fine as the last step of the
        // path, but there are no fields to read if another part follows.
        if (!comp) return nullptr;
        Fields f;
        comp->describe(f);
        const FieldSlot* slot = f.findField(parts[i]);
        if (!slot) return nullptr;
        Value v = slot->type->get(slot->ptr);
        if (!v.is<RefValue>() || !v.as<RefValue>().object) return nullptr;
        object = v.as<RefValue>().object;
        comp = v.as<RefValue>().component;
    }
    return object;
}

// Targets are tried in the order the binding lists them, and the first that is active and can take
// a press wins. With two names listed, the second is used while the first is hidden or refuses
// presses.
GameObject* InputMapper::actionTarget(World& world, DesktopAction action) const {
    for (const std::string& name : options_.bindings.targets(action)) {
        GameObject* o = resolveTarget(world, name, &types_);
        if (!o || !o->activeInHierarchy()) continue;
        if (auto* b = o->getComponent<Button>()) {
            if (b->accepts()) return o;
            // An object that has its own button or picture is judged by that alone; its children
            // are searched only when it has neither.
            continue;
        }
        if (auto* s = o->getComponent<ScreenTexture>()) {
            if (s->isActiveAndEnabled()) return o;
            continue;
        }
        if (auto* b = o->getComponentInChildren<Button>(); b && b->accepts()) return &b->gameObject();
    }
    return nullptr;
}

void InputMapper::pressAction(World& world, DesktopAction action, bool down) {
    if (down) {
        GameObject* o = actionTarget(world, action);
        if (!o) return;
        // The release must reach the object that got the press. By then actionTarget() might pick
        // another, so the reference is kept until the key comes up.
        pressedTargets_[action] = o->ref();
        if (o->getComponent<Button>()) {
            Button::sendPointer(*o, true);
        } else if (auto* s = o->getComponent<ScreenTexture>()) {
            touch(kTapFinger, TouchPhase::Began, centre(s->screenRect()));
        }
        return;
    }
    auto it = pressedTargets_.find(action);
    if (it == pressedTargets_.end()) return;
    GameObject* o = it->second.get();
    // Removed before the object is checked, so a target destroyed while held leaves no entry
    // behind.
    pressedTargets_.erase(it);
    if (!o) return;
    if (auto* b = o->getComponent<Button>()) {
        Button::sendPointer(*o, false);
        // The tap comes with the release, as with a click. A picture gets no call of its own: the
        // game sees a finger begin and end at its centre.
        b->playerTap();
    } else if (auto* s = o->getComponent<ScreenTexture>()) {
        touch(kTapFinger, TouchPhase::Ended, centre(s->screenRect()));
    }
}

// ---------------------------------------------------------------- menus

std::vector<InputMapper::FocusTarget> InputMapper::focusTargets(World& world) const {
    std::vector<FocusTarget> out;
    for (const UiElement& e : UiScene::collect(world)) {
        // Controls that refuse input are left out, so the focus cannot be moved onto them. The
        // test that the object is its own control keeps a control's inner parts from being listed
        // as separate stops.
        bool accepts = (e.button && e.button->accepts()) || (e.toggle && e.toggle->accepts()) ||
                       (e.dropdown && e.dropdown->accepts());
        if (accepts && e.object == e.control) out.push_back({e.rect, e.object->ref(), {}});
    }
    // Sliders have no object to refer to, so they are identified by path. A target therefore has
    // either an object or a slider path, and navigate() and tabFocus() tell them apart by whether
    // the path is empty.
    for (auto& [path, s] : world.ui().drawnSliders)
        if (s.frame + 1 >= world.time().frameCount)
            out.push_back({UiScene::guiToScreen(s.rect, world.ui().screenHeight), {}, path});
    for (GameObject* o : world.allObjects())
        if (o->activeInHierarchy())
            if (auto* s = o->getComponent<ScreenTexture>(); s && s->isActiveAndEnabled() && isTouchButton(*s))
                out.push_back({s->screenRect(), o->ref(), {}});
    return out;
}

// Moves the focus toward a direction, with positive y upward, and returns false when there is
// nowhere to go. The targets are gathered anew each time; if the old focus is no longer among
// them, `from` stays -1 and the step starts without an origin.
bool InputMapper::navigate(World& world, Vec2 direction) {
    auto targets = focusTargets(world);
    if (targets.empty()) return false;
    std::vector<Rect> rects;
    int from = -1;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        rects.push_back(targets[i].rect);
        bool isFocus = targets[i].slider.empty()
                           ? (ui_.focused && targets[i].object.get() == ui_.focused.get())
                           : targets[i].slider == ui_.focusedSlider;
        if (isFocus) from = int(i);
    }
    int to = UiNavigator::step(rects, from, direction);
    if (to < 0) return false;
    // Both are assigned together, so moving to a slider clears the focused object and moving to an
    // object clears the slider.
    ui_.focused = targets[std::size_t(to)].object;
    ui_.focusedSlider = targets[std::size_t(to)].slider;
    ui_.showFocus = true;
    return true;
}

// Uses the same targets and focus rules as navigate(), but steps through them in sequence rather
// than by direction.
void InputMapper::tabFocus(World& world, bool backwards) {
    auto targets = focusTargets(world);
    std::vector<Rect> rects;
    int from = -1;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        rects.push_back(targets[i].rect);
        if (targets[i].slider.empty() ? (ui_.focused && targets[i].object.get() == ui_.focused.get())
                                      : targets[i].slider == ui_.focusedSlider)
            from = int(i);
    }
    int to = UiNavigator::next(rects, from, backwards);
    if (to < 0) return;
    ui_.focused = targets[std::size_t(to)].object;
    ui_.focusedSlider = targets[std::size_t(to)].slider;
    ui_.showFocus = true;
}

void InputMapper::activateFocused(World& world) {
    // A slider has nothing to activate; menuKey() changes it with Left and Right.
    if (!ui_.focusedSlider.empty()) return;
    GameObject* o = ui_.focused.get();
    if (!o || !o->activeInHierarchy()) {
        // With no usable focus the key only places one, so the player sees what is selected before
        // a second press activates it.
        navigate(world, {0, -1});
        return;
    }
    ui_.showFocus = true;
    if (auto* b = o->getComponent<Button>()) {
        Button::sendPointer(*o, true);
        Button::sendPointer(*o, false);
        b->playerTap();
    } else if (auto* s = o->getComponent<ScreenTexture>()) {
        // Both events are queued in one call, but touch() holds the second back, so the game sees
        // the finger down in one frame and up in the next.
        touch(kTapFinger, TouchPhase::Began, centre(s->screenRect()));
        touch(kTapFinger, TouchPhase::Ended, centre(s->screenRect()));
    } else {
        activate(world, *o);
    }
}

// Presses the cancel button of the screen and returns whether there was one. handle() lets Escape
// go on to its bound action when this returns false.
bool InputMapper::pressCancel(World& world) {
    std::vector<UiElement> elements = UiScene::collect(world);
    // The topmost screen's way out: a panel drawn over another answers first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Button* b = it->button;
        if (!b || !b->cancel || !b->accepts() || it->object != it->control) continue;
        Button::sendPointer(*it->object, true);
        Button::sendPointer(*it->object, false);
        b->playerTap();
        return true;
    }
    return false;
}

void InputMapper::moveDropdownHighlight(World& world, int delta) {
    (void)world;
    auto* d = ui_.openDropdown ? ui_.openDropdown->getComponent<Dropdown>() : nullptr;
    if (!d || d->options.empty()) return;
    // The highlight stops at the ends instead of wrapping: with five options it stays within 0 to
    // 4.
    ui_.highlight = std::clamp(ui_.highlight + delta, 0, int(d->options.size()) - 1);
}

void InputMapper::chooseHighlighted(World& world) {
    (void)world;
    GameObject* open = ui_.openDropdown.get();
    // Closed before the choice is delivered, and closed even when there is nothing to choose.
    ui_.openDropdown = nullptr;
    if (!open) return;
    if (auto* d = open->getComponent<Dropdown>(); d && ui_.highlight >= 0) d->playerChoose(ui_.highlight);
}

void InputMapper::menuKey(World& world, const std::string& key, bool repeat) {
    (void)repeat;
    auto* slider = ui_.focusedSlider.empty() ? nullptr : recentSlider(world, ui_.focusedSlider);
    if (slider && (key == "Left" || key == "Right")) {
        // One press moves the slider by a fiftieth of its range: from 0 to 10 that is 0.2. Up and
        // Down fall through to navigate(), so the focus can still leave a slider.
        float step = (slider->max - slider->min) * 0.02f * (key == "Left" ? -1.0f : 1.0f);
        world.ui().pushSliderValue(ui_.focusedSlider, slider->value + step);
        return;
    }
    if (key == "Up") navigate(world, {0, 1});
    if (key == "Down") navigate(world, {0, -1});
    if (key == "Left") navigate(world, {-1, 0});
    if (key == "Right") navigate(world, {1, 0});
    if (key == "Tab") tabFocus(world, false);
    if (key == "Return" || key == "Keypad Enter" || key == "Space") activateFocused(world);
}

// ---------------------------------------------------------------- events

void InputMapper::noteDevice(const DesktopEvent& e) {
    using K = DesktopEvent::Kind;
    // Only deliberate input switches the device. Releases are ignored, and so are small mouse
    // movements and stick readings within the dead zone, so a gamepad at rest does not take over
    // from the keyboard.
    switch (e.kind) {
    case K::PointerDown:
    case K::KeyDown:
        ui_.device = InputDevice::KeyboardAndMouse;
        break;
    case K::PointerMove:
        if (glm::length(e.motion) >= kMouseMoved) ui_.device = InputDevice::KeyboardAndMouse;
        break;
    case K::TouchDown:
        ui_.device = InputDevice::Touch;
        break;
    case K::PadButtonDown:
        ui_.device = InputDevice::Gamepad;
        break;
    case K::PadAxis:
        if (std::fabs(e.value) > kPadDeadZone) ui_.device = InputDevice::Gamepad;
        break;
    default:
        break;
    }
}

void InputMapper::handle(World& world, const DesktopEvent& e) {
    using K = DesktopEvent::Kind;
    noteDevice(e);
    // Read once, before the event acts, so an event that opens or closes something is still
    // handled wholly under the mode it arrived in.
    const bool play = playing(world);
    switch (e.kind) {
    case K::PointerDown:
    case K::PointerUp: {
        bool down = e.kind == K::PointerDown;
        if (play) {
            static const char* names[] = {"", "MouseLeft", "MouseMiddle", "MouseRight"};
            // In play the mouse buttons are keys like others, looked up by name. The position is
            // not used, and buttons numbered above 3 do nothing.
            if (e.button >= 1 && e.button <= 3)
                if (auto a = options_.bindings.forKey(names[e.button]); a && pressesControl(*a))
                    pressAction(world, *a, down);
            return;
        }
        if (e.button != 1) return;
        ui_.showFocus = false;
        down ? pointerDown(world, kMouseFinger, e.position) : pointerUp(world, kMouseFinger, e.position);
        return;
    }
    case K::PointerMove:
        if (play) {
            // Several moves can arrive in a frame; they add up here until beforeStep() turns the
            // sum into look axes.
            lookDelta_ += e.motion;
            return;
        }
        pointerMove(world, kMouseFinger, e.position);
        return;
    case K::TouchDown:
    case K::TouchMove:
    case K::TouchUp: {
        auto it = screenFingers_.find(e.finger);
        if (it == screenFingers_.end()) {
            // A move or release of a finger whose press was not seen has no id to belong to and is
            // dropped.
            if (e.kind != K::TouchDown) return;
            int id = kFirstScreenFinger;
            // The new id is one above the highest in use, so it cannot match a finger still down.
            // If the first two ids are taken and the first finger lifts, the next still gets the
            // third id; numbering starts again once no finger is left.
            for (auto& [k, v] : screenFingers_)
                id = std::max(id, v + 1);
            it = screenFingers_.emplace(e.finger, id).first;
        }
        int finger = it->second;
        if (e.kind == K::TouchDown) pointerDown(world, finger, e.position);
        if (e.kind == K::TouchMove) pointerMove(world, finger, e.position);
        if (e.kind == K::TouchUp) {
            pointerUp(world, finger, e.position);
            // Erased only after pointerUp() has used the id.
            screenFingers_.erase(it);
        }
        return;
    }
    case K::KeyDown: {
        auto action = options_.bindings.forKey(e.name);
        if (!play) {
            // An open list swallows each key, including ones bound to actions, so nothing else
            // reacts while the player chooses.
            if (ui_.openDropdown) {
                if (e.name == "Up" || e.name == "W") moveDropdownHighlight(world, -1);
                if (e.name == "Down" || e.name == "S") moveDropdownHighlight(world, 1);
                if (e.name == "Return" || e.name == "Keypad Enter" || e.name == "Space")
                    chooseHighlighted(world);
                if (e.name == "Escape") ui_.openDropdown = nullptr;
                return;
            }
            // Repeats are left out, so holding Escape does not back out of several screens in a
            // row.
            if (e.name == "Escape" && !e.repeat && pressCancel(world)) return;
            if (isMenuKey(e.name)) {
                menuKey(world, e.name, e.repeat);
                return;
            }
            // Keys bound to movement work as arrows in menus, whatever the player bound them to.
            // Repeats are passed on here, so a held key keeps moving the focus.
            if (action && (*action == DesktopAction::Forward || *action == DesktopAction::Back ||
                           *action == DesktopAction::Left || *action == DesktopAction::Right)) {
                static const std::map<DesktopAction, const char*> asArrow{{DesktopAction::Forward, "Up"},
                                                                          {DesktopAction::Back, "Down"},
                                                                          {DesktopAction::Left, "Left"},
                                                                          {DesktopAction::Right, "Right"}};
                menuKey(world, asArrow.at(*action), e.repeat);
                return;
            }
        }
        // From here on a held key counts once: its repeats would press the control again or flip
        // the fullscreen toggle back and forth.
        if (e.repeat || !action) return;
        switch (*action) {
        case DesktopAction::Forward:
        case DesktopAction::Back:
        case DesktopAction::Left:
        case DesktopAction::Right:
            // Stored by key name rather than by direction: with two keys bound to Forward, letting
            // go of one leaves the other still walking.
            heldKeys_[e.name] = *action;
            break;
        case DesktopAction::Jump:
            // Stage 1 lifts a stick finger that is already down before the jump tap; stage 2 makes
            // the tap right away. updateStick() carries it out.
            if (play) jumpStage_ = stickDown_ ? 1 : 2;
            break;
        case DesktopAction::Fullscreen:
            fullscreenToggle_ = true;
            break;
        case DesktopAction::Captions:
            captionsToggle_ = true;
            break;
        default:
            // The action is kept with the key, so the release finds what the press started without
            // asking the bindings again.
            heldActions_[e.name] = *action;
            pressAction(world, *action, true);
            break;
        }
        return;
    }
    case K::KeyUp: {
        // Releases are handled the same in play and in menus, so a key pressed in one and let go
        // in the other does not stay held.
        heldKeys_.erase(e.name);
        auto it = heldActions_.find(e.name);
        if (it != heldActions_.end()) {
            DesktopAction a = it->second;
            heldActions_.erase(it);
            pressAction(world, a, false);
        }
        return;
    }
    case K::PadButtonDown:
    case K::PadButtonUp: {
        bool down = e.kind == K::PadButtonDown;
        // The prefix keeps gamepad buttons apart from keyboard keys of the same name, since both
        // share heldActions_.
        std::string key = "pad:" + e.name;
        if (!play && down) {
            if (ui_.openDropdown) {
                if (e.name == "dpup") moveDropdownHighlight(world, -1);
                if (e.name == "dpdown") moveDropdownHighlight(world, 1);
                if (e.name == "a") chooseHighlighted(world);
                if (e.name == "b") ui_.openDropdown = nullptr;
                return;
            }
            if (e.name == "dpup") return menuKey(world, "Up", false);
            if (e.name == "dpdown") return menuKey(world, "Down", false);
            if (e.name == "dpleft") return menuKey(world, "Left", false);
            if (e.name == "dpright") return menuKey(world, "Right", false);
            if (e.name == "a") return activateFocused(world);
            // B is the way back wherever a screen has one, whatever it does in play.
            if (e.name == "b") {
                pressCancel(world);
                return;
            }
        }
        auto action = options_.bindings.forPadButton(e.name);
        // A release looks only at what was held. A button used for menu navigation was never
        // stored, so letting it go does nothing.
        if (!down) {
            auto it = heldActions_.find(key);
            if (it != heldActions_.end()) {
                DesktopAction a = it->second;
                heldActions_.erase(it);
                pressAction(world, a, false);
            }
            return;
        }
        if (!action) return;
        if (*action == DesktopAction::Jump) {
            if (play) jumpStage_ = stickDown_ ? 1 : 2;
        } else if (*action == DesktopAction::Fullscreen) {
            fullscreenToggle_ = true;
        } else if (*action == DesktopAction::Captions) {
            captionsToggle_ = true;
        } else if (pressesControl(*action)) {
            heldActions_[key] = *action;
            pressAction(world, *action, true);
        }
        return;
    }
    case K::PadAxis:
        if (e.name == "leftx") leftStick_.x = e.value;
        if (e.name == "lefty") leftStick_.y = e.value;
        if (e.name == "rightx") rightStick_.x = e.value;
        if (e.name == "righty") rightStick_.y = e.value;
        return;
    case K::PadRemoved:
        // No further axis events come from a removed gamepad, so its last tilt would otherwise
        // keep the player walking and turning.
        leftStick_ = rightStick_ = Vec2(0);
        return;
    case K::FocusLost:
        // Keys let go while another window had the focus would otherwise stay held.
        heldKeys_.clear();
        for (auto& [k, a] : std::map<std::string, DesktopAction>(heldActions_))
            pressAction(world, a, false);
        heldActions_.clear();
        leftStick_ = rightStick_ = Vec2(0);
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------- per frame

Vec2 InputMapper::moveVector() const {
    bool forwardHeld = false, backHeld = false, leftHeld = false, rightHeld = false;
    for (auto& [k, a] : heldKeys_) {
        forwardHeld |= a == DesktopAction::Forward;
        backHeld |= a == DesktopAction::Back;
        leftHeld |= a == DesktopAction::Left;
        rightHeld |= a == DesktopAction::Right;
    }
    // Opposite keys cancel: Left with Right gives an x of 0.
    Vec2 v{float(rightHeld) - float(leftHeld), float(forwardHeld) - float(backHeld)};
    if (v.x != 0 && v.y != 0) {
        // The stick counts an exact diagonal as neither forward nor sideways and crawls; a key
        // diagonal leans toward walking, as a thumb would.
        v = {0.5f * v.x, 0.866f * v.y};
    }
    // Keys win over the left stick, which is read only when they give no movement. Tilts shorter
    // than 1 keep their length, so a gentle push stays gentle.
    if (v == Vec2(0) && glm::length(leftStick_) > kPadDeadZone) {
        v = leftStick_;
        if (glm::length(v) > 1) v = glm::normalize(v);
    }
    return v;
}

// Plays the player's thumb on the stick area, choosing at most one touch event per call. stickAt_
// keeps the last position sent, so a lift happens where the finger was.
void InputMapper::updateStick(World& world) {
    const Input::StickArea& area = world.input().stickArea;
    const bool play = playing(world);
    if (!play || !area.present) {
        // Leaving play lifts the finger and forgets a jump in progress, so neither carries over
        // into the next time the stick appears.
        if (stickDown_) touch(kStickFinger, TouchPhase::Ended, stickAt_);
        stickDown_ = false;
        jumpStage_ = 0;
        jumpHold_ = 0;
        return;
    }
    Vec2 v = moveVector();
    Vec2 target = area.centre + v * area.radius;
    if (jumpStage_ == 1) {
        // A second tap needs the finger lifted first; it comes down again on the next frame.
        touch(kStickFinger, TouchPhase::Ended, stickAt_);
        stickDown_ = false;
        jumpStage_ = 2;
        return;
    }
    if (jumpStage_ == 2) {
        // The tap count of 2 passed to touch() marks the jump. It lands where the keys push, or on
        // the centre when none is held, so a running jump keeps its direction.
        stickAt_ = v == Vec2(0) ? area.centre : target;
        touch(kStickFinger, TouchPhase::Began, stickAt_, 2);
        stickDown_ = true;
        jumpStage_ = 0;
        jumpHold_ = kJumpHoldFrames;
        return;
    }
    if (v != Vec2(0)) {
        if (!stickDown_) {
            // Down on the knob first, then out to where the keys push it.
            stickAt_ = area.centre;
            touch(kStickFinger, TouchPhase::Began, stickAt_);
            stickDown_ = true;
        } else if (target != stickAt_) {
            stickAt_ = target;
            touch(kStickFinger, TouchPhase::Moved, stickAt_);
        }
        jumpHold_ = 0;
    } else if (stickDown_) {
        // After a standing jump the finger stays down for four more calls and lifts on the fifth.
        // Moving clears the count, because the finger then stays down for the walk anyway.
        if (jumpHold_ > 0) {
            --jumpHold_;
            return;
        }
        touch(kStickFinger, TouchPhase::Ended, stickAt_);
        stickDown_ = false;
    }
}

// Brings the frame's gathered input together and feeds it to the world. The touches are flushed at
// the end, so the stick events and menu presses queued above them are included.
void InputMapper::beforeStep(World& world, double realDt) {
    const bool play = playing(world);
    if (play && !wasPlaying_) {
        // Into play: a finger the mouse still held on the menu lets go.
        for (int f : std::set<int>(fingersDown_))
            if (f == kMouseFinger) {
                touch(f, TouchPhase::Ended, Vec2(0));
                fingersDown_.erase(f);
            }
        ui_.pressed = nullptr;
        ui_.hovered = nullptr;
        ui_.showFocus = false;
    }
    // Movement keys held as play ends are forgotten, so the player does not walk off by themselves
    // when it resumes; the key has to be pressed again.
    if (!play && wasPlaying_) heldKeys_.clear();
    wasPlaying_ = play;

    updateStick(world);

    Input& in = world.input();
    if (play) {
        const Time& t = world.time();
        // Follows the step's own limits: real time is capped at maximumDeltaTime and scaled. The
        // floor of 1e-4 keeps the division below finite when no time has passed.
        float dt = std::max(float(std::min(realDt, double(t.maximumDeltaTime))) * t.timeScale, 1e-4f);
        // Mouse travel is a distance but the axis is a speed, so it is divided by the frame's
        // time. At sensitivity 1 and 1/60 s, 10 pixels give 10 * 0.12 / 750 * 60 = 0.096, which at
        // 750 degrees a second turns 1.2 degrees in that frame: 0.12 per pixel at any frame rate.
        float k = kDegreesPerPixel / kDegreesPerSecondAtFullAxis * options_.mouseSensitivity / dt;
        Vec2 look = lookDelta_ * k;
        if (options_.invertMouseY) look.y = -look.y;
        // Rescales the tilt beyond the dead zone to 0..1 and squares it for fine aim near the
        // middle, keeping the sign. A tilt of 0.6 becomes 0.5, then 0.25, then 0.075 of the axis.
        auto curve = [](float v) {
            float a = std::fabs(v) < kPadDeadZone ? 0.0f : (std::fabs(v) - kPadDeadZone) / (1 - kPadDeadZone);
            return std::copysign(a * a, v) * kPadLookAxis;
        };
        look += Vec2(curve(rightStick_.x), curve(rightStick_.y));
        in.setAxis("Horizontal", look.x);
        in.setAxis("Vertical", look.y);
    } else if (in.axis("Horizontal") != 0 || in.axis("Vertical") != 0) {
        // Outside play the axes are cleared once, so the view does not keep turning at the last
        // speed.
        in.setAxis("Horizontal", 0);
        in.setAxis("Vertical", 0);
    }
    // Cleared in menus too, so travel gathered just before play stopped does not swing the view
    // when it resumes.
    lookDelta_ = Vec2(0);

    // The left stick walks through menus too: a step when pushed, then steadily while held.
    if (!play && glm::length(leftStick_) > 0.6f) {
        navRepeat_ -= float(realDt);
        if (!navHeld_ || navRepeat_ <= 0) {
            // The larger axis decides and a tie goes to up or down, so a slanted push still moves
            // in one direction.
            Vec2 d = std::fabs(leftStick_.x) > std::fabs(leftStick_.y) ? Vec2(leftStick_.x > 0 ? 1 : -1, 0)
                                                                       : Vec2(0, leftStick_.y > 0 ? 1 : -1);
            if (ui_.openDropdown)
                moveDropdownHighlight(world, d.y > 0 ? -1 : (d.y < 0 ? 1 : 0));
            else
                navigate(world, d);
            // The first step comes at once, the second after 0.4 s and the rest every 0.15 s, so a
            // short push moves only one place.
            navRepeat_ = navHeld_ ? 0.15f : 0.4f;
            navHeld_ = true;
        }
    } else {
        navHeld_ = false;
    }

    // A control hidden since the last frame loses the focus, so activateFocused() cannot press it
    // out of sight.
    if (ui_.focused && !ui_.focused->activeInHierarchy()) ui_.focused = nullptr;
    flushTouches(world);
}

} // namespace wendra
