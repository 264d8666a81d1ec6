/*
 * Keeps agents and obstacles in step with a NavWorld that does the pathfinding. The components
 * hold settings and an id, where 0 means the backend does not know them yet; NavigationSystem owns
 * the NavWorld and lists the components by raw pointer. A fixed step builds the mesh if a new load
 * needs it, passes on what changed in obstacles and then agents, advances the backend, and writes
 * the agents' positions back to their transforms. Transform versions tell the system's own writes
 * from moves made elsewhere, so a pose it writes must be recorded in knownPose at once.
 */
#include "platform/navmesh/Navigation.h"

#include "platform/bodies/Collider.h"
#include "platform/bodies/Rigidbody.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavWorld.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace wendra {

WENDRA_REGISTER_COMPONENT(NavAgent);
WENDRA_REGISTER_COMPONENT(NavObstacle);

namespace {

// Clamps again what describe() already limits, since the fields are public and code can set them
// directly. Acceleration keeps a floor of 0.01, so it is never zero.
nav::AgentParams paramsOf(const NavAgent& a) {
    nav::AgentParams p;
    p.speed = std::max(a.speed, 0.0f);
    p.acceleration = std::max(a.acceleration, 0.01f);
    p.angularSpeed = std::max(a.angularSpeed, 0.0f);
    p.stoppingDistance = std::max(a.stoppingDistance, 0.0f);
    return p;
}

// Puts the obstacle's local box into world space. The scale may be negative on a mirrored object,
// hence the abs: size (2, 3, 0.5) under scale (1, 1, -2) gives half extents (1, 1.5, 0.5). Of the
// rotation, only the yaw is passed on.
nav::ObstacleBox boxOf(const NavObstacle& o) {
    nav::ObstacleBox b;
    const Transform& t = o.transform();
    b.centre = t.transformPoint(o.center);
    b.halfExtents = glm::abs(o.size * 0.5f * t.lossyScale());
    b.yawDegrees = t.eulerAngles().y;
    b.carving = o.carving;
    b.enabled = o.isActiveAndEnabled();
    return b;
}

} // namespace

// ---------------------------------------------------------------- agent

void NavAgent::describe(Fields& f) {
    WENDRA_FIELDS(f, speed, acceleration, angularSpeed, stoppingDistance, updateRotation);
    f.range(speed, FieldRange::atLeast(0, kMaxLength));
    f.range(acceleration, FieldRange::above(0, kMaxLength));
    f.range(angularSpeed, FieldRange::atLeast(0, 1e5));
    f.range(stoppingDistance, FieldRange::atLeast(0, kMaxLength));
    // The setter answers with an error text for a value that is not a Vec3 and with an empty
    // string otherwise; the result of setDestination itself is not reported here.
    f.prop(
        "destination", [this] { return Value(destination()); },
        [this](const Value& v) -> std::string {
            if (!v.is<Vec3>()) return "expected (x, y, z)";
            setDestination(v.as<Vec3>());
            return {};
        });
    f.prop("velocity", [this] { return Value(velocity()); });
    f.prop("remainingDistance", [this] { return Value(remainingDistance()); });
    f.prop("pathPending", [this] { return Value(pathPending()); });
    f.prop("isOnNavMesh", [this] { return Value(isOnNavMesh()); });
}

// On an agent without an id this changes nothing in the backend; fixedStep places it later, once
// it is active and there is a mesh.
void NavAgent::onEnable() {
    NavigationSystem::of(world()).agentChanged(*this);
}
void NavAgent::onDisable() {
    NavigationSystem::of(world()).agentChanged(*this);
}
void NavAgent::onDestroy() {
    NavigationSystem::of(world()).removeAgent(*this);
}

// Before the agent is placed, true means only that the destination was remembered, not that it can
// be reached. Once it is placed, the answer is the backend's.
bool NavAgent::setDestination(Vec3 d) {
    destination_ = d;
    wantsDestination = true;
    auto& ns = NavigationSystem::of(world());
    if (id == 0) return true; // taken up when the agent is placed on the mesh
    wantsDestination = false;
    return ns.backend().setDestination(nav::AgentId{id}, d);
}

// Clearing the flag also cancels a destination set before placement, which addAgent would
// otherwise hand over.
void NavAgent::resetPath() {
    wantsDestination = false;
    if (id) NavigationSystem::of(world()).backend().resetPath(nav::AgentId{id});
}

Vec3 NavAgent::velocity() const {
    if (!id) return Vec3(0);
    return const_cast<NavAgent*>(this)->world().system<NavigationSystem>()->backend().agentVelocity(
        nav::AgentId{id});
}

float NavAgent::remainingDistance() const {
    if (!id) return 0;
    return const_cast<NavAgent*>(this)->world().system<NavigationSystem>()->backend().remainingDistance(
        nav::AgentId{id});
}

// A destination still waiting for placement counts as pending. remainingDistance() is 0 during
// that time, so a caller testing for arrival needs this to tell waiting from having arrived.
bool NavAgent::pathPending() const {
    if (!id) return wantsDestination;
    return const_cast<NavAgent*>(this)->world().system<NavigationSystem>()->backend().pathPending(
        nav::AgentId{id});
}

// Any status but Invalid counts as a path, so it need not be a complete one.
bool NavAgent::hasPath() const {
    if (!id) return false;
    auto& nw = const_cast<NavAgent*>(this)->world().system<NavigationSystem>()->backend();
    return nw.pathStatus(nav::AgentId{id}) != nav::PathStatus::Invalid;
}

bool NavAgent::isOnNavMesh() const {
    if (!id) return false;
    return const_cast<NavAgent*>(this)->world().system<NavigationSystem>()->backend().agentOnMesh(
        nav::AgentId{id});
}

// The object moves even when the agent has no id; false then says only that no agent was warped on
// the mesh.
bool NavAgent::warp(Vec3 position) {
    transform().setPosition(position);
    if (!id) return false;
    bool ok = NavigationSystem::of(world()).backend().warpAgent(nav::AgentId{id}, position);
    // Recorded after the move, so the next fixedStep does not take this new version for a move by
    // hand and warp a second time.
    knownPose = transform().version();
    return ok;
}

// ---------------------------------------------------------------- obstacle

void NavObstacle::describe(Fields& f) {
    WENDRA_FIELDS(f, size, center, carving);
    f.range(size, FieldRange::atLeast(0, kMaxLength));
    f.range(center, FieldRange::between(-kMaxLength, kMaxLength));
}
void NavObstacle::onEnable() {
    NavigationSystem::of(world()).obstacleChanged(*this);
}
void NavObstacle::onDisable() {
    NavigationSystem::of(world()).obstacleChanged(*this);
}
void NavObstacle::onDestroy() {
    NavigationSystem::of(world()).removeObstacle(*this);
}

// ---------------------------------------------------------------- system

NavigationSystem::NavigationSystem() : nav_(std::make_unique<nav::NavWorld>()) {}
NavigationSystem::~NavigationSystem() = default;

// Also records the world, because nearestPoint() and path() take none and need it to build the
// mesh on demand.
NavigationSystem& NavigationSystem::of(World& world) {
    auto* s = world.system<NavigationSystem>();
    if (!s) throw std::logic_error("this world has no navigation");
    s->world_ = &world;
    return *s;
}

bool NavigationSystem::hasMesh() const {
    return nav_->hasMesh();
}

void NavigationSystem::componentAdded(Component& c) {
    world_ = &c.world();
    if (auto* a = dynamic_cast<NavAgent*>(&c)) agents_.push_back(a);
    if (auto* o = dynamic_cast<NavObstacle*>(&c)) obstacles_.push_back(o);
}

// Takes the component out of the backend first, then drops its pointer, which fixedStep and
// rebuildMesh would otherwise still follow.
void NavigationSystem::componentRemoved(Component& c) {
    if (auto* a = dynamic_cast<NavAgent*>(&c)) {
        removeAgent(*a);
        std::erase(agents_, a);
    }
    if (auto* o = dynamic_cast<NavObstacle*>(&c)) {
        removeObstacle(*o);
        std::erase(obstacles_, o);
    }
}

// Builds at most once per load count: when the count goes from 3 to 4, the next call rebuilds and
// later ones return here.
void NavigationSystem::ensureMesh(World& world) {
    world_ = &world;
    if (builtForLoad_ == world.scenes().loadCount()) return;
    rebuildMesh(world);
}

nav::NavSettings NavigationSystem::settingsOf(const World& world) {
    nav::NavSettings s;
    s.agentRadius = world.navigationSettings.agentRadius;
    s.agentHeight = world.navigationSettings.agentHeight;
    s.agentMaxClimb = world.navigationSettings.agentClimb;
    s.agentMaxSlope = world.navigationSettings.agentSlope;
    return s;
}

// Passes the visitor a function that adds the floor instead of adding it here, so rebuildMesh can
// gather one geometry while checkLoad also measures each floor alone. The function refers to the
// collider and its transform, so it must not outlive them.
void NavigationSystem::forEachFloor(World& world, bool beforeWaking,
                                    const std::function<void(const GameObject&, const AddFloor&)>& visit) {
    // Walkable geometry: solid colliders that never move by physics; doors (objects with an
    // obstacle) and walkers (agents, the player) are not floor. A scene still loading is not
    // active yet; what will be is told by the objects' own flags.
    auto live = [beforeWaking](const GameObject& o) {
        if (!beforeWaking) return o.activeInHierarchy();
        // One inactive ancestor is enough to switch the object off, so the whole chain is checked.
        for (const Transform* t = &o.transform(); t; t = t->parent())
            if (!t->gameObject().activeSelf()) return false;
        return true;
    };
    for (GameObject* o : world.allObjects()) {
        if (!live(*o)) continue;
        // Searching the parents also leaves out colliders on child objects, such as the panel
        // beneath a door's obstacle.
        if (o->getComponentInParent<NavObstacle>() || o->getComponentInParent<NavAgent>()) continue;
        if (o->getComponentInParent<Rigidbody>()) continue;
        for (Collider* c : o->getComponents<Collider>()) {
            if (!c->enabled() || c->isTrigger) continue;
            const Transform& t = o->transform();
            AddFloor add;
            if (auto* b = dynamic_cast<BoxCollider*>(c)) {
                add = [&t, b](nav::NavGeometry& geo) {
                    geo.addBox(t.transformPoint(b->center), glm::abs(b->size * 0.5f * t.lossyScale()),
                               t.rotation());
                };
            } else if (auto* m = dynamic_cast<MeshCollider*>(c);
                       m && (m->mesh == "plane" || m->mesh == "quad")) {
                add = [&t, m](nav::NavGeometry& geo) {
                    // Half the side before scaling: a plane is 10 by 10 in the local xz plane, a
                    // quad 1 by 1 in the xy plane. A plane scaled by 2 thus covers 20 by 20.
                    float h = m->mesh == "plane" ? 5.0f : 0.5f;
                    std::vector<glm::vec3> v =
                        m->mesh == "plane"
                            ? std::vector<glm::vec3>{{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}
                            : std::vector<glm::vec3>{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
                    std::vector<std::uint32_t> idx{0, 1, 2, 0, 2, 3};
                    // The centre is applied before the object's matrix, so it is scaled and
                    // rotated along with the object.
                    geo.addMesh(v, idx, t.localToWorld() * glm::translate(glm::mat4(1), m->center));
                };
            } else if (auto* mc = dynamic_cast<MeshCollider*>(c)) {
                // Any other mesh is stood in for by a unit cube under the object's scale; its
                // vertices are not read. Scale (4, 1, 2) gives half extents (2, 0.5, 1).
                add = [&t, mc](nav::NavGeometry& geo) {
                    geo.addBox(t.transformPoint(mc->center), glm::abs(0.5f * t.lossyScale()), t.rotation());
                };
            } else {
                continue;
            }
            visit(*o, add);
        }
    }
}

void NavigationSystem::rebuildMesh(World& world) {
    world_ = &world;
    // Set before the early return for an empty geometry, so a scene without floor is not searched
    // again on every step.
    builtForLoad_ = world.scenes().loadCount();
    // The ids belong to the NavWorld about to be replaced. Zeroing them makes the agents and
    // obstacles register afresh instead of addressing the new one with old numbers.
    for (NavAgent* a : agents_)
        a->id = 0;
    for (NavObstacle* o : obstacles_)
        o->id = 0;
    nav_ = std::make_unique<nav::NavWorld>();
    nav::NavGeometry geo;
    forEachFloor(world, false, [&](const GameObject&, const AddFloor& add) { add(geo); });
    if (geo.empty()) return;
    // Doors are known before the mesh is built, so their doorways are cut out of it and opening
    // or shutting one costs no rebuild.
    for (NavObstacle* o : obstacles_)
        if (o->awoken()) addObstacle(*o, true);
    nav_->build(geo, settingsOf(world));
}

void NavigationSystem::checkLoad(World& world, const std::vector<GameObject*>&, const LoadFault& fault) {
    nav::NavSettings settings = settingsOf(world);
    if (std::string e = nav::NavWorld::settingsFault(settings); !e.empty()) {
        // Swaps the message's own prefix for the setting's name: "x: y" becomes "world.navigation:
        // y".
        fault(nullptr, "world.navigation: " + e.substr(e.find(": ") + 2));
        return;
    }
    // The floor the first step will build the mesh from, and which of it reaches furthest out
    // on each side, to name them when it spans more than the mesh can cover.
    nav::NavGeometry all;
    const GameObject* edge[4] = {}; // least x, most x, least z, most z
    float reach[4] = {};
    forEachFloor(world, true, [&](const GameObject& o, const AddFloor& add) {
        nav::NavGeometry one;
        add(one);
        add(all);
        // The minimums are negated so that on all four sides a larger number reaches further out.
        // A floor from x = -12 to x = 30 gives 12 and 30, whose sum, 42, is its width.
        const float at[4] = {-one.boundsMin().x, one.boundsMax().x, -one.boundsMin().z, one.boundsMax().z};
        for (int i = 0; i < 4; ++i)
            if (!edge[i] || at[i] > reach[i]) edge[i] = &o, reach[i] = at[i];
    });
    if (all.empty()) return;
    std::string e = nav::NavWorld::extentFault(all.boundsMin(), all.boundsMax(), settings);
    if (e.empty()) return;
    // Each sum is the span along one axis; the wider axis is blamed, and x wins a tie.
    bool alongX = reach[0] + reach[1] >= reach[2] + reach[3];
    const GameObject* from = edge[alongX ? 0 : 2];
    const GameObject* to = edge[alongX ? 1 : 3];
    std::string what = e.substr(e.find(": ") + 2);
    // When a single object forms both ends, the pair is left out, as the fault already carries
    // that object.
    if (from != to) what += " (from " + objectPath(from) + " to " + objectPath(to) + ")";
    fault(to, "the navigation mesh cannot be built: " + what);
}

// Can be called every step: it returns at once for an agent that is already placed or inactive, or
// while there is no mesh.
void NavigationSystem::addAgent(NavAgent& a) {
    if (a.id || !nav_->hasMesh() || !a.isActiveAndEnabled()) return;
    a.id = nav_->addAgent(a.transform().position(), paramsOf(a)).value;
    nav_->setAgentYaw(nav::AgentId{a.id}, a.transform().eulerAngles().y);
    a.knownPose = a.transform().version();
    if (a.wantsDestination) {
        a.wantsDestination = false;
        nav_->setDestination(nav::AgentId{a.id}, a.destination_);
    }
}

// beforeMesh lets rebuildMesh register doors ahead of build(). The built values and knownPose
// record what the backend was told, and fixedStep compares against them to send only changes.
void NavigationSystem::addObstacle(NavObstacle& o, bool beforeMesh) {
    if (o.id || (!nav_->hasMesh() && !beforeMesh)) return;
    o.id = nav_->addObstacle(boxOf(o)).value;
    o.knownPose = o.transform().version();
    o.builtCarving = o.carving;
    o.builtEnabled = o.isActiveAndEnabled();
    o.builtSize = o.size;
    o.builtCenter = o.center;
}

void NavigationSystem::agentChanged(NavAgent& a) {
    if (a.id) nav_->setAgentEnabled(nav::AgentId{a.id}, a.isActiveAndEnabled());
}

void NavigationSystem::obstacleChanged(NavObstacle& o) {
    if (o.id) {
        nav_->setObstacleEnabled(nav::ObstacleId{o.id}, o.isActiveAndEnabled());
        o.builtEnabled = o.isActiveAndEnabled();
    }
}

// Clearing the id makes a second call harmless, as when both onDestroy and componentRemoved lead
// here.
void NavigationSystem::removeAgent(NavAgent& a) {
    if (a.id && nav_->hasAgent(nav::AgentId{a.id})) nav_->removeAgent(nav::AgentId{a.id});
    a.id = 0;
}

void NavigationSystem::removeObstacle(NavObstacle& o) {
    if (o.id && nav_->hasObstacle(nav::ObstacleId{o.id})) nav_->removeObstacle(nav::ObstacleId{o.id});
    o.id = 0;
}

// Obstacles and agents are brought up to date before update(), so the step runs on current doors,
// poses and settings; results are read back only after it.
void NavigationSystem::fixedStep(World& world, float dt) {
    ensureMesh(world);
    if (!nav_->hasMesh()) return;
    for (NavObstacle* o : obstacles_) {
        if (!o->id) {
            if (o->awoken()) addObstacle(*o);
            continue;
        }
        nav::ObstacleId id{o->id};
        bool en = o->isActiveAndEnabled();
        if (en != o->builtEnabled) {
            nav_->setObstacleEnabled(id, en);
            o->builtEnabled = en;
        }
        if (o->carving != o->builtCarving) {
            nav_->setObstacleCarving(id, o->carving);
            o->builtCarving = o->carving;
        }
        // Pose and extents go together because they share sources: a new centre shifts the box,
        // and a transform change may alter its scale as well as its place.
        if (o->size != o->builtSize || o->center != o->builtCenter ||
            o->transform().version() != o->knownPose) {
            nav::ObstacleBox b = boxOf(*o);
            nav_->setObstaclePose(id, b.centre, b.yawDegrees);
            nav_->setObstacleHalfExtents(id, b.halfExtents);
            o->builtSize = o->size;
            o->builtCenter = o->center;
            o->knownPose = o->transform().version();
        }
    }
    for (NavAgent* a : agents_) {
        if (!a->id) {
            addAgent(*a);
            continue;
        }
        nav::AgentId id{a->id};
        // Moving the object by hand is a warp.
        if (a->transform().version() != a->knownPose) nav_->warpAgent(id, a->transform().position());
        // Sent every step without comparing, so a changed speed or stopping distance takes effect
        // in the update below.
        nav_->setAgentParams(id, paramsOf(*a));
    }
    nav_->update(dt);
    for (NavAgent* a : agents_) {
        if (!a->id || !a->isActiveAndEnabled()) continue;
        nav::AgentId id{a->id};
        a->transform().setPosition(nav_->agentPosition(id));
        // An agent that is almost still keeps its object's present rotation.
        if (a->updateRotation && glm::length(nav_->agentVelocity(id)) > 1e-4f)
            a->transform().setRotation(math::euler({0, nav_->agentYaw(id), 0}));
        // Writing the transform changes its version; without this the next step would warp the
        // agent to where it already stands.
        a->knownPose = a->transform().version();
    }
}

// The first query after a load may build the whole mesh here, ahead of the first step.
std::optional<Vec3> NavigationSystem::nearestPoint(Vec3 point, float maxDistance) {
    if (world_) ensureMesh(*world_);
    if (!nav_->hasMesh()) return std::nullopt;
    return nav_->nearestPoint(point, maxDistance);
}

// The corners are returned for an incomplete path too; complete tells the caller which kind it
// got.
std::vector<Vec3> NavigationSystem::path(Vec3 from, Vec3 to, bool* complete) {
    if (world_) ensureMesh(*world_);
    if (!nav_->hasMesh()) return {};
    nav::NavPath p = nav_->findPath(from, to);
    if (complete) *complete = p.status == nav::PathStatus::Complete;
    return p.corners;
}

} // namespace wendra
