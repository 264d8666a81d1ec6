#pragma once
// Position, rotation and scale in a hierarchy. Every object has exactly one, first among its
// components. World values are derived from the parents on each read, so nothing goes stale.
#include "platform/core/Component.h"

#include <vector>

namespace wendra {

enum class Space { World, Self };

class Transform final : public Component {
    WENDRA_COMPONENT(Transform)
public:
    void describe(Fields& f) override;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 inverseTransformPoint(Vec3 p) const;
    glm::mat4 localToWorld() const;

    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void translate(Vec3 v, Space space = Space::Self);
    void lookAt(Vec3 point, Vec3 worldUp = Vec3(0, 1, 0));

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as the game expects when it re-parents things.
    void setParent(Transform* parent, bool keepWorldPose = true);
    void detachChildren();
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* find(std::string_view relativePath) const; // "Head/Main Camera"
    Transform& root();
    bool isChildOf(const Transform& other) const;
    std::size_t siblingIndex() const;

    // Bumped on every change of this transform or a parent; movers and colliders compare it.
    std::uint64_t version() const;

    // Components that follow this object's moves (the physics' colliders and bodies): a change
    // of a transform with followers at or below it puts it on its world's list of moved
    // transforms, so that the physics looks at what moved and leaves the still walls alone.
    void addFollowers(int delta);
    std::uint32_t ownFollowers() const { return ownFollowers_; }
    std::uint32_t followersBelow() const { return followersBelow_; }

private:
    friend class World;
    friend class GameObject;
    void touch();
    void countFollowersUp(std::int64_t delta);

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = 0;
    std::uint32_t ownFollowers_ = 0;
    std::uint32_t followersBelow_ = 0; // this one's and its descendants'
    bool queuedMoved_ = false;
};

} // namespace wendra
