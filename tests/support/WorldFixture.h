#pragma once
// A world to build small scenes in code: make objects, add components, step frames of 1/60 s.
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace wendra::testing {

class WorldFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    World world;

    GameObject& make(const std::string& name, GameObject* parent = nullptr) {
        return world.createObject(name, parent ? &parent->transform() : nullptr);
    }
    template <class T> T& add(GameObject& o) { return o.addComponent<T>(); }
    void frames(int n) { world.runFrames(n, kFrame); }
    void seconds(double s) { world.runSeconds(s, kFrame); }
    std::vector<std::string> events() { return world.log().takeLines(); }
    // The object at a path of names, and one of its components; a test that names a missing
    // one fails there, saying which.
    GameObject& at(const std::string& path) {
        GameObject* o = world.findByPath(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    template <class T> T& on(const std::string& path) {
        T* t = at(path).getComponent<T>();
        if (!t) throw std::runtime_error(path + " has no " + std::string(T::kTypeName));
        return *t;
    }
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    // Loads a scene given as JSON text; throws SceneError with the faults.
    std::vector<GameObject*> loadText(const std::string& json, const std::string& file = "test.json") {
        return world.scenes().addObjects(json, file);
    }
};

} // namespace wendra::testing
