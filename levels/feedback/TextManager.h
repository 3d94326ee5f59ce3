#pragma once
#include "core/runtime/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "rpg/feedback/PopupText.h"
#include "services/pools/ComponentObjectPool.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

// Pooled floating texts over world positions (the runner's "+N" on a cube pick-up). The pool is built
// at the manager's first frame under its own transform (the canvas): before that a text is dropped.
class TextManager : public Singleton<TextManager> {
public:
    using Pool = Corvane::PoolManagement::ComponentObjectPool<PopupText>;

    static constexpr float k_Medium = 35.0f;
    static constexpr float k_FirstAnimDurationFactor = 0.35f;
    static constexpr float k_SecondAnimDurationFactor = 0.65f;

    // Shows the text at the camera's screen point of the world position: it swells to 1.2 over the
    // first 35% of the duration and back over the rest while fading out, then returns to the pool.
    static void ShowStackText(const std::string& text, const engine::Color& color,
                              const engine::Vector3& worldPosition, float duration, float fontSize);

    void popupTextPrefab(engine::Ref<PopupText> prefab) { m_PopupTextPrefab = std::move(prefab); }
    static const std::shared_ptr<Pool>& pool() noexcept { return s_PopupTextPool; }

    static void Reflect(engine::TypeBuilder<TextManager>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<PopupText> m_PopupTextPrefab;

    static inline engine::Ref<engine::Transform> s_CanvasTransform;
    static inline engine::Ref<engine::Camera> s_MainCamera;
    static inline std::shared_ptr<Pool> s_PopupTextPool;
};
