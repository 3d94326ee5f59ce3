#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <vector>

// Switches every graphic of its object and its descendants (inactive ones too, less the excluded
// ones) to a grey material and back to the materials they had when collected.
class GrayscaleUI : public engine::Behaviour {
public:
    // Collects the graphics again and records their current materials.
    void Init();
    void SetGrayscale(bool shouldBeGrayscale);

    std::shared_ptr<engine::Material> grayscaleMat;
    std::vector<engine::Ref<engine::Graphic>> excludeList;
    std::vector<engine::Ref<engine::Graphic>> graphics;
    std::vector<std::shared_ptr<engine::Material>> baseMats;

    bool hasCollected() const noexcept { return m_HasCollected; }

    static void Reflect(engine::TypeBuilder<GrayscaleUI>& t);

protected:
    void Awake() override { Init(); }

private:
    bool m_HasCollected = false;
};
