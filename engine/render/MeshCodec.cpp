/*
 * Turns a mesh field's content string into a shared mesh and back. Reading tries the built-in
 * names first and then a model file; writing relies on the content key stored in the mesh.
 */
#include "engine/render/MeshCodec.h"

#include "engine/assets/ContentRoot.h"
#include "engine/base/Error.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/ModelFiles.h"

namespace engine::detail {

void ReadMeshField(const Json& j, std::shared_ptr<Mesh>& mesh, ReadContext& ctx) {
    if (j.is_null()) {
        mesh = nullptr;
        return;
    }
    if (!j.is_string()) FailType(j, "a mesh name", ctx);
    const std::string& key = j.get_ref<const std::string&>();
    if (auto builtIn = BuiltinMeshes::Get(key)) {
        mesh = std::move(builtIn);
        return;
    }
    if (!ModelFiles::IsModelPath(key)) {
        ctx.Fail(
            "unknown mesh '" + key +
            "' (a built-in mesh: Cube, Sphere, Capsule, Cylinder, Plane, Quad; or a .gltf or .glb file)");
    }
    // Passes a loading error on through the context, which is how the other errors here are
    // reported.
    try {
        mesh = ModelFiles::LoadMesh(ContentRoot(), key);
    } catch (const ContentError& e) {
        ctx.Fail(e.what());
    }
}

Json WriteMeshField(const std::shared_ptr<Mesh>& mesh) {
    // A mesh made in code has no key to be found by, so it is written as null.
    if (!mesh || mesh->contentKey().empty()) return nullptr;
    return mesh->contentKey();
}

} // namespace engine::detail
