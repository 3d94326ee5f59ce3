/*
 * Awake looks up the storage and hands it to the subclass's Apply, which copies one part of the
 * selected chapter's look into the scene. Most subclasses get the chapter through SelectedChapter,
 * which reads the same storage field again; ThemedEnableGameObject needs only the index. Nothing
 * here listens for later changes, so the storage reference has to be set before Awake runs.
 */
#include "levels/chapters/ThemedComponents.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"

#include <string>

void ThemedComponent::Awake() {
    if (const ZR_ChapterStorage* storage = _chapterStorage.get()) Apply(*storage);
}

const ZR_ChapterSO* ThemedComponent::SelectedChapter() const {
    const ZR_ChapterStorage* storage = _chapterStorage.get();
    return storage != nullptr ? storage->GetSelectedChapter() : nullptr;
}

void ThemedComponent::Reflect(engine::TypeBuilder<ThemedComponent>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_chapterStorage", &ThemedComponent::_chapterStorage).Protected();
}

void ThemedEnableGameObject::Apply(const ZR_ChapterStorage& storage) {
    const int32_t selected = storage.GetSelectedChapterIndex();
    // Entries are matched by position, so an empty reference is skipped but still takes up its
    // index. With three entries and selected index 1, entry 1 is activated and entries 0 and 2 are
    // deactivated.
    for (size_t i = 0; i < _objectsToEnable.size(); ++i) {
        if (engine::SceneObject* object = _objectsToEnable[i].get()) {
            // The cast keeps the comparison signed, so a negative index matches no entry.
            object->SetActive(static_cast<int64_t>(i) == selected);
        }
    }
}

void ThemedEnableGameObject::Reflect(engine::TypeBuilder<ThemedEnableGameObject>& t) {
    t.Base<ThemedComponent>();
    t.Field("_objectsToEnable", &ThemedEnableGameObject::_objectsToEnable);
}

void ThemedHurdleRenderer::Apply(const ZR_ChapterStorage& /*storage*/) {
    const ZR_ChapterSO* chapter = SelectedChapter();
    if (chapter != nullptr && _renderer) _renderer->sharedMaterial(chapter->hurdleMat);
}

void ThemedHurdleRenderer::Reflect(engine::TypeBuilder<ThemedHurdleRenderer>& t) {
    t.Base<ThemedComponent>();
    t.Field("_renderer", &ThemedHurdleRenderer::_renderer);
}

void ThemedPoolRenderer::Apply(const ZR_ChapterStorage& /*storage*/) {
    const ZR_ChapterSO* chapter = SelectedChapter();
    if (chapter != nullptr && _renderer) _renderer->sharedMaterial(chapter->waterMat);
}

void ThemedPoolRenderer::Reflect(engine::TypeBuilder<ThemedPoolRenderer>& t) {
    t.Base<ThemedComponent>();
    t.Field("_renderer", &ThemedPoolRenderer::_renderer);
}

void ThemedRoadRenderer::Apply(const ZR_ChapterStorage& /*storage*/) {
    const ZR_ChapterSO* chapter = SelectedChapter();
    if (chapter == nullptr || !_renderer) return;
    // The changes go into a local list, and the renderer sees them only when the whole list is set
    // back below.
    std::vector<std::shared_ptr<engine::Material>> materials = _renderer->sharedMaterials();
    const auto put = [&](int32_t slot, const std::shared_ptr<engine::Material>& material) {
        // A bad slot is logged and skipped without ending Apply, so the other road material is
        // still placed.
        if (slot < 0 || slot >= static_cast<int32_t>(materials.size())) {
            engine::Log::Error(name() + ": the road renderer has no material slot " + std::to_string(slot));
            return;
        }
        materials[static_cast<size_t>(slot)] = material;
    };
    put(roadIndex_1, chapter->roadMat_1);
    // When both indices name the same slot, as with their defaults of 0, this second call wins and
    // the slot ends up with roadMat_2.
    put(roadIndex_2, chapter->roadMat_2);
    _renderer->sharedMaterials(std::move(materials));
}

void ThemedRoadRenderer::Reflect(engine::TypeBuilder<ThemedRoadRenderer>& t) {
    t.Base<ThemedComponent>();
    t.Field("_renderer", &ThemedRoadRenderer::_renderer);
    t.Field("roadIndex_1", &ThemedRoadRenderer::roadIndex_1);
    t.Field("roadIndex_2", &ThemedRoadRenderer::roadIndex_2);
}

void ThemedSkybox::Apply(const ZR_ChapterStorage& /*storage*/) {
    const ZR_ChapterSO* chapter = SelectedChapter();
    // Leaving here keeps the sky and fog settings as they were, since none has been written yet.
    if (chapter == nullptr) return;
    // These settings are static and not tied to this component, so the last ThemedSkybox to apply
    // decides the look.
    engine::RenderSettings::skybox = chapter->skyboxMat;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = chapter->fogColor;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    // Linear fog grows evenly between the two distances: at 80, midway from 30 to 130, it is at
    // half strength.
    engine::RenderSettings::fogStartDistance = k_FogStartDistance;
    engine::RenderSettings::fogEndDistance = k_FogEndDistance;
}

void ThemedSkybox::Reflect(engine::TypeBuilder<ThemedSkybox>& t) {
    t.Base<ThemedComponent>();
}
