/*
 * Builds game objects, attaches and detaches their components, and reports changes of name, tag,
 * layer and active state to the World. A setter returns early when nothing changes; otherwise it
 * stores the new value first and then calls the World. Each object and component gets a Lifeline,
 * a shared block pointing back at it. Those pointers are cleared when the owner lets go, so a
 * remaining holder of the block finds null, not a dangling pointer.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <algorithm>

namespace wendra {

GameObject::GameObject(World* world, std::string name)
    : world_(world), name_(std::move(name)), life_(std::make_shared<detail::Lifeline>()) {
    life_->object = this;
    id_ = world_->nextObjectId();
    // The transform is attached by hand, not through addComponent, so registerComponent is not
    // called for it here.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->object_ = this;
    t->life_ = std::make_shared<detail::Lifeline>();
    t->life_->object = this;
    t->life_->component = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Runs before components_ is destroyed, so component destructors already find these lifelines
    // cleared.
    life_->object = nullptr;
    for (auto& c : components_) {
        c->life_->object = nullptr;
        c->life_->component = nullptr;
    }
}

void GameObject::setName(std::string name) {
    if (name == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(name);
    world_->objectRenamed(*this, old);
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    world_->objectRetagged(*this, old);
}

void GameObject::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    world_->relayered(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->refreshActive(*this);
}

Component& GameObject::addComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    c->object_ = this;
    c->life_ = std::make_shared<detail::Lifeline>();
    c->life_->object = this;
    c->life_->component = c.get();
    components_.push_back(std::move(c));
    // Comes last, so that the World receives a component that already has its object and lifeline.
    world_->registerComponent(ref);
    return ref;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    const ComponentInfo* info = ComponentRegistry::instance().find(typeName);
    if (!info) return nullptr;
    for (auto& c : components_)
        if (!c->destroyed_ && info->isInstance(c.get())) return c.get();
    return nullptr;
}

bool GameObject::keptAcrossLoads() const {
    const Transform& r = const_cast<Transform&>(*transform_).root();
    // The root's flag decides for the whole tree; a child's own keep_ is not read.
    return r.gameObject().keep_;
}

std::unique_ptr<Component> GameObject::removeComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return nullptr;
    (*it)->life_->object = nullptr;
    (*it)->life_->component = nullptr;
    // The caller now owns the component, still alive but with its lifeline cleared.
    std::unique_ptr<Component> out = std::move(*it);
    components_.erase(it);
    return out;
}

} // namespace wendra
