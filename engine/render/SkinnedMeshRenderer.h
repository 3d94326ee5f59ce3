#pragma once
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Transform;

// A mesh deformed by a skeleton: the bones in the mesh's bind order and the root bone whose place
// its bounds follow. Headless it is a record: the window backend draws the mesh at the bones'
// poses; enabling and disabling it shows and hides the model.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& t);
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    // The mesh's bounds around the root bone (or this transform without one).
    Bounds bounds() const override;
};

} // namespace engine
