#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "levels/chapters/ZR_ChapterStorage.h"

#include <cstdint>
#include <vector>

// Components that paint a level in the selected chapter's look. Each applies once, at creation, so a
// change of the selected chapter shows after the next scene load. Without a storage or a chapter they
// change nothing.
class ThemedComponent : public engine::Behaviour {
public:
    void chapterStorage(engine::Ref<ZR_ChapterStorage> storage) { _chapterStorage = std::move(storage); }

    static void Reflect(engine::TypeBuilder<ThemedComponent>& t);

protected:
    void Awake() override;
    virtual void Apply(const ZR_ChapterStorage& storage) = 0;
    // The selected chapter, or nullptr.
    const ZR_ChapterSO* SelectedChapter() const;

    engine::Ref<ZR_ChapterStorage> _chapterStorage;
};

// Entry i of the list is active exactly when i is the selected chapter (its index within the cycle);
// with fewer entries than that, all are inactive.
class ThemedEnableGameObject : public ThemedComponent {
public:
    std::vector<engine::Ref<engine::SceneObject>> _objectsToEnable;

    static void Reflect(engine::TypeBuilder<ThemedEnableGameObject>& t);

protected:
    void Apply(const ZR_ChapterStorage& storage) override;
};

// The renderer's shared material becomes the chapter's hurdle material.
class ThemedHurdleRenderer : public ThemedComponent {
public:
    engine::Ref<engine::Renderer> _renderer;

    static void Reflect(engine::TypeBuilder<ThemedHurdleRenderer>& t);

protected:
    void Apply(const ZR_ChapterStorage& storage) override;
};

// The renderer's shared material becomes the chapter's water material.
class ThemedPoolRenderer : public ThemedComponent {
public:
    engine::Ref<engine::Renderer> _renderer;

    static void Reflect(engine::TypeBuilder<ThemedPoolRenderer>& t);

protected:
    void Apply(const ZR_ChapterStorage& storage) override;
};

// In a copy of the renderer's shared materials, slot roadIndex_1 takes the chapter's first road
// material and slot roadIndex_2 its second; the copy is set back. A slot the renderer does not have is
// left out (an error log).
class ThemedRoadRenderer : public ThemedComponent {
public:
    engine::Ref<engine::Renderer> _renderer;
    int32_t roadIndex_1 = 0;
    int32_t roadIndex_2 = 0;

    static void Reflect(engine::TypeBuilder<ThemedRoadRenderer>& t);

protected:
    void Apply(const ZR_ChapterStorage& storage) override;
};

// The scene's sky becomes the chapter's, with linear fog from 30 to 130 in the chapter's fog colour.
class ThemedSkybox : public ThemedComponent {
public:
    static constexpr float k_FogStartDistance = 30.0f;
    static constexpr float k_FogEndDistance = 130.0f;

    static void Reflect(engine::TypeBuilder<ThemedSkybox>& t);

protected:
    void Apply(const ZR_ChapterStorage& storage) override;
};
