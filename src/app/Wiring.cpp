/*
 * Shared helpers that resolve what a menu component needs from its scene and report a missing
 * piece as a fault on the world. The click helpers go through componentOn, which reports and
 * returns null when the sound component is absent, so the sound is skipped and the caller carries
 * on. Touch counting and page opening report their own faults and then return without acting.
 * boolField alone stays silent and answers with an empty optional.
 */
#include "app/Wiring.h"

#include "app/ButtonClicks.h"
#include "app/soundEffectsMenu.h"
#include "audio/backgroundSound.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/ScreenTexture.h"

namespace wendra::app {

std::string fieldName(const Component& self, std::string_view field) {
    return objectPath(&self.gameObject()) + "." + std::string(self.typeName()) + "." + std::string(field);
}

void reportMissing(Component& self, std::string_view field, const GameObject* holder, std::string_view type) {
    // A null holder means the field itself is unset; otherwise the object exists but lacks the
    // component, and the message names that object so the scene can be corrected.
    if (holder)
        self.world().reportFault(fieldName(self, field) + ": " + objectPath(holder) + " carries no " +
                                 std::string(type));
    else
        self.world().reportFault(fieldName(self, field) + " is not set");
}

void playMenuClick(const Ref<GameObject>& ljudHolder, Component& self) {
    if (auto* clicks = componentOn<ButtonClicks>(ljudHolder, self, "ljudHolder")) clicks->clickButton();
}

void playTouchMenuClick(const Ref<GameObject>& ljudHolder, Component& self) {
    if (auto* sounds = componentOn<soundEffectsMenu>(ljudHolder, self, "ljudHolder")) sounds->buttonClick();
}

void playGameClick(const Ref<GameObject>& soundHolder, Component& self) {
    if (auto* sound = componentOn<backgroundSound>(soundHolder, self, "soundHolder")) sound->buttonClick();
}

int touchesEndedOnOwnTexture(Component& self) {
    auto* element = self.gameObject().getComponent<ScreenTexture>();
    // Returning 0 makes the callers' loops run no times. The fault is reported on every call, so a
    // component that polls from update repeats it each frame.
    if (!element) {
        self.world().reportFault(objectPath(&self.gameObject()) + "." + std::string(self.typeName()) +
                                 " needs a ScreenTexture on its object to be touched");
        return 0;
    }
    int n = 0;
    // Only the place where the touch ended is tested, so a finger that went down elsewhere and
    // slid onto the texture counts too.
    for (const Touch& t : self.world().input().touches())
        if (t.phase == TouchPhase::Ended && element->hitTest(t.position)) ++n;
    return n;
}

void openConfiguredPage(Component& self, std::string_view key) {
    std::string address = self.world().app().configValue(std::string(key));
    // The report names the field as TaskOnClick whichever method made the call, so a caller with
    // another handler name would be misreported unless this changes.
    if (address.empty()) {
        self.world().reportFault(fieldName(self, "TaskOnClick") + ": assets/config.json gives no \"" +
                                 std::string(key) + "\" address");
        return;
    }
    self.world().app().openUrl(address);
}

std::optional<bool> boolField(Component& c, std::string_view name) {
    // The component lists its own fields through describe, so a flag can be found by name without
    // including its class.
    Fields f;
    c.describe(f);
    const FieldSlot* slot = f.findField(name);
    // The kind must be checked before the cast below, since reading a slot of another type as bool
    // would be undefined. A field that exists but is not a bool is treated like a missing one.
    if (!slot || slot->type->kind != FieldKind::Bool) return std::nullopt;
    // The value is copied out, so the result does not depend on c afterwards.
    return *static_cast<const bool*>(slot->ptr);
}

} // namespace wendra::app
