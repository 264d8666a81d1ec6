/*
 * Drains SDL's event queue into a plain list, one poll() at a time, turning window points into
 * picture pixels with y upwards, and key and button codes into names. The constructor opens no
 * gamepad itself: pads arrive as events, are kept in pads_ under their instance ids, and are
 * closed on removal or in the destructor. triggerDown_ carries the triggers' state from one poll
 * to the next, so that they are reported as changes.
 */
#include "platform/desktop/internal/SdlInput.h"

#include "platform/desktop/internal/GlWindow.h"

#include <SDL.h>
#include <string>

namespace wendra {

SdlInput::SdlInput() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
    // The pads are closed while the subsystem still runs, since their handles belong to it.
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInput::isKeyName(std::string_view name) {
    // A string_view need not end in a zero, which SDL expects, hence the copy. The names accepted
    // are those of SDL_GetKeyName(), which poll() reports.
    return SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN;
}

std::vector<DesktopEvent> SdlInput::poll(const GlWindow& window) {
    std::vector<DesktopEvent> out;
    int w = 1, h = 1;
    window.drawableSize(w, h);
    float sx = 1, sy = 1;
    window.pixelsPerPoint(sx, sy);
    using K = DesktopEvent::Kind;
    // SDL counts points from the top left, so y is scaled first and then taken from the picture's
    // height: with h = 1440 and sy = 2, a mouse at y = 100 lands at 1240.
    auto at = [&](float x, float y) { return Vec2(x * sx, float(h) - y * sy); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        DesktopEvent d;
        switch (e.type) {
        case SDL_QUIT:
            d.kind = K::Quit;
            out.push_back(d);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                d.kind = K::FocusGained;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                d.kind = K::FocusLost;
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                d.kind = K::Resized;
            else
                break;
            out.push_back(d);
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; they are dropped here and for the
            // buttons, or a finger would be reported twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            d.kind = K::PointerMove;
            d.position = at(float(e.motion.x), float(e.motion.y));
            // A difference has no origin: y changes sign, without the height.
            d.motion = Vec2(float(e.motion.xrel) * sx, -float(e.motion.yrel) * sy);
            out.push_back(d);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            d.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp;
            d.position = at(float(e.button.x), float(e.button.y));
            d.button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 3;
            out.push_back(d);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            d.kind = e.type == SDL_FINGERDOWN ? K::TouchDown
                     : e.type == SDL_FINGERUP ? K::TouchUp
                                              : K::TouchMove;
            // Finger positions are fractions of the window, so they scale by the pixel size
            // directly: y = 0.25 of 720 rows gives 540.
            d.position = Vec2(e.tfinger.x * float(w), float(h) - e.tfinger.y * float(h));
            d.finger = (long long)e.tfinger.fingerId;
            out.push_back(d);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            d.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            d.name = SDL_GetKeyName(e.key.keysym.sym);
            d.repeat = e.key.repeat != 0;
            if (!d.name.empty()) out.push_back(d);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // On arrival `which` is a device index, but later events carry the instance id, so the
            // map is keyed by the id.
            if (SDL_IsGameController(e.cdevice.which))
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                d.kind = K::PadRemoved;
                out.push_back(d);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name =
                SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
            if (!name) break;
            d.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? K::PadButtonDown : K::PadButtonUp;
            d.name = name;
            out.push_back(d);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto axis = SDL_GameControllerAxis(e.caxis.axis);
            float v = float(e.caxis.value) / 32767.0f;
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // Triggers act as buttons, with a little hysteresis so a resting finger does not chatter.
                int key = e.caxis.which * 8 + int(axis);
                // Eight slots a pad hold SDL's six axes without overlap: pad 2's right trigger
                // (axis 5) is key 21. A key not seen before starts as released.
                bool was = triggerDown_[key];
                // From rest, 0.6 presses; 0.45 then changes nothing, and 0.3 releases.
                bool now = was ? v > 0.35f : v > 0.55f;
                if (now == was) break;
                triggerDown_[key] = now;
                d.kind = now ? K::PadButtonDown : K::PadButtonUp;
                d.name = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "lefttrigger" : "righttrigger";
                out.push_back(d);
                break;
            }
            d.kind = K::PadAxis;
            d.name = SDL_GameControllerGetStringForAxis(axis);
            // SDL's y axes point down; the engine's up.
            d.value = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
            out.push_back(d);
            break;
        }
        default:
            break;
        }
    }
    return out;
}

} // namespace wendra
