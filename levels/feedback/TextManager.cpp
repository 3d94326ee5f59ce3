/*
 * Shows a short text at the screen point of a world position, using popups from a pool shared
 * through static members. Start stores the canvas transform and camera and builds the pool;
 * ShowStackText takes a popup, resets it and animates it, and the end of the animation releases
 * it. OnDestroy undoes this, but only for the manager whose transform is stored.
 */
#include "levels/feedback/TextManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweenShortcuts.h"

namespace {
constexpr float k_PeakScale = 1.2f;
}

void TextManager::ShowStackText(const std::string& text, const engine::Color& color,
                                const engine::Vector3& worldPosition, float duration, float fontSize) {
    if (!s_PopupTextPool || !s_PopupTextPool->isInitialized()) return;
    const engine::Ref<PopupText> popup = s_PopupTextPool->Get();
    engine::RichText* label = popup ? popup->richText() : nullptr;
    if (label == nullptr) {
        // A popup without a label still goes back, or the pool would lose it for good.
        if (popup) s_PopupTextPool->Release(popup);
        return;
    }
    if (engine::Camera* camera = s_MainCamera.get()) {
        popup->transform().position(camera->WorldToScreenPoint(worldPosition));
    }
    popup->transform().SetAsLastSibling();
    engine::Transform& labelTransform = label->transform();
    // A reused popup still has the scale and faded colour of its last showing, so these are set
    // again before the new animation.
    labelTransform.localPosition(engine::Vector3::zero());
    labelTransform.localScale(engine::Vector3::one());
    label->text(text);
    label->fontSize(fontSize);
    label->color(color);

    // The two factors add up to 1, so the scale steps fill the duration: for 2 seconds, 0.7 up to
    // the peak and 1.3 back.
    const float fall = duration * k_SecondAnimDurationFactor;
    auto fade = engine::DOFade(*label, 0.0f, fall);
    fade->SetEase(engine::Ease::InQuad);
    auto sequence = engine::Tweens::Sequence();
    // A text destroyed while it shows takes its animation with it.
    sequence->SetTarget(engine::TargetOf(*popup));
    sequence->Append(engine::DOScale(labelTransform, k_PeakScale, duration * k_FirstAnimDurationFactor))
        .Append(engine::DOScale(labelTransform, 1.0f, fall))
        .Insert(0.0f, fade);
    // A text shown under an earlier pool (the scene was loaded again since) is not handed to the new one.
    const std::weak_ptr<Pool> issuer = s_PopupTextPool;
    // A weak pointer keeps a running animation from holding a replaced pool alive; lock() gives
    // null once its last owner has gone.
    sequence->OnComplete([issuer, popup] {
        const std::shared_ptr<Pool> owner = issuer.lock();
        if (owner && owner == s_PopupTextPool && owner->isInitialized()) owner->Release(popup);
    });
}

void TextManager::Start() {
    s_CanvasTransform = engine::Ref<engine::Transform>(&transform());
    s_MainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    if (!m_PopupTextPrefab) {
        // Dropping the old pool makes ShowStackText return at its first test when there is no
        // prefab.
        s_PopupTextPool.reset();
        return;
    }
    using Callback = Corvane::PoolManagement::PoolCallbacks<PopupText>::Callback;
    Corvane::PoolManagement::PoolCallbacks<PopupText> callbacks;
    callbacks.onTakePoolItem = Callback([](const engine::Ref<PopupText>& text) {
        if (PopupText* popup = text.get()) popup->sceneObject().SetActive(true);
    });
    callbacks.onReturnPoolItem = Callback([](const engine::Ref<PopupText>& text) {
        if (PopupText* popup = text.get()) popup->sceneObject().SetActive(false);
    });
    s_PopupTextPool = std::make_shared<Pool>(m_PopupTextPrefab, false, 10, 10000, callbacks);
    s_PopupTextPool->InitializePool(&transform());
}

void TextManager::OnDestroy() {
    // Only the manager that built the pool clears it (a duplicate removed at its creation does not).
    if (s_CanvasTransform.get() != &transform()) return;
    if (s_PopupTextPool && s_PopupTextPool->isInitialized()) s_PopupTextPool->Clear();
    // An animation that ends after this finds no matching pool and releases nothing.
    s_PopupTextPool.reset();
    s_CanvasTransform = {};
    s_MainCamera = {};
}

void TextManager::Reflect(engine::TypeBuilder<TextManager>& t) {
    t.Base<Singleton<TextManager>>();
    t.Field("m_PopupTextPrefab", &TextManager::m_PopupTextPrefab).Private();
}
