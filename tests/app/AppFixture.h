#pragma once
// Small menus built from scene text, the way the real scenes wire them, with the clips they
// name, a fresh settings store and the events of one kind.
#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/ScreenTexture.h"
#include "support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace wendra::testing {

class AppFixture : public WorldFixture {
protected:
    void SetUp() override {
        world.setSettings(settings);
        for (const char* n : {"click", "softClick", "snap", "sting", "music"})
            world.assets().addAudioClip({n, 0.2f, "click", ""});
    }

    // Shared, so that a second world can play the next run on the same settings.
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>();
    SettingsStore& store() { return *settings; }
    int pref(std::string_view key) { return store().getInt(key); }

    // Every logged event so far that starts with `kind` ("oneshot", "pref", "ad").
    std::vector<std::string> eventsOf(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& e : world.log().entries())
            if (e.text.rfind(kind + " ", 0) == 0) out.push_back(e.text);
        return out;
    }

    // A finger that goes down on one point and lifts on another a frame later, as on a phone.
    void swipe(Vec2 down, Vec2 up) {
        world.input().feedTouch(3, TouchPhase::Began, down);
        frames(1);
        world.input().feedTouch(3, TouchPhase::Ended, up);
        frames(1);
    }
    Vec2 centreOf(const std::string& path) {
        Rect r = on<ScreenTexture>(path).screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tapTexture(const std::string& path) { swipe(centreOf(path), centreOf(path)); }
};

} // namespace wendra::testing
