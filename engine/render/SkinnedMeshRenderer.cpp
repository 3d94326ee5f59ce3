/*
 * Computes a skinned mesh's world box from its shared mesh's bounds, or an empty box at the anchor
 * without a mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/object/Transform.h"

namespace engine {

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform& anchor = rootBone ? *rootBone : transform();
    if (!sharedMesh) return Bounds(anchor.position(), Vector3::zero());
    const Vector3 c = sharedMesh->boundsCenter(), h = sharedMesh->boundsSize() * 0.5f;
    Bounds b(anchor.TransformPoint(c), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the signs: i = 5 gives +x, -y, +z.
        const Vector3 corner{c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y),
                             c.z + ((i & 4) ? h.z : -h.z)};
        b.Encapsulate(anchor.TransformPoint(corner));
    }
    return b;
}

} // namespace engine
