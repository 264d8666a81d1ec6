#pragma once
// Worlds for the media components: clips made in code, field writes as scripts make them, and
// the log lines of one kind.
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

namespace wendra::testing {

class MediaFixture : public WorldFixture {
protected:
    // Writes a field or property the way wendra-sim's `set` does: through its field type, with
    // the world, so clamps, bindings and change handlers run as they would for a script.
    std::string setField(Component& c, const std::string& name, const Value& v) {
        Fields f(true);
        c.describe(f);
        if (const FieldSlot* s = f.findField(name)) return s->type->set(s->ptr, v, &world);
        if (const PropSlot* p = f.findProp(name)) return p->set ? p->set(v) : "read only";
        return "no field " + name;
    }
    Value getField(Component& c, const std::string& name) {
        Fields f(true);
        c.describe(f);
        if (const FieldSlot* s = f.findField(name)) return s->type->get(s->ptr);
        if (const PropSlot* p = f.findProp(name)) return p->get();
        return Value();
    }
    // Every logged event so far that starts with `kind` ("anim", "sound", "fault").
    std::vector<std::string> eventsOf(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& e : world.log().entries())
            if (e.text.rfind(kind + " ", 0) == 0) out.push_back(e.text);
        return out;
    }
    std::vector<std::string> faults() { return eventsOf("fault"); }
};

} // namespace wendra::testing
