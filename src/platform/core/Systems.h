#pragma once
namespace wendra {
class World;
// Adds the engine's loop facilities (animation, audio, interface, physics, navigation) to a new world.
void installDefaultSystems(World& world);
} // namespace wendra
