#include "enemy/EnemyEye.h"

#include "enemy/EnemyAIWendra.h"
#include "game/SettingsKeys.h"
#include "platform/bodies/Physics.h"
#include "platform/core/Registry.h"
#include "platform/render/Camera.h"
#include "platform/settings/SettingsStore.h"
#include "player/playerCrawl.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(EnemyEye);

namespace {

// Square metres she sees within, by difficulty: crouched and hidden, one of the two, neither.
struct Ranges {
    float both, one, neither;
};
Ranges rangesOf(int difficulty) {
    switch (difficulty) {
    case game::Hard:
    case game::Extreme:
        return {400, 600, 800};
    case game::Normal:
        return {300, 500, 700};
    default:
        return {100, 150, 200};
    }
}

} // namespace

void EnemyEye::describe(Fields& f) {
    WENDRA_FIELDS(f, layerMask, myTransform, target);
    // The eye's own camera, which it finds when it starts.
    WENDRA_OPTIONAL_FIELDS(f, cam);
    WENDRA_FIELDS(f, wendra, seeRange, playerCrouch);
}

void EnemyEye::start() {
    layerMask = ~layerMask;
    seeRange = world().settings().getInt(keys::DiffData) == game::Hard ? 250 : 200;
    cam = gameObject().getComponent<Camera>();
    if (!cam)
        world().reportFault(objectPath(&gameObject()) + ".EnemyEye.cam: no Camera on the eye to see through");
}

void EnemyEye::update(float) {
    const Vec3 eye = myTransform->position();
    const Vec3 aim = target->position();
    const Vec3 inView = cam->worldToViewportPoint(aim);
    const Vec3 apart = aim - eye;
    const float distanceSquared = glm::dot(apart, apart);

    const Ranges ranges = rangesOf(world().settings().getInt(keys::DiffData));
    const bool crouched = playerCrouch->PlayerHukarSig, hidden = wendra->playerHiding;
    seeRange = crouched && hidden ? ranges.both : crouched || hidden ? ranges.one : ranges.neither;

    auto hit = PhysicsSystem::of(world()).linecast(eye, aim, std::uint32_t(layerMask));
    // Nothing at all on the line (the player's body hidden, the aim inside it): her last verdict
    // stands, as it does for a player in view beyond her range.
    if (!hit) return;
    EnemyAIWendra& brain = *wendra;
    if (hit->gameObject->name() != target->gameObject().name()) {
        brain.seePlayer = false;
        return;
    }
    if (!(distanceSquared < seeRange)) return;
    const bool inFrame = inView.x > 0 && inView.x < 1 && inView.y > 0 && inView.y < 1 && inView.z > 0;
    if (!inFrame)
        brain.seePlayer = false;
    else if (!brain.playerInPrison && !brain.playerInHole)
        brain.seePlayer = true;
}

} // namespace wendra
