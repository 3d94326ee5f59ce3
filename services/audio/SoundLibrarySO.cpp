/*
 * Builds text keys from enum values and finds clips under them.
 */
#include "services/audio/SoundLibrarySO.h"

#include "engine/assets/TypeBuilder.h"

std::string SoundLibrarySO::KeyOf(const engine::EnumKey& key) {
    if (key.empty()) {
        return {};
    }
    const std::string& qualified = key.type()->qualifiedName();
    const std::size_t cut = qualified.rfind("::");
    // The npos test is needed because npos + 2 would wrap to 1 and cut a plain name.
    // "Corvane::SFX" has its last "::" at 7, so the text from 9 on, "SFX", remains.
    const std::string typeName = cut == std::string::npos ? qualified : qualified.substr(cut + 2);
    return typeName + "." + key.Text();
}

engine::Ref<engine::AudioClip> SoundLibrarySO::Find(const std::string& key) const {
    engine::Ref<engine::AudioClip> clip;
    if (key.empty() || !Library.TryGetValue(key, clip)) {
        return {};
    }
    return clip;
}

void SoundLibrarySO::Reflect(engine::TypeBuilder<SoundLibrarySO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("Library", &SoundLibrarySO::Library);
}
