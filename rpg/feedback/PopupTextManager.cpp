/*
 * Runs the floating texts from request to return. The static show methods settle colour, duration
 * and size, take a text from the shared pool and hand it to Play, whose animation gives the text
 * back when it completes. Texts with a target also enter a static map of local positions, which
 * LateUpdate reads to keep them over their targets and the return callback trims. Start builds the
 * pool and the other static state, and OnDestroy takes them down, so shows have an effect only
 * between the two.
 */
#include "rpg/feedback/PopupTextManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/NumberText.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/UiTweenShortcuts.h"

namespace Corvane::RPG {

void PopupTextManager::ShowTextPopup(const std::string& text, const engine::Color& color,
                                     const engine::Vector3& worldPosition, float duration, float fontSize,
                                     engine::Transform* followTransform) {
    // The manager supplies the animation settings and the static pool supplies the text, so both
    // must be there before anything is taken.
    PopupTextManager* manager = Instance();
    // Before the manager's first frame there is no pool yet: the text is dropped.
    if (manager == nullptr || !s_PopupTextPool || !s_PopupTextPool->isInitialized()) {
        return;
    }
    const engine::Ref<PopupText> popup = s_PopupTextPool->Get();
    engine::RichText* label = popup ? popup->richText() : nullptr;
    // A text without a label cannot be played, so no animation would ever return it. It goes back
    // to the pool here instead.
    if (label == nullptr) {
        if (popup) {
            s_PopupTextPool->Release(popup);
        }
        return;
    }
    // Set even when null, because a reused text may still hold the target of its last use. It must
    // come before CalcFollowLocalPosition below, which reads it.
    popup->followTransform(followTransform);
    popup->transform().SetAsLastSibling();
    if (engine::Camera* camera = MainCamera()) {
        popup->transform().position(camera->WorldToScreenPoint(worldPosition));
    }
    manager->Play(*popup, *label, text, color, duration, fontSize);
    // Only texts with a target enter the map. For an unrotated, unscaled target at (10, 0, 0) and
    // a world position of (10, 2, 0), the stored value is (0, 2, 0); once the target has moved to
    // (14, 0, 0), LateUpdate places the text at the screen point of (14, 2, 0).
    if (followTransform != nullptr) {
        s_ActivePopupTextDictionary[popup] = popup->CalcFollowLocalPosition(worldPosition);
    }
}

void PopupTextManager::ShowTextPopup(const std::string& text, const engine::Vector3& worldPosition,
                                     float duration, float fontSize, engine::Transform* followTransform) {
    // The manager is needed here only for its colour lookup; whether the pool is ready is checked
    // by the overload that this calls.
    const PopupTextManager* manager = Instance();
    if (manager == nullptr) {
        return;
    }
    ShowTextPopup(text, manager->MapTextToColor(text), worldPosition, duration, fontSize, followTransform);
}

void PopupTextManager::ShowDamagePopup(float damage, const engine::Vector3& worldPosition, bool isPlayer,
                                       bool isCritical, engine::Transform* followTransform) {
    const PopupTextManager* manager = Instance();
    if (manager == nullptr) {
        return;
    }
    // With the default settings a critical hit on an enemy takes the enemy critical colour, a
    // duration of 0.5 and font size 45, while a normal hit takes size 35. The colour is chosen
    // here and passed on explicitly, so the colour dictionary plays no part in damage texts.
    const engine::Color& color =
        isPlayer ? (isCritical ? manager->m_PlayerCriticalHitColor : manager->m_PlayerNormalHitColor)
                 : (isCritical ? manager->m_EnemyCriticalHitColor : manager->m_EnemyNormalHitColor);
    const float duration = isCritical ? manager->m_CriticalPopupDuration : manager->m_PopupDuration;
    const float fontSize = isCritical ? manager->m_CriticalHitFontSize : manager->m_NormalHitFontSize;
    const std::string text = engine::FormatNumber(damage, "0", engine::Culture::Invariant());
    ShowTextPopup(text, color, worldPosition, duration, fontSize, followTransform);
}

// Uses find rather than indexing, so an unknown text gets the fallback without adding an entry.
// The whole text must match: an entry for "Miss" does not colour "Miss!".
engine::Color PopupTextManager::MapTextToColor(const std::string& text) const {
    const auto& colors = m_TextColorDictionary.dictionary();
    const auto found = colors.find(text);
    return found != colors.end() ? found->second : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// Animates the label's local transform and leaves the popup's own transform alone. LateUpdate
// moves the popup's transform for a followed text, so the two movements add up instead of
// overwriting each other.
void PopupTextManager::Play(PopupText& popup, engine::RichText& label, const std::string& text,
                            const engine::Color& color, float duration, float fontSize) const {
    // With the default distance of 15 the label starts between -15 and 15 sideways and between 0
    // and 15 upwards, so texts shown at one point spread out and never start below it.
    const float r = m_PopupRandomDistanceFromCenter;
    const float x = engine::Random::Range(-r, r);
    const float y = engine::Random::Range(0.0f, r);
    engine::Transform& labelTransform = label.transform();
    labelTransform.localPosition(engine::Vector3(x, y, 0.0f));
    // A pooled label keeps the state its last animation left, including a faded-out colour, so
    // position, scale, text, size and colour are all set again before the new animation starts.
    labelTransform.localScale(engine::Vector3::one());
    label.text(text);
    label.fontSize(fontSize);
    label.color(color);

    // The two factors add up to 1, so the phases fill the whole duration: 0.5 splits into 0.175 up
    // and 0.325 down.
    const float rise = duration * k_FirstAnimDurationFactor;
    const float fall = duration * k_SecondAnimDurationFactor;
    auto fade = engine::DOFade(label, 0.0f, fall);
    // The quadratic ease-in keeps the text readable early in the fall: halfway through it, only a
    // quarter of the opacity is gone.
    fade->SetEase(engine::Ease::InQuad);
    auto sequence = engine::Tweens::Sequence();
    // A text destroyed while it shows (its canvas went with its scene) takes its animation with it.
    sequence->SetTarget(engine::TargetOf(popup));
    // The first Append and its Joins form the rise, the second Append starts the fall after it.
    // Both heights are measured from the random start y: with the defaults, a label starting at 4
    // rises to 9 and ends at -16.
    sequence->Append(engine::DOScaleX(labelTransform, m_PopupScaleX, rise))
        .Join(engine::DOScaleY(labelTransform, m_PopupScaleY, rise))
        .Join(engine::DOLocalMoveY(labelTransform, y + m_PopupDistanceUp, rise))
        .Append(engine::DOScaleX(labelTransform, 1.0f, fall))
        .Join(engine::DOScaleY(labelTransform, 1.0f, fall))
        .Join(engine::DOLocalMoveY(labelTransform, y - m_PopupDistanceDown, fall))
        .Join(fade);
    // A text shown under an earlier pool (the scene has been loaded again since) is not handed back
    // to the new one.
    const std::weak_ptr<Pool> issuer = s_PopupTextPool;
    // The callback holds the pool weakly, so a running animation does not keep a replaced pool
    // alive, and it compares the pool with the current one when it runs, not when the text is
    // shown.
    const engine::Ref<PopupText> item(&popup);
    sequence->OnComplete([issuer, item] {
        const std::shared_ptr<Pool> pool = issuer.lock();
        if (pool && pool == s_PopupTextPool && pool->isInitialized()) {
            pool->Release(item);
        }
    });
}

engine::Camera* PopupTextManager::MainCamera() {
    // The reference tests false when it is empty or its camera is gone, so the search runs again
    // only then. The result can still be null, which callers must check.
    if (!s_MainCamera) {
        s_MainCamera = engine::Camera::main();
    }
    return s_MainCamera.get();
}

void PopupTextManager::OnTakePopupText(const engine::Ref<PopupText>& text) {
    if (PopupText* popup = text.get()) {
        popup->sceneObject().SetActive(true);
    }
}

// Erasing the entry stops LateUpdate from moving a text that is back in the pool. For a text that
// never followed anything the erase does nothing.
void PopupTextManager::OnReturnPopupText(const engine::Ref<PopupText>& text) {
    s_ActivePopupTextDictionary.erase(text);
    if (PopupText* popup = text.get()) {
        popup->sceneObject().SetActive(false);
    }
}

void PopupTextManager::Start() {
    // Set before the template check, so that OnDestroy recognises this manager as the owner of the
    // shared state even when no pool was built.
    s_CanvasTransform = &transform();
    s_MainCamera = engine::Camera::main();
    // The map is static and can outlive a manager, so entries of earlier texts are dropped before
    // new ones are added.
    s_ActivePopupTextDictionary.clear();
    if (!m_PopupTextPrefab) {
        engine::Log::Error(std::string(k_DebugTag) + ": no popup text template is set on \"" + name() +
                           "\"; texts will not be shown");
        // With no pool, each later show ends at the pool check in ShowTextPopup instead of using
        // one left by an earlier manager.
        s_PopupTextPool.reset();
        return;
    }
    using Callback = PoolManagement::PoolCallbacks<PopupText>::Callback;
    PoolManagement::PoolCallbacks<PopupText> callbacks;
    // The callbacks are handed over when the pool is constructed, so they are filled in before
    // that.
    callbacks.onTakePoolItem = Callback(&PopupTextManager::OnTakePopupText);
    callbacks.onReturnPoolItem = Callback(&PopupTextManager::OnReturnPopupText);
    s_PopupTextPool = std::make_shared<Pool>(m_PopupTextPrefab, false, 10, 10000, callbacks);
    s_PopupTextPool->InitializePool(s_CanvasTransform.get());
}

// Runs after the frame's regular updates, so followed texts are placed from where their targets
// have moved to in this frame.
void PopupTextManager::LateUpdate() {
    engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return;
    }
    for (const auto& [text, localPosition] : s_ActivePopupTextDictionary) {
        PopupText* popup = text.get();
        const engine::Transform* follow = popup != nullptr ? popup->followTransform() : nullptr;
        // A text whose target is gone stays where it was last placed.
        if (follow != nullptr) {
            popup->transform().position(camera->WorldToScreenPoint(follow->TransformPoint(localPosition)));
        }
    }
}

void PopupTextManager::OnDestroy() {
    // Only the manager that set the shared state clears it; a duplicate removed at its creation must
    // not take the running pool away.
    if (s_CanvasTransform.get() != &transform()) {
        return;
    }
    // The pool is cleared while it is still reachable; dropping the shared pointer afterwards also
    // makes the completion callbacks of running animations skip their release.
    if (s_PopupTextPool && s_PopupTextPool->isInitialized()) {
        s_PopupTextPool->Clear();
    }
    s_PopupTextPool.reset();
    s_ActivePopupTextDictionary.clear();
    s_CanvasTransform.reset();
    s_MainCamera.reset();
}

void PopupTextManager::Reflect(engine::TypeBuilder<PopupTextManager>& t) {
    t.Base<Singleton<PopupTextManager>>();
    t.Field("m_PopupDuration", &PopupTextManager::m_PopupDuration).Private();
    t.Field("m_CriticalPopupDuration", &PopupTextManager::m_CriticalPopupDuration).Private();
    t.Field("m_PopupDistanceUp", &PopupTextManager::m_PopupDistanceUp).Private();
    t.Field("m_PopupDistanceDown", &PopupTextManager::m_PopupDistanceDown).Private();
    t.Field("m_PopupScaleX", &PopupTextManager::m_PopupScaleX).Private();
    t.Field("m_PopupScaleY", &PopupTextManager::m_PopupScaleY).Private();
    t.Field("m_PopupRandomDistanceFromCenter", &PopupTextManager::m_PopupRandomDistanceFromCenter).Private();
    t.Field("m_NormalHitFontSize", &PopupTextManager::m_NormalHitFontSize).Private();
    t.Field("m_CriticalHitFontSize", &PopupTextManager::m_CriticalHitFontSize).Private();
    t.Field("m_PlayerNormalHitColor", &PopupTextManager::m_PlayerNormalHitColor).Private();
    t.Field("m_EnemyNormalHitColor", &PopupTextManager::m_EnemyNormalHitColor).Private();
    t.Field("m_PlayerCriticalHitColor", &PopupTextManager::m_PlayerCriticalHitColor).Private();
    t.Field("m_EnemyCriticalHitColor", &PopupTextManager::m_EnemyCriticalHitColor).Private();
    t.Field("m_PopupTextPrefab", &PopupTextManager::m_PopupTextPrefab).Private();
    t.Field("m_TextColorDictionary", &PopupTextManager::m_TextColorDictionary).Private();
}

} // namespace Corvane::RPG
