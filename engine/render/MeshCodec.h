#pragma once
// The content form of a mesh field: the name of a built-in mesh ("Cube") or a model file's mesh
// ("models/Hero.glb", "models/Hero.glb#Body"), read under the content folder; null for none.
// Instantiate shares the mesh. Included by the files that reflect mesh fields.
#include "engine/assets/TypeBuilder.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

namespace detail {
void ReadMeshField(const Json& j, std::shared_ptr<Mesh>& mesh, ReadContext& ctx);
Json WriteMeshField(const std::shared_ptr<Mesh>& mesh);
} // namespace detail

template <> struct JsonCodec<std::shared_ptr<Mesh>> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, std::shared_ptr<Mesh>& v, ReadContext& ctx) {
        detail::ReadMeshField(j, v, ctx);
    }
    static Json Write(const std::shared_ptr<Mesh>& v, WriteContext&) { return detail::WriteMeshField(v); }
    static void Copy(const std::shared_ptr<Mesh>& s, std::shared_ptr<Mesh>& t, CopyContext&) { t = s; }
};

// A mesh is a leaf of the content tree: nothing inside it is reached by a path.
template <> struct detail::ShapeTraits<std::shared_ptr<Mesh>> { static constexpr bool k_Pointer = false; };

} // namespace engine
