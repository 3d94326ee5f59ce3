/*
 * Loads the meshes of glTF files through tinygltf and keeps them in a cache by path. LoadMesh and
 * MeshNames both go through Load, which checks the name, looks in the cache, parses the file with
 * file access limited to its folder, and runs BuildMesh on each mesh. BuildMesh reads vertex data
 * through AccessorReader, converts it to the engine's left-handed space and has MaterialOf make
 * the default material, whose image goes into TextureImages under a key. Problems are thrown as
 * ContentError, and a file enters the cache only when all its meshes are built.
 */
#include "engine/render/ModelFiles.h"

#include "engine/base/Error.h"
#include "engine/render/Material.h"
#include "engine/render/TextureImages.h"
#include "engine/runtime/FrameSystems.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

namespace engine {
namespace {

// The two vectors run in parallel: names[i] is the file's name for meshes[i]. Load never caches
// one without meshes, so front() is valid.
struct LoadedFile {
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::string> names;
};

// Keyed by the joined, normalised path, so two spellings of one file share an entry. Being a local
// static, the map is built on first use.
std::map<std::string, std::shared_ptr<const LoadedFile>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const LoadedFile>, std::less<>> cache;
    return cache;
}

[[noreturn]] void Fail(const std::string& file, const std::string& reason) {
    throw ContentError(file + ": " + reason);
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A path inside `folder` (both lexically normal), so a file cannot reach outside it.
bool Inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    // Compares whole path elements, not characters: "content/models2/a.bin" is not inside
    // "content/models", though the text starts the same. Inside means that all of the folder's
    // elements were matched.
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// File access for tinygltf, kept inside the model's own folder.
struct Sandbox {
    std::filesystem::path folder;
    bool Allows(const std::string& path) const {
        // Normalising first folds "..", so "content/models/../a.bin" becomes "content/a.bin" and
        // is refused.
        return Inside(folder, std::filesystem::path(path).lexically_normal());
    }
};

// The error_code overload makes a failed file query count as "not there" instead of throwing
// through tinygltf.
bool SandboxExists(const std::string& path, void* user) {
    const auto* box = static_cast<const Sandbox*>(user);
    std::error_code error;
    return box->Allows(path) && std::filesystem::is_regular_file(path, error);
}

// Paths are taken literally, with no expansion of "~" or environment variables.
std::string SandboxExpand(const std::string& path, void*) {
    return path;
}

bool SandboxRead(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    const auto* box = static_cast<const Sandbox*>(user);
    // Checked here as well as in SandboxExists, so that a read does not depend on an earlier
    // existence check.
    if (!box->Allows(path)) {
        if (err != nullptr) *err += "refused to read " + path + ", which is outside the model's folder\n";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (err != nullptr) *err += "cannot read " + path + "\n";
        return false;
    }
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool NoWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err != nullptr) *err += "model files are never written\n";
    return false;
}

// One accessor's elements as floats (normalised integers scaled to 0..1 or -1..1), checked against
// its buffer.
class AccessorReader {
public:
    // Follows accessor, buffer view and buffer, checking each index before using it, and fails on
    // the first broken link. Get and Index do no checks of their own and rely on this: callers
    // must keep element below count() and component below components().
    AccessorReader(const tinygltf::Model& model, int index, const std::string& file) {
        if (index < 0 || index >= static_cast<int>(model.accessors.size()))
            Fail(file, "an accessor is missing");
        const tinygltf::Accessor& a = model.accessors[static_cast<size_t>(index)];
        if (a.sparse.isSparse) Fail(file, "sparse accessors are not supported");
        if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model.bufferViews.size()))
            Fail(file, "an accessor has no buffer view");
        const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(a.bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
            Fail(file, "a buffer view has no buffer");
        const auto& data = model.buffers[static_cast<size_t>(view.buffer)].data;
        m_Components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        m_ComponentType = a.componentType;
        m_ComponentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        if (m_Components <= 0 || m_ComponentSize <= 0) Fail(file, "an accessor has an unknown type");
        // For a view without a stride of its own, tinygltf gives the packed element size.
        const int stride = a.ByteStride(view);
        if (stride <= 0) Fail(file, "an accessor has a bad stride");
        m_Stride = static_cast<size_t>(stride);
        m_Count = a.count;
        m_Normalized = a.normalized;
        const size_t start = view.byteOffset + a.byteOffset;
        const size_t element = static_cast<size_t>(m_Components) * static_cast<size_t>(m_ComponentSize);
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // stride 16 need 2 * 16 + 12 = 44.
        const size_t needed = m_Count == 0 ? 0 : (m_Count - 1) * m_Stride + element;
        // The first test must come first: sizes are unsigned, so data.size() - start would wrap
        // round if start were larger. The last one also holds the accessor to its own view, not
        // just to the buffer.
        if (start > data.size() || needed > data.size() - start || a.byteOffset + needed > view.byteLength)
            Fail(file, "an accessor reaches past the end of its buffer");
        // Points into the model's buffer without owning it, so the model must outlive the reader.
        m_Data = data.data() + start;
    }

    size_t count() const { return m_Count; }
    int components() const { return m_Components; }
    bool isFloat() const { return m_ComponentType == TINYGLTF_COMPONENT_TYPE_FLOAT; }

    float Get(size_t element, int component) const {
        const unsigned char* p =
            m_Data + element * m_Stride + static_cast<size_t>(component * m_ComponentSize);
        switch (m_ComponentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            // Copied with memcpy because the bytes in the buffer need not be aligned for the type.
            std::memcpy(&f, p, sizeof f);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Scaled(static_cast<float>(*p), 255.0f);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return Scaled(static_cast<float>(static_cast<std::int8_t>(*p)), 127.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return Scaled(static_cast<float>(v), 65535.0f);
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            std::int16_t v;
            std::memcpy(&v, p, sizeof v);
            return Scaled(static_cast<float>(v), 32767.0f);
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t v;
            std::memcpy(&v, p, sizeof v);
            // Never scaled, and a float holds whole numbers exactly only up to 2^24, so vertex
            // indices are read with Index instead.
            return static_cast<float>(v);
        }
        default:
            return 0.0f;
        }
    }
    // An integer element (indices, joints), never scaled.
    std::int64_t Index(size_t element, int component) const {
        const unsigned char* p =
            m_Data + element * m_Stride + static_cast<size_t>(component * m_ComponentSize);
        switch (m_ComponentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return *p;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        default:
            // Callers reject negative values, so an index or joint of any other component type
            // ends as a load error.
            return -1;
        }
    }

private:
    // The lower clamp is for signed types, which have one more negative value: a byte of -128
    // gives -128 / 127, about -1.008, and becomes -1. Without the normalised flag the raw number
    // is kept.
    float Scaled(float v, float max) const { return m_Normalized ? std::max(v / max, -1.0f) : v; }

    const unsigned char* m_Data = nullptr;
    size_t m_Stride = 0;
    size_t m_Count = 0;
    int m_Components = 0;
    int m_ComponentType = 0;
    int m_ComponentSize = 0;
    bool m_Normalized = false;
};

// glTF is right-handed; the engine is left-handed: x is mirrored.
Vector3 Mirror(const Vector3& v) {
    return {-v.x, v.y, v.z};
}

// Applies the x mirror on both sides of the matrix, so that it maps mirrored points to mirrored
// points. Elements in row 0 or column 0 change sign, but (0, 0) is in both and is flipped twice,
// so it stays. A translation of (2, 3, 4) becomes (-2, 3, 4).
Matrix4x4 MirrorMatrix(const Matrix4x4& m) {
    Matrix4x4 out = m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if ((r == 0) != (c == 0)) out(r, c) = -m(r, c);
        }
    }
    return out;
}

// Gives for instance "models/Hero.glb#image0". EnterImage and MaterialOf must both use it, as the
// material finds its image by this text.
std::string ImageKey(const std::string& file, int image) {
    return file + "#image" + std::to_string(image);
}

// Expands an image of 1 to 4 channels of 8 bits to RGBA. The caller has checked imageIndex.
void EnterImage(const tinygltf::Model& model, int imageIndex, const std::string& file) {
    const tinygltf::Image& image = model.images[static_cast<size_t>(imageIndex)];
    if (image.width <= 0 || image.height <= 0 || image.bits != 8 || image.component < 1 ||
        image.component > 4)
        Fail(file, "image " + std::to_string(imageIndex) + " cannot be decoded");
    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    const auto channels = static_cast<size_t>(image.component);
    // The pixel loop below trusts width, height and channel count, so the data must cover them
    // all.
    if (image.image.size() < pixels * channels)
        Fail(file, "image " + std::to_string(imageIndex) + " is short");
    auto out = std::make_shared<TextureImage>();
    out->width = image.width;
    out->height = image.height;
    out->rgba.resize(pixels * 4);
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = &image.image[i * channels];
        std::uint8_t* q = &out->rgba[i * 4];
        q[0] = p[0];
        // One or two channels are grey, copied to all three colours, and the second of two is
        // alpha: (200, 128) becomes (200, 200, 200, 128). Without an alpha channel the pixel is
        // opaque.
        q[1] = channels >= 3 ? p[1] : p[0];
        q[2] = channels >= 3 ? p[2] : p[0];
        q[3] = channels == 4 ? p[3] : (channels == 2 ? p[1] : 255);
    }
    TextureImages::Add(ImageKey(file, imageIndex), std::move(out));
}

std::shared_ptr<const Material> MaterialOf(const tinygltf::Model& model, int index, const std::string& file) {
    // glTF materials are optional and tinygltf gives -1 for none, so this is not an error.
    if (index < 0 || index >= static_cast<int>(model.materials.size())) return nullptr;
    const tinygltf::Material& m = model.materials[static_cast<size_t>(index)];
    const bool unlit = m.extensions.count("KHR_materials_unlit") != 0;
    auto material = std::make_shared<Material>(unlit ? "Unlit/Texture" : "Standard");
    material->name(m.name);
    // Other alpha modes leave the material's queue at -1, which means the shader's own.
    if (m.alphaMode == "BLEND") material->renderQueue(3000);
    const auto& f = m.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) {
        material->SetColor("_Color", Color(static_cast<float>(f[0]), static_cast<float>(f[1]),
                                           static_cast<float>(f[2]), static_cast<float>(f[3])));
    }
    const int texture = m.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0 && texture < static_cast<int>(model.textures.size())) {
        // A missing texture just leaves _MainTex unset, but a texture that names no valid image
        // fails the load.
        const int source = model.textures[static_cast<size_t>(texture)].source;
        if (source < 0 || source >= static_cast<int>(model.images.size()))
            Fail(file, "texture " + std::to_string(texture) + " has no image");
        EnterImage(model, source, file);
        material->SetTexture("_MainTex", ImageKey(file, source));
    }
    return material;
}

// The skin of the first node that shows this mesh with one, or -1.
int SkinOf(const tinygltf::Model& model, int meshIndex) {
    // Joint numbers in a mesh count within one skin, so a mesh shown by several nodes with
    // different skins follows the first one found.
    for (const tinygltf::Node& node : model.nodes) {
        if (node.mesh == meshIndex && node.skin >= 0 && node.skin < static_cast<int>(model.skins.size()))
            return node.skin;
    }
    return -1;
}

// Joins all primitives of a glTF mesh into one Mesh with a single triangle list. Normals, uv and
// bone weights are kept only if every primitive has them, since a Mesh array is empty or covers
// all vertices. Positions, normals and bind matrices are mirrored alike; mirroring only some would
// tear shading or skinning from the shape.
std::shared_ptr<Mesh> BuildMesh(const tinygltf::Model& model, int meshIndex, const std::string& file) {
    const tinygltf::Mesh& source = model.meshes[static_cast<size_t>(meshIndex)];
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv;
    std::vector<BoneWeight> weights;
    std::vector<int32_t> triangles;
    bool allNormals = true, allUv = true, allWeights = true;
    const int skin = SkinOf(model, meshIndex);
    const size_t jointCount = skin >= 0 ? model.skins[static_cast<size_t>(skin)].joints.size() : 0;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // A mode of -1 means the file gave none, and glTF's default is triangles.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
            Fail(file, "mesh '" + source.name + "' has a primitive that is not triangles");
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) Fail(file, "a primitive has no positions");
        const AccessorReader p(model, position->second, file);
        if (p.components() != 3 || !p.isFloat()) Fail(file, "positions are not three floats");
        // Where this primitive's vertices start in the joined arrays. If the first primitive has
        // 100 vertices, index 5 of the second becomes 105.
        const size_t base = positions.size();
        for (size_t i = 0; i < p.count(); ++i)
            positions.push_back(Mirror({p.Get(i, 0), p.Get(i, 1), p.Get(i, 2)}));
        if (const auto n = primitive.attributes.find("NORMAL"); n != primitive.attributes.end()) {
            const AccessorReader r(model, n->second, file);
            // Equal counts keep entry i of each array on the same vertex across primitives.
            if (r.count() != p.count() || r.components() != 3)
                Fail(file, "normals do not match the positions");
            for (size_t i = 0; i < r.count(); ++i)
                normals.push_back(Mirror({r.Get(i, 0), r.Get(i, 1), r.Get(i, 2)}));
        } else {
            allNormals = false;
        }
        if (const auto t = primitive.attributes.find("TEXCOORD_0"); t != primitive.attributes.end()) {
            const AccessorReader r(model, t->second, file);
            if (r.count() != p.count() || r.components() != 2) Fail(file, "uv do not match the positions");
            // glTF's v runs down from the top of the image; the engine's runs up.
            for (size_t i = 0; i < r.count(); ++i)
                uv.push_back({r.Get(i, 0), 1.0f - r.Get(i, 1)});
        } else {
            allUv = false;
        }
        const auto joints = primitive.attributes.find("JOINTS_0");
        const auto jointWeights = primitive.attributes.find("WEIGHTS_0");
        if (skin >= 0 && joints != primitive.attributes.end() && jointWeights != primitive.attributes.end()) {
            const AccessorReader j(model, joints->second, file);
            const AccessorReader w(model, jointWeights->second, file);
            if (j.count() != p.count() || w.count() != p.count() || j.components() != 4 ||
                w.components() != 4)
                Fail(file, "bone weights do not match the positions");
            for (size_t i = 0; i < p.count(); ++i) {
                int index[4];
                float weight[4];
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) {
                    const std::int64_t joint = j.Index(i, k);
                    // The weights go to the mesh with joint numbers used as bone indices, so each
                    // must lie within the skin's joints, which also number the bind poses. This
                    // holds even for a joint of weight 0.
                    if (joint < 0 || static_cast<size_t>(joint) >= jointCount)
                        Fail(file, "a vertex names a joint the skin does not have");
                    index[k] = static_cast<int>(joint);
                    weight[k] = std::max(w.Get(i, k), 0.0f);
                    sum += weight[k];
                }
                // Scales the weights to add up to 1: 0.5, 0.25, 0.25, 0.25 sum to 1.25 and become
                // 0.4, 0.2, 0.2, 0.2. If all four are 0 they stay 0, which avoids dividing by
                // zero.
                if (sum > 0.0f) {
                    for (float& x : weight)
                        x /= sum;
                }
                weights.push_back(
                    {index[0], index[1], index[2], index[3], weight[0], weight[1], weight[2], weight[3]});
            }
        } else {
            allWeights = false;
        }
        std::vector<int32_t> corners;
        if (primitive.indices >= 0) {
            const AccessorReader r(model, primitive.indices, file);
            for (size_t i = 0; i < r.count(); ++i) {
                const std::int64_t index = r.Index(i, 0);
                // Checked against this primitive's own count before base is added, so an index
                // can't land on another primitive's vertices.
                if (index < 0 || static_cast<size_t>(index) >= p.count())
                    Fail(file, "mesh '" + source.name + "' has an index outside its vertices");
                corners.push_back(static_cast<int32_t>(base + static_cast<size_t>(index)));
            }
        } else {
            // Without indices the vertices are taken in order, three to a triangle.
            for (size_t i = 0; i < p.count(); ++i)
                corners.push_back(static_cast<int32_t>(base + i));
        }
        // Must come before the loop below, which reads corners i + 1 and i + 2 without a check.
        if (corners.size() % 3 != 0) Fail(file, "mesh '" + source.name + "' has a broken triangle list");
        // Mirroring turns the winding round: turn it back.
        for (size_t i = 0; i < corners.size(); i += 3)
            triangles.insert(triangles.end(), {corners[i], corners[i + 2], corners[i + 1]});
    }
    auto mesh = std::make_shared<Mesh>(source.name);
    // Positions go in first, because the triangles setter compares its indices with the vertex
    // count.
    mesh->vertices(std::move(positions));
    if (allNormals) mesh->normals(std::move(normals));
    if (allUv) mesh->uv(std::move(uv));
    mesh->triangles(std::move(triangles));
    // Runs after the triangles are set, as the normals are summed from the faces. File normals
    // from some primitives are then replaced too.
    if (!allNormals) mesh->RecalculateNormals();
    if (skin >= 0 && allWeights) {
        mesh->boneWeights(std::move(weights));
        const tinygltf::Skin& s = model.skins[static_cast<size_t>(skin)];
        // glTF lets a skin leave out its bind matrices, and each joint then has the identity.
        std::vector<Matrix4x4> bindposes(jointCount, Matrix4x4::identity());
        if (s.inverseBindMatrices >= 0) {
            const AccessorReader r(model, s.inverseBindMatrices, file);
            // More matrices than joints are accepted and the extra ones ignored.
            if (r.count() < jointCount || r.components() != 16)
                Fail(file, "the skin's bind matrices are short");
            for (size_t b = 0; b < jointCount; ++b) {
                Matrix4x4 m;
                for (int k = 0; k < 16; ++k)
                    m.data[static_cast<size_t>(k)] = r.Get(b, k); // both column-major
                bindposes[b] = MirrorMatrix(m);
            }
        }
        mesh->bindposes(std::move(bindposes));
    }
    // A Mesh has one default material, so the first primitive's stands for all of them.
    if (!source.primitives.empty())
        mesh->defaultMaterial(MaterialOf(model, source.primitives[0].material, file));
    mesh->RecalculateBounds();
    return mesh;
}

// Accepts relative paths that stay below the content folder once normalised: "models/../Hero.glb"
// passes, while "models/../../Hero.glb" becomes "../Hero.glb" and fails. The name is returned as
// written, so messages and content keys keep the caller's spelling.
std::string CheckedFile(std::string_view file) {
    const std::string name(file);
    const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    if (name.empty() || path.is_absolute() || path.empty() || *path.begin() == "..")
        Fail(name, "a model file is a path inside the content folder");
    if (!ModelFiles::IsModelPath(name)) Fail(name, "a model file ends in .gltf or .glb");
    return name;
}

std::shared_ptr<const LoadedFile> Load(const std::filesystem::path& root, std::string_view fileKey) {
    // Registers the reset hook once, on the first load. Both stores are emptied together because
    // cached materials name their images by key, and a cache hit does not enter those images
    // again.
    static const bool resets = [] {
        OnEngineReset([] {
            ModelFiles::Reset();
            TextureImages::Reset();
        });
        return true;
    }();
    (void)resets;
    const std::string file = CheckedFile(fileKey);
    const std::filesystem::path path = (root / file).lexically_normal();
    // A hit never touches the disk, so a file changed after loading is not read again until Reset.
    if (const auto it = Cache().find(path.string()); it != Cache().end()) return it->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Fail(file, "the model file is missing");
    // tinygltf gets a plain pointer to this object, so it must stay alive until the load call
    // returns.
    Sandbox sandbox{path.parent_path()};
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&SandboxExists, &SandboxExpand, &SandboxRead, &NoWrite, &sandbox});
    tinygltf::Model model;
    std::string err, warn;
    // The format follows the file ending, which is compared case-sensitively; CheckedFile has let
    // through only .gltf and .glb.
    const bool binary = EndsWith(file, ".glb");
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, path.string())
                           : loader.LoadASCIIFromFile(&model, &err, &warn, path.string());
    if (!ok) {
        // Messages end in line breaks, as those from SandboxRead do; they are trimmed so the error
        // stays tidy.
        while (!err.empty() && (err.back() == '\n' || err.back() == ' '))
            err.pop_back();
        Fail(file, "cannot read the model: " + (err.empty() ? std::string("not a glTF 2.0 file") : err));
    }
    auto loaded = std::make_shared<LoadedFile>();
    for (size_t i = 0; i < model.meshes.size(); ++i) {
        auto mesh = BuildMesh(model, static_cast<int>(i), file);
        // The key has the form LoadMesh takes, such as "models/Hero.glb#Body", so a written mesh
        // field can be read back.
        mesh->contentKey(file + "#" + model.meshes[i].name);
        loaded->meshes.push_back(std::move(mesh));
        loaded->names.push_back(model.meshes[i].name);
    }
    if (loaded->meshes.empty()) Fail(file, "the model has no mesh");
    // The first mesh is also reached by the file name alone.
    loaded->meshes.front()->contentKey(file);
    // Reached only when every mesh was built. A failed load leaves no entry, and the next request
    // tries again.
    Cache().emplace(path.string(), loaded);
    return loaded;
}

} // namespace

bool ModelFiles::IsModelPath(std::string_view key) {
    // Without a '#', find gives npos and substr takes the whole key. So "models/Hero.glb#Body" is
    // a model path and "Cube" is not.
    const std::string_view file = key.substr(0, key.find('#'));
    return EndsWith(file, ".gltf") || EndsWith(file, ".glb");
}

// Hands out the cached mesh itself, not a copy: callers asking for the same key share one object,
// and a change made through it shows for all of them.
std::shared_ptr<Mesh> ModelFiles::LoadMesh(const std::filesystem::path& contentRoot, std::string_view key) {
    const size_t hash = key.find('#');
    const std::string_view file = key.substr(0, hash);
    const auto loaded = Load(contentRoot, file);
    if (hash == std::string_view::npos) return loaded->meshes.front();
    const std::string_view name = key.substr(hash + 1);
    for (size_t i = 0; i < loaded->names.size(); ++i) {
        // If two meshes in the file have the same name, the first one wins.
        if (loaded->names[i] == name) return loaded->meshes[i];
    }
    Fail(std::string(file), "the model has no mesh '" + std::string(name) + "'");
}

// Loads and caches the whole file if needed, then returns a copy of the names in file order. A
// mesh without a name gives an empty string.
std::vector<std::string> ModelFiles::MeshNames(const std::filesystem::path& contentRoot,
                                               std::string_view file) {
    return Load(contentRoot, file)->names;
}

// Drops only the cache's references: meshes still held elsewhere live on, and a later load builds
// new ones.
void ModelFiles::Reset() {
    Cache().clear();
}

} // namespace engine
