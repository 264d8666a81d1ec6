/*
 * Runtime side of the component base: enabling, routines and calls by name, mostly forwarded to
 * the owning object or its world. Apart from the enabled checks and callOperation, these methods
 * dereference object_, so the component must be attached first.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace wendra {

Component::~Component() = default;

void Component::describe(Fields&) {}

void Component::setEnabled(bool on) {
    // Repeating the current value notifies nobody; an unattached component only stores the flag.
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_) object_->world().componentEnabledChanged(*this, on);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}

RoutineHandle Component::startRoutine(Routine routine) {
    // A routine started on an inactive object would never be resumed; engines refuse it and so do we.
    if (!object_->activeInHierarchy()) {
        world().reportFault("routine started on inactive object " + objectPath(object_) + " (" +
                            std::string(typeName()) + ")");
        return {};
    }
    return world().scheduler().start(std::move(routine), *this);
}

void Component::stopAllRoutines() {
    world().scheduler().stopOwnedBy(this);
}

bool Component::callOperation(std::string_view name) {
    // Without true, Fields drops operations and findOp would always return null.
    Fields f(true);
    describe(f);
    if (const OpSlot* op = f.findOp(name)) {
        op->call();
        return true;
    }
    return false;
}

} // namespace wendra
