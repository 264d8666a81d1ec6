/*
 * Holds an object's local position, rotation and scale and works out its world pose by walking up
 * the parent chain on demand; no world matrix is stored. The setters write local values,
 * converting world ones through the parent first, and end in touch(), which bumps a change counter
 * and may queue the transform in the world's moved_ list. Follower counts kept along the parent
 * chain decide whether that queueing is needed. setParent() therefore has to move links, counts
 * and pose together.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace wendra {

WENDRA_REGISTER_COMPONENT(Transform);

void Transform::describe(Fields& f) {
    // Shared type check for the setters below: an empty string means the value was taken, other
    // text is the error. A value of the wrong type leaves the transform as it was.
    auto vec = [](const Value& v, Vec3& out) -> std::string {
        if (!v.is<Vec3>()) return "expected (x, y, z)";
        out = v.as<Vec3>();
        return {};
    };
    f.prop(
        "position", [this] { return Value(position()); },
        [this, vec](const Value& v) {
            Vec3 p;
            std::string e = vec(v, p);
            if (e.empty()) setPosition(p);
            return e;
        });
    f.prop(
        "localPosition", [this] { return Value(localPosition()); },
        [this, vec](const Value& v) {
            Vec3 p;
            std::string e = vec(v, p);
            if (e.empty()) setLocalPosition(p);
            return e;
        });
    f.prop(
        "eulerAngles", [this] { return Value(eulerAngles()); },
        [this, vec](const Value& v) {
            Vec3 p;
            std::string e = vec(v, p);
            if (e.empty()) setEulerAngles(p);
            return e;
        });
    f.prop(
        "localEulerAngles", [this] { return Value(localEulerAngles()); },
        [this, vec](const Value& v) {
            Vec3 p;
            std::string e = vec(v, p);
            if (e.empty()) setLocalEulerAngles(p);
            return e;
        });
    f.prop(
        "localScale", [this] { return Value(localScale()); },
        [this, vec](const Value& v) {
            Vec3 p;
            std::string e = vec(v, p);
            if (e.empty()) setLocalScale(p);
            return e;
        });
    f.prop("forward", [this] { return Value(forward()); });
}

// Queues this transform only if it or something below it has followers, and the flag keeps it from
// being queued twice. Code that writes the local fields directly must call this afterwards.
void Transform::touch() {
    ++version_;
    if (followersBelow_ && !queuedMoved_) {
        queuedMoved_ = true;
        gameObject().world().moved_.push_back(this);
    }
}

// The sum is done in signed 64-bit so that a negative delta works on the unsigned count: 3 with -1
// gives 2.
void Transform::addFollowers(int delta) {
    ownFollowers_ = std::uint32_t(std::int64_t(ownFollowers_) + delta);
    countFollowersUp(delta);
}

// Starts at this transform itself, so followersBelow_ includes its own followers as well as those
// of its descendants.
void Transform::countFollowersUp(std::int64_t delta) {
    for (Transform* t = this; t; t = t->parent_)
        t->followersBelow_ = std::uint32_t(std::int64_t(t->followersBelow_) + delta);
}

// Sums the counters up to the root, so moving an ancestor changes the result here without any
// child being visited.
std::uint64_t Transform::version() const {
    std::uint64_t v = 0;
    for (const Transform* t = this; t; t = t->parent_)
        v += t->version_;
    return v;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = math::normalized(q);
    touch();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}
Vec3 Transform::localEulerAngles() const {
    return math::eulerAngles(localRotation_);
}
void Transform::setLocalEulerAngles(Vec3 d) {
    setLocalRotation(math::euler(d));
}

// Scale applies first, then rotation, then translation, then the parent's matrix. With no parent
// or rotation, scale 2 and position (1, 0, 0), the local point (1, 0, 0) lands at (3, 0, 0).
glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

Vec3 Transform::position() const {
    return parent_ ? Vec3(parent_->localToWorld() * Vec4(localPosition_, 1)) : localPosition_;
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? Vec3(glm::inverse(parent_->localToWorld()) * Vec4(p, 1)) : p;
    touch();
}

// Combines rotations only, leaving scale out, and normalizes so rounding does not build up along
// the chain.
Quat Transform::rotation() const {
    return parent_ ? math::normalized(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(Quat q) {
    q = math::normalized(q);
    localRotation_ = parent_ ? math::normalized(glm::inverse(parent_->rotation()) * q) : q;
    touch();
}

Vec3 Transform::eulerAngles() const {
    return math::eulerAngles(rotation());
}
void Transform::setEulerAngles(Vec3 d) {
    setRotation(math::euler(d));
}

// Multiplies scales axis by axis and ignores rotation between levels, so it is only approximate
// under a rotated, unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::inverseTransformDirection(Vec3 d) const {
    return glm::inverse(rotation()) * d;
}
Vec3 Transform::transformPoint(Vec3 p) const {
    return Vec3(localToWorld() * Vec4(p, 1));
}
Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    return Vec3(glm::inverse(localToWorld()) * Vec4(p, 1));
}

// Multiplying on the right turns about the object's own axes; on the left, about the world's.
void Transform::rotate(Vec3 eulerDegrees, Space space) {
    Quat q = math::euler(eulerDegrees);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * q);
    } else {
        setRotation(q * rotation());
    }
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * math::angleAxis(degrees, axis));
    } else {
        setRotation(math::angleAxis(degrees, axis) * rotation());
    }
}

void Transform::translate(Vec3 v, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(v) : v));
}

void Transform::lookAt(Vec3 point, Vec3 worldUp) {
    Vec3 d = point - position();
    // A point at the object's own position gives no direction, so the rotation stays.
    if (glm::length(d) < 1e-6f) return;
    setRotation(math::lookRotation(d, worldUp));
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return; // would make a loop
    // The world pose must be read before the links change, since it is computed through the old
    // parent.
    Vec3 p = position();
    Quat r = rotation();
    Vec3 s = lossyScale();
    // The whole subtree's followers leave the old ancestors' counts and join the new ones'.
    const std::int64_t followers = followersBelow_;
    if (parent_) {
        parent_->countFollowersUp(-followers);
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->countFollowersUp(followers);
    }
    if (keepWorldPose) {
        setPosition(p);
        setRotation(r);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3. On
        // an axis where the parent's scale is 0, the world value is used undivided.
        localScale_ =
            Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
    }
    touch();
    gameObject().world().reparented(gameObject());
}

void Transform::detachChildren() {
    // Iterates a copy because setParent() erases each child from children_.
    auto copy = children_;
    for (Transform* c : copy)
        c->setParent(nullptr, true);
}

// Walks one name per level, so "Head/Camera" looks for Head among the children, then Camera among
// Head's. An empty path returns this transform; a missing name returns null.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        bool sure = false;
        // With more than 8 children the world's name lookup is tried first; unless it sets sure,
        // the scan below decides, taking the first child of that name not destroyed.
        if (!at->gameObject().isTemplate() && at->children_.size() > 8) {
            const GameObject* o = at->gameObject().world().onlyNamed(at, part, at->children_.size(), sure);
            next = o ? &o->transform() : nullptr;
        }
        if (!sure)
            for (Transform* c : at->children_)
                if (c->gameObject().name() == part && !c->gameObject().destroyed()) {
                    next = c;
                    break;
                }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

// A transform counts as a child of itself here.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return std::size_t(it - parent_->children_.begin());
}

} // namespace wendra
