/*
 * Turns a collider description into a Bullet collision shape with the owner's scale baked in, and
 * answers whether a local point lies inside that shape. build() checks the input, then switches on
 * the shape kind to fill in the dimensions, a volume and the Bullet object. containsPoint() later
 * tests against the dimensions or hull planes stored there, so both must treat collision margins
 * the same way. Triangle meshes also keep their own vertex and index arrays, which Bullet reads
 * for as long as the shape lives.
 */
#include "platform/physics/internal/ColliderShape.h"

#include "platform/physics/PhysicsError.h"
#include "platform/physics/internal/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace wendra::physics::internal {

namespace {

constexpr float kPi = 3.14159265358979f;

// Bullet rounds the edges of boxes and hulls by their collision margin. Its default of 4 cm makes
// stair edges and door frames noticeably soft, so the margin is kept to a centimetre.
constexpr float kBoxMargin = 0.01f;
constexpr float kHullMargin = 0.01f;
// A flat hull (a board given as one quad) has no inside to shrink into; it gets this much
// thickness on each side instead.
constexpr float kFlatHullMargin = 0.005f;

std::string where(const char* call) {
    return std::string(call) + ": ";
}

// Sizes take the magnitude of the scale, so a mirrored owner still gets positive extents. Centres
// and mesh vertices use the signed scale instead, because there the mirroring has to show.
btVector3 absScale(const ColliderDesc& desc, const char* call) {
    requireFinite(desc.scale, call, "scale");
    const btVector3 s(std::fabs(desc.scale.x), std::fabs(desc.scale.y), std::fabs(desc.scale.z));
    if (s.x() <= 0.0f || s.y() <= 0.0f || s.z() <= 0.0f)
        throw PhysicsError(where(call) + "scale has a zero component");
    return s;
}

} // namespace

// Everything is built in a local object, so a throw from any check hands the caller nothing half
// made. The centre offset is not baked into the Bullet shape; it is kept apart and must be applied
// when the shape is placed.
ColliderShape ColliderShape::build(const ColliderDesc& desc, const char* call) {
    ColliderShape out;
    out.kind_ = desc.shape;
    const btVector3 s = absScale(desc, call);
    requireFinite(desc.center, call, "center");
    if (desc.layer < 0 || desc.layer >= kLayerCount)
        throw PhysicsError(where(call) + "layer " + std::to_string(desc.layer) + " is outside 0..31");
    // Signed scale: a centre of (1, 0, 0) under a scale of (-2, 1, 1) ends up at (-2, 0, 0), on
    // the mirrored side.
    out.center_ = toBt(desc.center) * toBt(desc.scale);

    switch (desc.shape) {
    case ShapeKind::Box: {
        requireFinite(desc.halfExtents, call, "box half extents");
        const btVector3 half = toBt(desc.halfExtents) * s;
        if (!(half.x() > 0.0f && half.y() > 0.0f && half.z() > 0.0f))
            throw PhysicsError(where(call) + "box half extents must all be positive");
        auto box = std::make_unique<btBoxShape>(half);
        // Thin boxes get a smaller margin, so that it stays well inside them: a half extent of
        // 0.02 gives 0.005, and from 0.04 upwards the full centimetre applies.
        box->setMargin(std::min(kBoxMargin, 0.25f * half[half.minAxis()]));
        out.halfExtents_ = half;
        out.volume_ = 8.0f * half.x() * half.y() * half.z();
        out.shape_ = std::move(box);
        break;
    }
    case ShapeKind::Sphere: {
        requireFinite(desc.radius, call, "sphere radius");
        // A sphere cannot be stretched into an ellipsoid, so the largest scale axis decides its
        // radius.
        const float r = desc.radius * s[s.maxAxis()];
        if (!(r > 0.0f)) throw PhysicsError(where(call) + "sphere radius must be positive");
        out.radius_ = r;
        out.volume_ = 4.0f / 3.0f * kPi * r * r * r;
        out.shape_ = std::make_unique<btSphereShape>(r);
        break;
    }
    case ShapeKind::Capsule: {
        requireFinite(desc.radius, call, "capsule radius");
        requireFinite(desc.height, call, "capsule height");
        // The capsule stands along y: the wider of x and z scales the radius, and y alone scales
        // the height.
        const float r = desc.radius * std::max(s.x(), s.z());
        const float h = desc.height * s.y();
        if (!(r > 0.0f)) throw PhysicsError(where(call) + "capsule radius must be positive");
        if (h < 0.0f) throw PhysicsError(where(call) + "capsule height must not be negative");
        // The height includes both round caps, while Bullet wants only the straight part. Height 2
        // with radius 0.5 leaves 1; height 0.6 with radius 0.5 leaves 0, which is a sphere.
        const float cylinder = std::max(0.0f, h - 2.0f * r);
        out.radius_ = r;
        out.halfCylinder_ = 0.5f * cylinder;
        out.volume_ = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
        out.shape_ = std::make_unique<btCapsuleShape>(r, cylinder);
        break;
    }
    case ShapeKind::Mesh: {
        if (desc.vertices.empty()) throw PhysicsError(where(call) + "mesh has no vertices");
        std::vector<btVector3> points;
        points.reserve(desc.vertices.size());
        for (const glm::vec3& v : desc.vertices) {
            requireFinite(v, call, "mesh vertex");
            points.push_back(toBt(v) * toBt(desc.scale));
        }
        if (desc.convex) {
            if (points.size() < 3)
                throw PhysicsError(where(call) + "a convex mesh needs at least three vertices");
            std::vector<float> coords;
            coords.reserve(points.size() * 3);
            for (const btVector3& p : points) {
                coords.push_back(p.x());
                coords.push_back(p.y());
                coords.push_back(p.z());
            }
            // Shrink the hull by its margin so the rounded hull Bullet collides with has the size
            // the mesh was drawn at.
            btConvexHullComputer hull;
            // The last argument limits the shrink to a quarter of the hull's inner radius, so
            // small meshes survive it: an inner radius of 0.02 shrinks by at most 0.005. The
            // return value is the shrink really applied, and a negative one means nothing was
            // left.
            float shrunk =
                hull.compute(coords.data(), 3 * sizeof(float), int(points.size()), kHullMargin, 0.25f);
            if (shrunk < 0.0f || hull.vertices.size() < 3)
                throw PhysicsError(where(call) + "convex mesh is degenerate");
            float margin = shrunk;
            // A hull that could not shrink is computed again at full size, and takes the fixed
            // margin as its thickness.
            if (shrunk < 1e-5f) {
                hull.compute(coords.data(), 3 * sizeof(float), int(points.size()), 0.0f, 0.0f);
                margin = kFlatHullMargin;
            }
            auto shape = std::make_unique<btConvexHullShape>();
            btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
            for (int i = 0; i < hull.vertices.size(); ++i) {
                // Passing false puts off the bounding-box update, which then runs once after the
                // loop instead of for each point.
                shape->addPoint(hull.vertices[i], false);
                lo.setMin(hull.vertices[i]);
                hi.setMax(hull.vertices[i]);
            }
            shape->recalcLocalAabb();
            shape->setMargin(margin);
            out.hullMargin_ = margin;
            // The vertices are the shrunk ones, so the margin is added back on both sides: a span
            // of 0.98 with a margin of 0.01 gives 1.0. The volume is that of the bounding box, an
            // upper estimate for hulls that are not boxes.
            const btVector3 size = (hi - lo) + btVector3(2 * margin, 2 * margin, 2 * margin);
            out.volume_ = size.x() * size.y() * size.z();

            btVector3 centroid(0, 0, 0);
            for (int i = 0; i < hull.vertices.size(); ++i)
                centroid += hull.vertices[i];
            centroid /= btScalar(hull.vertices.size());
            for (int f = 0; f < hull.faces.size(); ++f) {
                const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
                const btConvexHullComputer::Edge* e = first;
                btVector3 normal(0, 0, 0), anchor = hull.vertices[first->getSourceVertex()];
                do {
                    const btVector3& a = hull.vertices[e->getSourceVertex()];
                    const btVector3& b = hull.vertices[e->getTargetVertex()];
                    // Newell's method: summing over the whole edge ring gives a normal twice the
                    // face's area in length, and does not depend on picking three corners that are
                    // not in line.
                    normal += btVector3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                                        (a.x() - b.x()) * (a.y() + b.y()));
                    e = e->getNextEdgeOfFace();
                } while (e != first);
                // Sliver faces have no dependable direction, and normalising a near-zero vector
                // would give a useless plane.
                if (normal.length2() < 1e-12f) continue;
                normal.normalize();
                // The normal is turned away from the centroid, so the planes point outward
                // whichever way the edge ring runs.
                if (normal.dot(centroid - anchor) > 0) normal = -normal;
                out.hullPlanes_.emplace_back(normal.x(), normal.y(), normal.z(), -normal.dot(anchor));
            }
            out.shape_ = std::move(shape);
        } else {
            if (desc.indices.empty() || desc.indices.size() % 3 != 0)
                throw PhysicsError(where(call) +
                                   "mesh indices must be whole triangles (a multiple of three)");
            // Bullet does not check indices when it reads vertices, so a bad one has to be caught
            // here.
            for (std::uint32_t index : desc.indices)
                if (index >= points.size())
                    throw PhysicsError(where(call) + "mesh index " + std::to_string(index) +
                                       " is past the last vertex");
            out.concave_ = true;
            out.meshVertices_.reserve(points.size() * 3);
            for (const btVector3& p : points) {
                out.meshVertices_.push_back(p.x());
                out.meshVertices_.push_back(p.y());
                out.meshVertices_.push_back(p.z());
            }
            out.meshIndices_.assign(desc.indices.begin(), desc.indices.end());
            // The interface stores bare pointers into the two vectors, which must not be resized
            // from here on. Moving the ColliderShape is fine, since a moved vector keeps its
            // buffer.
            out.meshInterface_ = std::make_unique<btTriangleIndexVertexArray>(
                int(out.meshIndices_.size() / 3), out.meshIndices_.data(), int(3 * sizeof(int)),
                int(points.size()), out.meshVertices_.data(), int(3 * sizeof(btScalar)));
            out.shape_ = std::make_unique<btBvhTriangleMeshShape>(out.meshInterface_.get(), true);
            btVector3 lo, hi;
            out.shape_->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 size = hi - lo;
            out.volume_ = size.x() * size.y() * size.z();
        }
        break;
    }
    default:
        throw PhysicsError(where(call) + "unknown shape kind");
    }
    return out;
}

// Points within kSurface of the boundary count as outside, so a point resting on the surface is
// not taken for an inside one through rounding.
bool ColliderShape::containsPoint(const btVector3& p) const {
    constexpr float kSurface = 1e-5f;
    switch (kind_) {
    case ShapeKind::Box:
        return std::fabs(p.x()) < halfExtents_.x() - kSurface &&
               std::fabs(p.y()) < halfExtents_.y() - kSurface &&
               std::fabs(p.z()) < halfExtents_.z() - kSurface;
    case ShapeKind::Sphere:
        return p.length() < radius_ - kSurface;
    case ShapeKind::Capsule: {
        // The nearest point on the capsule's inner segment. With radius 0.5 and halfCylinder_ 0.5,
        // a point at y 0.9 on the axis is measured from y 0.5, and its distance of 0.4 puts it
        // inside.
        const btVector3 axis(0, std::clamp(p.y(), -halfCylinder_, halfCylinder_), 0);
        return (p - axis).length() < radius_ - kSurface;
    }
    case ShapeKind::Mesh:
        // Without planes the loop below would reject nothing and call every point inside.
        if (concave_ || hullPlanes_.empty()) return false;
        // The planes belong to the hull without its margin, so a point may lie up to hullMargin_
        // in front of one and still be inside.
        for (const btVector4& plane : hullPlanes_)
            if (plane.x() * p.x() + plane.y() * p.y() + plane.z() * p.z() + plane.w() >=
                hullMargin_ - kSurface)
                return false;
        return true;
    }
    return false;
}

} // namespace wendra::physics::internal
