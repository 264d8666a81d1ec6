#pragma once
// How the navigation mesh is voxelised and what kind of walker it is built for. A scene sets these;
// the defaults suit a grown-up walking through a house built in metres.
#include <glm/vec3.hpp>

namespace wendra::nav {

struct NavSettings {
    float agentRadius = 0.4f;    // metres kept clear of walls and carved obstacles
    float agentHeight = 2.0f;    // metres of headroom a surface needs to count as walkable
    float agentMaxClimb = 0.4f;  // metres: the highest step (stair riser, threshold) walked over
    float agentMaxSlope = 45.0f; // degrees: steeper surfaces are not walkable
    float cellSize = 0.15f;      // metres: horizontal voxel size; smaller is finer and slower to build
    float cellHeight = 0.1f;     // metres: vertical voxel size; floor heights come out this accurate (over
                                 // stairs the mesh is a ramp, up to a riser or two above the treads)
    int tileSize = 48;           // cells along a tile side; an obstacle change rebuilds the tiles it touches
    float edgeMaxError = 1.3f;   // cells: how far a simplified mesh border may stray from the voxel outline
    int maxObstacles = 256;      // boxes cut into the mesh at once; a long obstacle may take several
    // Half extents (metres) of the box searched when a point given by the game (an agent's position,
    // a destination, a path end) is snapped onto the mesh. Kept under a storey's height so a point is
    // never snapped to the floor above or below.
    glm::vec3 snapExtents{1.0f, 1.5f, 1.0f};
};

} // namespace wendra::nav
