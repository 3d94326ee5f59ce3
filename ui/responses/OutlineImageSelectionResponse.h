#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "ui/responses/ISelectionResponse.h"

// Marks the selection with an outline image: tinted with the select / deselect colour, or shown
// and hidden.
class OutlineImageSelectionResponse : public engine::Behaviour, public ISelectionResponse {
public:
    enum class OutlineSelectionBehaviour { ChangeColor = 0, SetActive = 1 };

    void Select(bool isForceSelect) override;
    void Deselect() override;

    OutlineSelectionBehaviour m_Behaviour = OutlineSelectionBehaviour::ChangeColor;
    engine::Color m_SelectColor;
    engine::Color m_DeselectColor;
    engine::Ref<engine::Image> m_OutlineImage;

    static void Reflect(engine::TypeBuilder<OutlineImageSelectionResponse>& t);

private:
    // The inspector shows the two colours only for the tinting behaviour.
    bool DrawColorPredicate() const { return m_Behaviour == OutlineSelectionBehaviour::ChangeColor; }
    void Apply(bool selected);
};

ZR_ENUM(OutlineImageSelectionResponse::OutlineSelectionBehaviour,
        "OutlineImageSelectionResponse::OutlineSelectionBehaviour", ChangeColor, SetActive)
