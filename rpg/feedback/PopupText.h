#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

// One pooled floating text: its label and, while it follows something, the transform it follows.
class PopupText : public engine::Behaviour {
public:
    engine::RichText* richText() const noexcept { return m_RichText.get(); }
    void richText(engine::RichText* value) { m_RichText = value; }
    engine::Transform* followTransform() const noexcept { return m_FollowTransform.get(); }
    void followTransform(engine::Transform* value) { m_FollowTransform = value; }

    // The world position in the followed transform's local space; zero when nothing is followed.
    engine::Vector3 CalcFollowLocalPosition(const engine::Vector3& worldPosition) const;

    static void Reflect(engine::TypeBuilder<PopupText>& t);

private:
    engine::Ref<engine::RichText> m_RichText;
    engine::Ref<engine::Transform> m_FollowTransform;
};
