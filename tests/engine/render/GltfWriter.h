/*
 * A mesh given as flat arrays becomes a JSON document and one binary buffer, which two writers
 * pack into either container. GltfDocument appends each array to the buffer and records where it
 * lies, but leaves out the "buffers" entry, because its content depends on the container. The
 * writers add that entry last, when the length of the buffer is known.
 */
#pragma once
// Writes small glTF 2.0 models for tests: one mesh of triangles, optionally skinned and textured, as
// a .gltf text with its buffer inside (a data URI) or as a .glb.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

// An empty optional array leaves its part out of the document. The vertex count comes from the
// positions alone, so the other per-vertex arrays must match it.
struct GltfMesh {
    std::string name = "Mesh";
    std::vector<float> positions; // x, y, z per vertex (glTF axes: right-handed)
    std::vector<std::uint16_t> indices;
    std::vector<float> normals;
    std::vector<float> uv;
    // Skinning: four joints and four weights per vertex, one inverse bind matrix (column-major) per joint.
    std::vector<std::uint8_t> joints;
    // Written only when joints are given, and then expected to be filled as well.
    std::vector<float> weights;
    // Sixteen floats per joint; this array decides how many bones are created.
    std::vector<float> inverseBindMatrices;
    std::vector<float> baseColor; // four values, or none
    bool unlit = false;
    // A PNG for the base colour texture, or none.
    std::vector<std::uint8_t> png;
};

// Packs three bytes into 24 bits and writes them as four 6-bit digits. Missing bytes at the end
// count as zero and '=' replaces the digits they would fill: the bytes 0x4D 0x61 give n = 0x4D6100
// and the text "TWE=".
inline std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static const char* k_Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t a = bytes[i];
        const std::uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const std::uint32_t n = (a << 16) | (b << 8) | c;
        out += k_Digits[(n >> 18) & 63];
        out += k_Digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? k_Digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? k_Digits[n & 63] : '=';
    }
    return out;
}

// The glTF document and its one binary buffer.
inline nlohmann::json GltfDocument(const GltfMesh& mesh, std::vector<std::uint8_t>& bin) {
    using nlohmann::json;
    json doc = {{"asset", {{"version", "2.0"}}}, {"scene", 0}};
    json views = json::array(), accessors = json::array();
    // Copies one array into the buffer, gives it a view and an accessor of its own, and returns
    // the accessor's index for the document to refer to.
    auto add = [&](const void* data, size_t bytes, int componentType, size_t count, const char* type,
                   int target) {
        // Starts each array on a multiple of four, as four-byte values need. Three 16-bit indices
        // take 6 bytes, so the next array begins at 8.
        while (bin.size() % 4 != 0)
            bin.push_back(0);
        const size_t offset = bin.size();
        bin.resize(offset + bytes);
        std::memcpy(bin.data() + offset, data, bytes);
        json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}};
        // Zero means no target and leaves the key out, as for the bind matrices, which are neither
        // vertex nor index data.
        if (target != 0) view["target"] = target;
        views.push_back(view);
        accessors.push_back({{"bufferView", views.size() - 1},
                             {"componentType", componentType},
                             {"count", count},
                             {"type", type}});
        return static_cast<int>(accessors.size() - 1);
    };
    const size_t vertices = mesh.positions.size() / 3;
    json attributes;
    attributes["POSITION"] =
        add(mesh.positions.data(), mesh.positions.size() * 4, 5126, vertices, "VEC3", 34962);
    // glTF requires bounds on the position accessor. The start values lie far outside normal
    // coordinates, so the first vertex replaces them; i % 3 picks the axis, so element 4 is the y
    // of the second vertex.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        lo[i % 3] = std::min(lo[i % 3], mesh.positions[i]);
        hi[i % 3] = std::max(hi[i % 3], mesh.positions[i]);
    }
    // back() is still the position accessor here. This has to come before the next add call, which
    // would append another one.
    accessors.back()["min"] = {lo[0], lo[1], lo[2]};
    accessors.back()["max"] = {hi[0], hi[1], hi[2]};
    if (!mesh.normals.empty())
        attributes["NORMAL"] =
            add(mesh.normals.data(), mesh.normals.size() * 4, 5126, vertices, "VEC3", 34962);
    if (!mesh.uv.empty())
        attributes["TEXCOORD_0"] = add(mesh.uv.data(), mesh.uv.size() * 4, 5126, vertices, "VEC2", 34962);
    if (!mesh.joints.empty()) {
        attributes["JOINTS_0"] = add(mesh.joints.data(), mesh.joints.size(), 5121, vertices, "VEC4", 34962);
        attributes["WEIGHTS_0"] =
            add(mesh.weights.data(), mesh.weights.size() * 4, 5126, vertices, "VEC4", 34962);
    }
    json primitive = {{"attributes", attributes}, {"mode", 4}};
    // Indices are written as two bytes each, which limits the vertices a mesh can address to
    // 65,536.
    primitive["indices"] =
        add(mesh.indices.data(), mesh.indices.size() * 2, 5123, mesh.indices.size(), "SCALAR", 34963);
    json material = {{"name", "Skin"}, {"pbrMetallicRoughness", json::object()}};
    if (!mesh.baseColor.empty()) material["pbrMetallicRoughness"]["baseColorFactor"] = mesh.baseColor;
    if (mesh.unlit) {
        material["extensions"] = {{"KHR_materials_unlit", json::object()}};
        // glTF wants an extension listed at the top of the document as well as on the material
        // that uses it.
        doc["extensionsUsed"] = json::array({"KHR_materials_unlit"});
    }
    if (!mesh.png.empty()) {
        // The image needs a view but no accessor, so it bypasses add and has to do its own
        // padding.
        while (bin.size() % 4 != 0)
            bin.push_back(0);
        const size_t offset = bin.size();
        bin.insert(bin.end(), mesh.png.begin(), mesh.png.end());
        views.push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", mesh.png.size()}});
        doc["images"] = json::array({{{"bufferView", views.size() - 1}, {"mimeType", "image/png"}}});
        doc["textures"] = json::array({{{"source", 0}}});
        // Index 0 is the one texture, which points to the one image, which points to the view just
        // added.
        material["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
    }
    primitive["material"] = 0;
    doc["materials"] = json::array({material});
    doc["meshes"] = json::array({{{"name", mesh.name}, {"primitives", json::array({primitive})}}});
    json nodes = json::array();
    json meshNode = {{"name", mesh.name}, {"mesh", 0}};
    if (!mesh.joints.empty()) {
        const size_t jointCount = mesh.inverseBindMatrices.size() / 16;
        json joints = json::array();
        for (size_t j = 0; j < jointCount; ++j) {
            // Bones are pushed before the mesh node, so joint j is node j. With 32 matrix floats
            // there are two bones, nodes 0 and 1, and the mesh is node 2.
            nodes.push_back({{"name", "Bone" + std::to_string(j)}});
            joints.push_back(j);
        }
        // An image may have left the buffer at an odd length; the padding in add brings these
        // floats back to a multiple of four.
        const int ibm = add(mesh.inverseBindMatrices.data(), mesh.inverseBindMatrices.size() * 4, 5126,
                            jointCount, "MAT4", 0);
        doc["skins"] = json::array({{{"joints", joints}, {"inverseBindMatrices", ibm}}});
        meshNode["skin"] = 0;
    }
    nodes.push_back(meshNode);
    json roots = json::array();
    // Bones have no parents or children, so every node is listed as a root.
    for (size_t i = 0; i < nodes.size(); ++i)
        roots.push_back(i);
    doc["nodes"] = nodes;
    doc["scenes"] = json::array({{{"nodes", roots}}});
    // Stored only now because the skin could still add a view and an accessor.
    doc["bufferViews"] = views;
    doc["accessors"] = accessors;
    return doc;
}

inline void WriteGltf(const std::filesystem::path& file, const GltfMesh& mesh) {
    std::vector<std::uint8_t> bin;
    nlohmann::json doc = GltfDocument(mesh, bin);
    doc["buffers"] = nlohmann::json::array(
        {{{"byteLength", bin.size()}, {"uri", "data:application/octet-stream;base64," + Base64(bin)}}});
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the text byte for byte, without line ending changes.
    std::ofstream(file, std::ios::binary) << doc.dump();
}

inline void WriteGlb(const std::filesystem::path& file, const GltfMesh& mesh) {
    std::vector<std::uint8_t> bin;
    nlohmann::json doc = GltfDocument(mesh, bin);
    // Padded before the length is recorded, so the document and the chunk header give the same
    // size.
    while (bin.size() % 4 != 0)
        bin.push_back(0);
    doc["buffers"] = nlohmann::json::array({{{"byteLength", bin.size()}}});
    std::string text = doc.dump();
    // JSON allows trailing spaces, so they can fill the chunk to a multiple of four without
    // changing the document.
    while (text.size() % 4 != 0)
        text += ' ';
    std::vector<std::uint8_t> out;
    // Writes the low byte first whatever the machine's own order: 2 becomes 02 00 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    u32(0x46546C67);
    u32(2);
    // The total covers the 12-byte header and an 8-byte header for each of the two chunks. With
    // 200 bytes of text and 44 of data it is 12 + 8 + 200 + 8 + 44 = 272. Both sizes must already
    // include their padding.
    u32(static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
    u32(static_cast<std::uint32_t>(text.size()));
    u32(0x4E4F534A);
    out.insert(out.end(), text.begin(), text.end());
    u32(static_cast<std::uint32_t>(bin.size()));
    u32(0x004E4942);
    out.insert(out.end(), bin.begin(), bin.end());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

} // namespace engine::test
