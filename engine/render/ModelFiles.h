#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Mesh assets from glTF 2.0 model files under the content folder: ".gltf" (with the buffers and images
// it names beside it, inside its folder) and ".glb". A mesh is named by its file and, optionally, its
// mesh name: "models/Hero.glb" is the file's first mesh, "models/Hero.glb#Body" the mesh "Body".
// - A mesh holds its primitives' triangles (triangle primitives only) with positions, normals, uv,
//   and for a skinned mesh (a node gives it a skin) the bone weights of the first four joints and the
//   bind poses, bones in the skin's joint order. Node transforms are not applied: the mesh is in its own
//   space. glTF's right-handed axes become the engine's (x is mirrored, triangles turned round).
// - Its default material is the first primitive's: "Standard" ("Unlit/Texture" for an unlit material,
//   queue 3000 for a blended one), "_Color" the base colour, "_MainTex" the base colour texture, whose
//   pixels are entered in TextureImages as "<file>#image<N>".
// - Each file is read once per run and its meshes shared. A missing, unreadable or broken file, a mesh
//   name the file lacks, or a path leaving the content folder throws ContentError naming the file
//   ("models/Hero.glb: ..."); so does a buffer or image a .gltf names outside its own folder.
class ModelFiles {
public:
    static bool IsModelPath(std::string_view key);
    // The mesh `key` names, read under `contentRoot`.
    static std::shared_ptr<Mesh> LoadMesh(const std::filesystem::path& contentRoot, std::string_view key);
    // The names of the file's meshes, in file order (empty names for unnamed meshes).
    static std::vector<std::string> MeshNames(const std::filesystem::path& contentRoot,
                                              std::string_view file);
    static void Reset();
};

} // namespace engine
