#pragma once
// One box as the tile cache cuts it, in world coordinates, already widened for the agent.

namespace wendra::nav::internal {

struct CarvePiece {
    float centre[3];
    float halfExtents[3];
    float yawRadians;
    // Turned by a whole number of quarters (a door in a wall, a bed along it): cut as the box it
    // is, where a turned box is cut as the square round its turns and rebuilds every tile that
    // square touches.
    bool square = false;
    void bounds(float* bmin, float* bmax) const;
};

// A doorway cut out of the mesh when it is built: the cells of the piece get an area of their
// own, so its polygons are its alone and are switched off and on by their flags.
struct AreaMark {
    CarvePiece piece;
    unsigned char area = 0;
};

} // namespace wendra::nav::internal
