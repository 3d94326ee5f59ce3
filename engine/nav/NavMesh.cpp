/*
 * Turns world geometry into one Detour navigation mesh and answers position and path queries on
 * it. Bake and BakeTriangles both reduce their input to a flat vertex array and an index array,
 * then hand them to Build, which runs the Recast steps and stores the result in a single
 * process-wide NavState. SamplePosition and CalculatePath read that state through Nearest and
 * return false while there is no query object. A bake drops the old mesh before it starts, so a
 * failed one leaves none. The state has no lock of its own.
 */
#include "engine/nav/NavMesh.h"

#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/FrameSystems.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

// One deleter for every Recast and Detour type used here: the pointer's type picks the overload.
// These objects come from the libraries' own allocators, so they must go back through the matching
// free function and not through delete.
struct MeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
    void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
    void operator()(rcContourSet* c) const { rcFreeContourSet(c); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* d) const { rcFreePolyMeshDetail(d); }
};

template <class T> using Owned = std::unique_ptr<T, MeshDeleter>;

struct NavState {
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query; // reads the mesh: declared after it, so it goes first
    // Kept after the bake because CalculatePath sizes its search box from the agent's radius and
    // height.
    NavMeshBuildSettings settings;
    dtQueryFilter filter;
};

NavState& State() {
    static NavState state;
    return state;
}

// The query goes first because it points into the mesh. Settings and filter stay as they are, and
// the next Build assigns the settings anew.
void Reset() {
    NavState& s = State();
    s.query.reset();
    s.mesh.reset();
}

// The initializer of the static runs once, so Reset is registered a single time however many bakes
// follow.
void EnsureNavReset() {
    static const bool installed = [] {
        OnEngineReset(Reset);
        return true;
    }();
    (void)installed;
}

// The faces of a box, each wound so its normal points out of the box.
void AddBox(const ColliderShape& shape, std::vector<float>& verts, std::vector<int>& tris) {
    // Index of this box's first vertex: with one box already stored, 24 floats / 3 = 8, so its
    // corners are 8 to 15.
    const int base = static_cast<int>(verts.size() / 3);
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: corner 5 is binary 101, which gives +x, -y, +z.
        const Vector3 local((i & 1) ? shape.halfExtents.x : -shape.halfExtents.x,
                            (i & 2) ? shape.halfExtents.y : -shape.halfExtents.y,
                            (i & 4) ? shape.halfExtents.z : -shape.halfExtents.z);
        corners[i] = shape.center + shape.rotation * local;
        verts.insert(verts.end(), {corners[i].x, corners[i].y, corners[i].z});
    }
    // Each row walks around its face, neighbours differing in one bit, so cutting from f[0] to
    // f[2] gives two triangles that cover it. The rows are not wound alike; the loop below settles
    // that.
    static const int k_Faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : k_Faces) {
        Vector3 faceCenter;
        for (int k = 0; k < 4; ++k)
            faceCenter += corners[f[k]] * 0.25f;
        const Vector3 outward = faceCenter - shape.center;
        const int triangles[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto& t : triangles) {
            // For an unrotated box with half extents of 1, the first triangles of rows {0, 1, 3,
            // 2} and {4, 5, 7, 6} both give (0, 0, 4). That points out of the +z face and is kept,
            // but into the box on the -z face, where two indices are swapped.
            const Vector3 n = Vector3::Cross(corners[t[1]] - corners[t[0]], corners[t[2]] - corners[t[0]]);
            // Recast takes a face as walkable when this cross product points up; keep it outward.
            if (Vector3::Dot(n, outward) >= 0.0f)
                tris.insert(tris.end(), {base + t[0], base + t[1], base + t[2]});
            else
                tris.insert(tris.end(), {base + t[0], base + t[2], base + t[1]});
        }
    }
}

// Voxelises the triangles, filters and shrinks the walkable space, traces it into polygons and
// packs those into a Detour mesh. Each step needs the one before, and the first failure returns
// false. Intermediate results are owned locally, so an early return frees them, and the shared
// state receives the mesh only at the end.
bool Build(const std::vector<float>& verts, const std::vector<int>& tris,
           const NavMeshBuildSettings& settings) {
    EnsureNavReset();
    Reset();
    NavState& state = State();
    state.settings = settings;
    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);
    // Must come before rcCalcBounds, which starts from the first vertex and so can't take an empty
    // array.
    if (ntris == 0) return false;

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Sizes in whole cells. Height and radius round up and climb rounds down, so rounding never
    // makes the agent smaller or a better climber than asked. The default settings give 20, 4 and
    // 5 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells: at a cell size of 0.1, 64 cells cover 0.64 square units.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour accepts at most 6 vertices per polygon, so a larger value would make
    // dtCreateNavMeshData fail.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Zero marks a triangle as not walkable, and the next call changes only those within the
    // slope. The rest are still rasterized, which is how walls and steep faces block.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb)) {
        return false;
    }
    // Keep this before the ledge filter: it can make spans walkable again, and would otherwise
    // undo what that filter removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return false;
    // Pulls the walkable area back from obstacles and edges by the agent's radius, so a path can
    // be followed as if the agent were a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return false;
    // rcBuildRegions grows its regions from this distance field, so it has to exist first.
    if (!rcBuildDistanceField(&ctx, *compact)) return false;
    if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    Owned<rcContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return false;
    Owned<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return false;
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *detail)) {
        return false;
    }
    if (polys->npolys == 0) return false;
    for (int i = 0; i < polys->npolys; ++i) {
        // The query filter passes a polygon only if it shares a flag bit with the include mask, so
        // a polygon left at 0 could never be used.
        polys->flags[i] = 1;
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->areas[i] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike their counterparts in cfg, which count cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    Owned<dtNavMesh> mesh(dtAllocNavMesh());
    // On success the flag makes the mesh the owner of data, which must then not be freed here. On
    // failure ownership stays with this function.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    Owned<dtNavMeshQuery> query(dtAllocNavMeshQuery());
    // 2048 is the limit on search nodes. A search that runs out of them can end with a partial
    // path.
    if (dtStatusFailed(query->init(mesh.get(), 2048))) return false;
    // Published only when both are ready, so a non-null query implies a mesh behind it.
    state.mesh = std::move(mesh);
    state.query = std::move(query);
    state.filter.setIncludeFlags(0xffff);
    return true;
}

// Snaps p to the closest polygon point inside the box whose half sizes are extents. Detour reports
// success with ref 0 when the box holds no polygon, hence the second test. nearest is written only
// on success.
bool Nearest(const Vector3& p, const float* extents, dtPolyRef& ref, Vector3& nearest) {
    NavState& s = State();
    if (!s.query) return false;
    const float center[3] = {p.x, p.y, p.z};
    float point[3];
    if (dtStatusFailed(s.query->findNearestPoly(center, extents, &s.filter, &ref, point)) || ref == 0)
        return false;
    nearest = Vector3(point[0], point[1], point[2]);
    return true;
}

} // namespace

bool NavMesh::Bake(const NavMeshBuildSettings& settings) {
    std::vector<float> verts;
    std::vector<int> tris;
    for (Collider* c : FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
        // layerMask has one bit per layer: layer 3 tests 1 << 3 = 8.
        if ((settings.layerMask & (1 << c->sceneObject().layer())) == 0) continue;
        ColliderShape shape = c->worldShape();
        // Other shapes are replaced by their world bounds. Those already lie along the world axes,
        // so the rotation must become identity or the box would be turned again.
        if (shape.kind != ColliderShape::Kind::Box) {
            const Bounds b = shape.bounds();
            shape.kind = ColliderShape::Kind::Box;
            shape.center = b.center();
            shape.rotation = Quaternion::identity();
            shape.halfExtents = b.extents();
        }
        AddBox(shape, verts, tris);
    }
    const bool built = Build(verts, tris, settings);
    if (!built) Log::Warning("NavMesh: nothing walkable to bake");
    return built;
}

// Keeps each triangle's winding as given, so the caller's order decides which side counts as up.
bool NavMesh::BakeTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                            const NavMeshBuildSettings& settings) {
    std::vector<float> verts;
    for (const Vector3& v : vertices)
        verts.insert(verts.end(), {v.x, v.y, v.z});
    std::vector<int> tris;
    // One or two leftover indices are ignored: with 7, the loop takes 0 to 2 and 3 to 5, then
    // stops.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const int n = static_cast<int>(vertices.size());
        // A triangle with an index outside the vertex list is skipped and the others are still
        // baked.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        tris.insert(tris.end(), {a, b, c});
    }
    return Build(verts, tris, settings);
}

bool NavMesh::isBaked() {
    return State().query != nullptr;
}

void NavMesh::Clear() {
    Reset();
}

bool NavMesh::SamplePosition(const Vector3& position, Vector3& hit, float maxDistance) {
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!Nearest(position, extents, ref, nearest)) return false;
    // The search box is a cube, so its corners reach beyond maxDistance: with 1, a point off by
    // (0.9, 0, 0.9) lies inside but is about 1.27 away. hit stays untouched on failure.
    if (Vector3::Distance(nearest, position) > maxDistance) return false;
    hit = nearest;
    return true;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls a straight
// line through that chain to get the corners. The path is cleared first, so an early failure
// leaves it empty and invalid.
bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
    path.ClearCorners();
    NavState& s = State();
    if (!s.query) return false;
    const float extents[3] = {s.settings.agentRadius * 2.0f, s.settings.agentHeight,
                              s.settings.agentRadius * 2.0f};
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!Nearest(source, extents, startRef, start) || !Nearest(target, extents, endRef, end)) return false;
    constexpr int k_MaxPolys = 256;
    dtPolyRef polys[k_MaxPolys];
    int count = 0;
    const float startPoint[3] = {start.x, start.y, start.z};
    const float endPoint[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(s.query->findPath(startRef, endRef, startPoint, endPoint, &s.filter, polys, &count,
                                         k_MaxPolys)) ||
        count == 0) {
        return false;
    }
    const float from[3] = {start.x, start.y, start.z};
    const float wanted[3] = {end.x, end.y, end.z};
    float goal[3] = {end.x, end.y, end.z};
    // findPath also succeeds when it can't reach the end, giving the chain that gets closest. A
    // chain cut off at 256 polygons shows up the same way: its last polygon is not endRef.
    const bool complete = polys[count - 1] == endRef;
    // The wanted end lies outside the last polygon here, so the goal is moved to that polygon's
    // closest point.
    if (!complete) s.query->closestPointOnPoly(polys[count - 1], wanted, goal, nullptr);
    float straight[k_MaxPolys * 3];
    int corners = 0;
    s.query->findStraightPath(from, goal, polys, count, straight, nullptr, nullptr, &corners, k_MaxPolys);
    for (int i = 0; i < corners; ++i)
        path.m_Corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.m_Status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return corners > 0;
}

} // namespace engine
