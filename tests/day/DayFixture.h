#pragma once
// The day cycle's objects from a small scene of their own (assets/scenes/DayStart.json beside
// these tests, with its own clips), on a settings store that a second world can share to play
// the next run of the same install.
#include "platform/settings/SettingsStore.h"
#include "support/WorldFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendra::testing {

class DayFixture : public WorldFixture {
protected:
    void SetUp() override { prepare(world); }

    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>();
    int pref(std::string_view key) { return settings->getInt(key); }
    // A world that shared the store leaves its write listener behind when it goes, so the
    // test's own writes go in with none.
    void setPref(std::string_view key, int value) {
        settings->setWriteListener({});
        settings->setInt(key, value);
    }

    static std::filesystem::path assetsDir() { return WENDRA_DAY_TEST_ASSETS; }
    void prepare(World& w) {
        w.setSettings(settings);
        w.assets().setRoot(assetsDir());
    }
    // Loads the day-start scene into `w`; its components start on the next frame.
    void loadDayStart(World& w) {
        w.makeCurrent();
        w.scenes().loadSceneFile(assetsDir() / "scenes" / "DayStart.json");
    }
    void loadDayStart() { loadDayStart(world); }
    // The day-start scene's text with `from` replaced by `to`, once: a scene wired another way.
    static std::string dayStartWith(const std::string& from, const std::string& to) {
        std::ifstream in(assetsDir() / "scenes" / "DayStart.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const auto at = s.find(from);
        if (at == std::string::npos) throw std::runtime_error("DayStart.json has no " + from);
        return s.replace(at, from.size(), to);
    }
    // Another run of the game on this install: a world of its own with the scene loaded, not
    // yet started. Tests that use one make the fixture's world current again when they end.
    std::unique_ptr<World> newRun(std::uint64_t seed = 1) {
        auto w = std::make_unique<World>();
        prepare(*w);
        w->random().setSeed(seed);
        loadDayStart(*w);
        return w;
    }
    void TearDown() override { world.makeCurrent(); }

    GameObject& at(const std::string& path, World* w = nullptr) {
        GameObject* o = (w ? *w : world).findByPath(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    template <class T> T& on(const std::string& path, World* w = nullptr) {
        T* t = at(path, w).getComponent<T>();
        if (!t) throw std::runtime_error(path + " has no " + std::string(T::kTypeName));
        return *t;
    }
    bool shown(const std::string& path, World* w = nullptr) { return at(path, w).activeSelf(); }

    // Every logged event so far that starts with `kind` ("fault", "oneshot", "sound", "pref").
    std::vector<std::string> eventsOf(const std::string& kind, World* w = nullptr) {
        std::vector<std::string> out;
        for (auto& e : (w ? *w : world).log().entries())
            if (e.text.rfind(kind + " ", 0) == 0) out.push_back(e.text);
        return out;
    }

    // How many logged events read exactly `text` ("sound SoundHolder title").
    int countOf(const std::string& text, World* w = nullptr) {
        int n = 0;
        for (auto& e : (w ? *w : world).log().entries())
            n += e.text == text ? 1 : 0;
        return n;
    }
    // The faults reported so far, one a line; "" when the scene was wired well.
    std::string faults(World* w = nullptr) {
        std::string out;
        for (auto& f : eventsOf("fault", w))
            out += f + "\n";
        return out;
    }
};

} // namespace wendra::testing
