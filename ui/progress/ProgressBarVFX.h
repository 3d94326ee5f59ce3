#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

#include <memory>

// Lays a material-driven overlay over the fill of the slider on this object, clipped to the fill.
// The copies of the fill image and of the material are made once and reused on every enabling.
class ProgressBarVFX : public engine::Behaviour {
public:
    static constexpr const char* k_WidthProperty = "_Width";

    std::shared_ptr<engine::Material> progressBarMaterial;
    engine::Ref<engine::Image> imageInstance;
    std::shared_ptr<engine::Material> materialInstance;

    void Setup();

    static void Reflect(engine::TypeBuilder<ProgressBarVFX>& t);

protected:
    void OnEnable() override { Setup(); }
};
