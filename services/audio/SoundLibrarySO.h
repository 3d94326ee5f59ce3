#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/EnumKey.h"
#include "engine/object/Ref.h"

#include <string>

// A library of clips under sound keys: the enum's type name, a point and the value's name ("SFX.Win").
class SoundLibrarySO : public engine::DataAsset {
public:
    using Dictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<std::string, engine::Ref<engine::AudioClip>>;

    Dictionary Library;

    // "{0}.{1}" of the enum's own name (without namespaces) and the value's name; empty for no key.
    static std::string KeyOf(const engine::EnumKey& key);
    // The clip under the key, none when the library has no such entry.
    engine::Ref<engine::AudioClip> Find(const std::string& key) const;

    static void Reflect(engine::TypeBuilder<SoundLibrarySO>& t);
};
