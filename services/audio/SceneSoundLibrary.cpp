/*
 * Lends a scene's libraries to the sound manager and takes them back on destruction; both steps do
 * nothing when no manager exists.
 */
#include "services/audio/SceneSoundLibrary.h"

#include "engine/assets/TypeBuilder.h"
#include "services/audio/SoundManager.h"

namespace Corvane::Template {

void SceneSoundLibrary::Start() {
    // With the flag off, nothing is lent until other code calls Initialize.
    if (m_SelfInitialize) {
        Initialize();
    }
}

// Call it once: each call appends the lists again, while OnDestroy takes back one copy.
void SceneSoundLibrary::Initialize() {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->AddSceneSoundLibrary(*this);
    }
}

void SceneSoundLibrary::OnDestroy() {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->RemoveSceneSoundLibrary(*this);
    }
}

void SceneSoundLibrary::Reflect(engine::TypeBuilder<SceneSoundLibrary>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_SelfInitialize", &SceneSoundLibrary::m_SelfInitialize).Private();
    t.Field("m_SceneSFXLibrarySO", &SceneSoundLibrary::m_SceneSFXLibrarySO).Private();
    t.Field("m_SceneBGMLibrarySO", &SceneSoundLibrary::m_SceneBGMLibrarySO).Private();
}

} // namespace Corvane::Template
