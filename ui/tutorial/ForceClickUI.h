#pragma once
#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::UI {

// A tutorial overlay: a blocking image swallows clicks while the listed objects are lifted above it
// on canvases of their own (clickable when asked) and a hand points at them. Releasing it puts every
// lifted object back as recorded.
class ForceClickUI : public engine::Behaviour {
public:
    static constexpr std::int32_t k_OverlaySortingOrder = 998;

    struct Data {
        engine::Ref<engine::SceneObject> gameObject;
        bool clickable = false;
        bool defaultHasCanvas = false;
        bool defaultHasGraphicRayCaster = false;
        std::int32_t defaultSortOrderValue = 0;
        bool defaultOverrideSorting = false;
        engine::AdditionalCanvasShaderChannels defaultAdditionalCanvasShaderChannels =
            engine::AdditionalCanvasShaderChannels::None;

        explicit Data(engine::Ref<engine::SceneObject> gameObject_, bool clickable_ = false)
            : gameObject(std::move(gameObject_)), clickable(clickable_) {}
    };

    class ForceClickHandData {
    public:
        ForceClickHandData(engine::Vector3 position_, bool isFlip_) : position(position_), isFlip(isFlip_) {}
        engine::Vector3 position;
        bool isFlip = false;
    };

    engine::Ref<engine::RectTransform> forceClickHand;
    engine::Ref<engine::Canvas> canvas;
    // The lifted entries with their recorded defaults, while a forced click is active.
    std::optional<std::vector<Data>> currentForce;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> player;
    bool wasPaused = false;

    bool IsActive() const { return image && image->enabled(); }

    // The recorded defaults are also written into the caller's entries, by index.
    void ForceClick(std::vector<Data>& data, const std::optional<ForceClickHandData>& forceClickHandData,
                    bool isPauseGame);
    void DisableForceClick();

    static void Reflect(engine::TypeBuilder<ForceClickUI>& t);

protected:
    void Awake() override;

private:
    void Lift(Data& entry, std::int32_t sortingOrder);
    static void Restore(const Data& entry);
};

} // namespace Corvane::UI
