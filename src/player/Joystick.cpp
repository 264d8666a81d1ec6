#include "player/Joystick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "player/Footsteps.h"

#include <algorithm>
#include <cmath>

namespace wendra {

WENDRA_REGISTER_COMPONENT(Joystick);

std::vector<Ref<Joystick>> Joystick::joysticks;
bool Joystick::enumeratedJoysticks = false;

namespace {
// The knob's size and rest place, as shares of the screen: the same spot under the thumb on
// every phone.
constexpr float kKnobSide = 0.13f;   // of the screen width
constexpr float kKnobLeft = 0.09f;   // of the screen width
constexpr float kKnobBottom = 0.13f; // of the screen height
// The knob may travel a little further right and up than its own size; the factor works on
// screen coordinates, as it always has, so the stick reads a little over 1 forward and right.
constexpr float kTravelStretch = 1.09f;
// A finger put down exactly on the knob's edge still takes it (drivers put it down at full
// travel, which is the edge).
constexpr float kEdgeSlack = 0.5f; // pixels

float deadZoned(float p, float dead, bool normalize) {
    float a = std::fabs(p);
    if (a < dead) return 0;
    if (normalize && dead < 1) return std::copysign((a - dead) / (1 - dead), p);
    return p;
}
} // namespace

void Joystick::describe(Fields& f) {
    WENDRA_FIELDS(f, touchPad, touchZone, deadZone, normalize, position, tapCount, lastFingerId,
                  tapTimeWindow, fingerDownPos, fingerDownTime, defaultRect, guiBoundary, guiTouchOffset,
                  guiCenter, havestopped, joystickRing);
    // Found for itself when it starts.
    WENDRA_OPTIONAL_FIELDS(f, gui, footstepScriptHolder);
    WENDRA_OPS(f, ResetJoystick);
    f.prop("IsFingerDown", [this] { return Value(IsFingerDown()); });
}

void Joystick::start() {
    GameObject* camera = world().find("Main Camera");
    footstepScriptHolder = camera ? camera->getComponent<Footsteps>() : nullptr;
    if (!gui) gui = gameObject().getComponent<ScreenTexture>();
    if (!gui) {
        world().reportFault(objectPath(&gameObject()) + ".Joystick.gui: " + objectPath(&gameObject()) +
                            " carries no ScreenTexture");
        return;
    }
    // The picture's own offset on the screen is cleared, so that the rectangle alone says
    // where the knob is.
    Transform& at = gui->transform();
    Vec3 p = at.position();
    at.setPosition({0, 0, p.z});

    const auto& ui = world().ui();
    const float w = float(ui.screenWidth), h = float(ui.screenHeight);
    const float side = kKnobSide * w;
    defaultRect = {kKnobLeft * w, kKnobBottom * h, side, side};
    gui->rect = defaultRect;
    if (joystickRing) joystickRing->rect = defaultRect;

    if (!touchPad) {
        guiTouchOffset = {defaultRect.width / 2, defaultRect.height / 2};
        guiCenter = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
        guiBoundary = {defaultRect.x - guiTouchOffset.x, defaultRect.y - guiTouchOffset.y,
                       2 * guiTouchOffset.x, 2 * guiTouchOffset.y};
    } else if (!gui->texture.empty()) {
        touchZone = defaultRect;
    }
}

void Joystick::findSticks() {
    joysticks.clear();
    for (Joystick* j : world().findObjectsOfType<Joystick>())
        joysticks.emplace_back(j);
    enumeratedJoysticks = true;
}

bool Joystick::hits(Vec2 p) const {
    if (touchPad) return touchZone.contains(p);
    if (!gui || !gui->isActiveAndEnabled()) return false;
    Rect r = gui->screenRect();
    return p.x >= r.x - kEdgeSlack && p.x <= r.x + r.width + kEdgeSlack && p.y >= r.y - kEdgeSlack &&
           p.y <= r.y + r.height + kEdgeSlack;
}

void Joystick::walkFootsteps() {
    footstepScriptHolder->walk();
}

void Joystick::update(float dt) {
    // A scene load or a test world leaves handles to sticks that are gone: look again.
    if (!enumeratedJoysticks || std::any_of(joysticks.begin(), joysticks.end(), [](auto& j) { return !j; }))
        findSticks();

    if (tapTimeWindow > 0) {
        tapTimeWindow -= dt;
        walkFootsteps();
        havestopped = false;
    } else {
        tapCount = 0;
    }

    const std::vector<Touch>& touches = world().input().touches();
    if (touches.empty()) {
        ResetJoystick();
    } else {
        for (const Touch& touch : touches) {
            if (lastFingerId == -1 && hits(touch.position)) {
                if (touchPad && gui) {
                    gui->color.a = kPadAlphaDown;
                    fingerDownPos = touch.position;
                    fingerDownTime = float(world().time().time);
                }
                lastFingerId = touch.fingerId;
                if (tapTimeWindow <= 0) {
                    tapCount = 1;
                    tapTimeWindow = tapTimeDelta;
                } else {
                    ++tapCount;
                }
                for (Ref<Joystick>& other : joysticks)
                    if (other && other.get() != this) other->LatchedFinger(touch.fingerId);
            }
            if (lastFingerId != touch.fingerId) continue;

            tapCount = std::max(tapCount, touch.tapCount);
            if (touchPad) {
                Vec2 half{touchZone.width / 2, touchZone.height / 2};
                Vec2 d = touch.position - fingerDownPos;
                position = {half.x > 0 ? std::clamp(d.x / half.x, -1.0f, 1.0f) : 0.0f,
                            half.y > 0 ? std::clamp(d.y / half.y, -1.0f, 1.0f) : 0.0f};
            } else if (gui) {
                walkFootsteps();
                const float minX = guiBoundary.x, maxX = guiBoundary.x + guiBoundary.width;
                const float minY = guiBoundary.y, maxY = guiBoundary.y + guiBoundary.height;
                Vec2 knob = touch.position - guiTouchOffset;
                gui->rect.x = std::clamp(knob.x, minX * kTravelStretch, maxX * kTravelStretch);
                gui->rect.y = std::clamp(knob.y, minY, maxY * kTravelStretch);
            }
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) ResetJoystick();
        }
    }

    if (!touchPad && gui && guiTouchOffset.x > 0 && guiTouchOffset.y > 0) {
        position = (Vec2(gui->rect.x, gui->rect.y) + guiTouchOffset - guiCenter) / guiTouchOffset;
        // Drivers (the script runner, the keyboard) put their finger where this stick is.
        world().input().stickArea = {true, guiCenter, guiTouchOffset.x};
    }
    position = {deadZoned(position.x, deadZone.x, normalize), deadZoned(position.y, deadZone.y, normalize)};
}

void Joystick::ResetJoystick() {
    if (!havestopped) {
        havestopped = true;
        footstepScriptHolder->stopwalk();
    }
    releaseQuietly();
    if (touchPad && gui) gui->color.a = kPadAlphaUp;
}

void Joystick::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::releaseQuietly() {
    if (gui) gui->rect = defaultRect;
    lastFingerId = -1;
    position = Vec2(0);
    fingerDownPos = Vec2(0);
}

// A hidden stick holds no finger: it comes back at rest, and drivers find no stick to touch.
void Joystick::onDisable() {
    if (!started()) return;
    releaseQuietly();
    Input::StickArea& area = world().input().stickArea;
    if (!touchPad && area.present && area.centre == guiCenter) area = {};
}

} // namespace wendra
