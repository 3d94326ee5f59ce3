#pragma once
// The JSON form of shader property values (a material's, or a property block's): one object member
// per property, by name:
//   "_Glossiness": 0.5                     a number (read as a float; GetInt reads it too)
//   "_Color": [1, 0.2, 0.2] or [r, g, b, a] a colour or vector (alpha / w 1 when left out)
//   "_MainTex": "levels/textures/Road"     a texture by name (TextureCache: the file without ".png")
//   "_Basis": [16 numbers]                 a matrix, column by column
// Anything else is a content error naming the property. Written sorted by name, so a file written
// twice is the same file.
#include "engine/assets/JsonCodec.h"
#include "engine/render/PropertySheet.h"

namespace engine {

template <> struct JsonCodec<PropertySheet> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, PropertySheet& v, ReadContext& ctx);
    static Json Write(const PropertySheet& v, WriteContext& ctx);
    static void Copy(const PropertySheet& s, PropertySheet& t, CopyContext&) { t = s; }
};

} // namespace engine
