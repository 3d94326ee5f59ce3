#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "services/audio/SoundLibrarySO.h"

#include <vector>

namespace Corvane::Template {

// The sound libraries of one scene: lent to the sound manager while the scene lives.
class SceneSoundLibrary : public engine::Behaviour {
public:
    using LibraryList = std::vector<engine::Ref<SoundLibrarySO>>;

    // Adds the lists to the sound manager, when there is one.
    void Initialize();

    const LibraryList& sceneSFXLibraries() const noexcept { return m_SceneSFXLibrarySO; }
    const LibraryList& sceneBGMLibraries() const noexcept { return m_SceneBGMLibrarySO; }

    static void Reflect(engine::TypeBuilder<SceneSoundLibrary>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_SelfInitialize = true;
    LibraryList m_SceneSFXLibrarySO;
    LibraryList m_SceneBGMLibrarySO;
};

} // namespace Corvane::Template
