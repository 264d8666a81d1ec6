#pragma once
// What a control runs when the player uses it: the actions bound in the scene, in their order,
// then the listeners game code added. Copies of an object get the scene's actions (pointing
// into the copy where they pointed into the original), not the code's listeners.
#include "platform/core/GameObject.h"
#include "platform/ui/UiAction.h"

#include <functional>
#include <vector>

namespace wendra {

template <class... Args> class UiEvent {
public:
    std::vector<UiAction> actions;

    void addListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // `owner` names the control in fault reports.
    void invoke(World& world, const std::string& owner, Args... args) const {
        // Handlers may add listeners or rebind actions; this call runs the ones there were.
        auto bound = actions;
        auto listening = listeners_;
        for (auto& a : bound)
            a.invoke(world, owner);
        for (auto& l : listening)
            l(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

template <class... Args> struct FieldTypeOf<UiEvent<Args...>> {
    using Event = UiEvent<Args...>;
    using List = std::vector<UiAction>;
    static const FieldType& get() {
        static const FieldType t = [] {
            const FieldType& list = fieldType<List>();
            FieldType t = list;
            t.name = "list of actions";
            t.get = [](const void* p) {
                return fieldType<List>().get(&static_cast<const Event*>(p)->actions);
            };
            t.set = [](void* p, const Value& v, World* w) {
                return fieldType<List>().set(&static_cast<Event*>(p)->actions, v, w);
            };
            t.copy = [](void* d, const void* s) {
                fieldType<List>().copy(&static_cast<Event*>(d)->actions,
                                       &static_cast<const Event*>(s)->actions);
            };
            t.remap = [](void* p, const RemapFn& fn) {
                fieldType<List>().remap(&static_cast<Event*>(p)->actions, fn);
            };
            t.setSite = [](void*, const FieldSite*) {};
            return t;
        }();
        return t;
    }
};

} // namespace wendra
