#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "rpg/feedback/OffsetType.h"

namespace Corvane::RPG {
class Entity;
}

// Whether one kind of feedback is shown, whether it moves with its entity and where it sits relative
// to the entity's visual bounds.
class EffectConfig {
public:
    virtual ~EffectConfig() = default;

    bool isEnabled() const noexcept { return m_IsEnabled; }
    bool isFollowEntity() const noexcept { return m_IsFollowEntity; }
    OffsetType offsetType() const noexcept { return m_OffsetType; }
    const engine::Vector3& offset() const noexcept { return m_Offset; }

    // The offset from the entity's position: the visual centre plus the offset read for its size.
    virtual engine::Vector3 GetOffset(const Corvane::RPG::Entity& entity) const;
    virtual engine::Vector3 GetOffsetFromCenter(const engine::Vector3& size) const;

    // For settings made in code.
    void isEnabled(bool value) noexcept { m_IsEnabled = value; }
    void isFollowEntity(bool value) noexcept { m_IsFollowEntity = value; }
    void offsetType(OffsetType value) noexcept { m_OffsetType = value; }
    void offset(const engine::Vector3& value) noexcept { m_Offset = value; }

    static void Reflect(engine::TypeBuilder<EffectConfig>& t);

private:
    bool m_IsEnabled = true;
    bool m_IsFollowEntity = true;
    OffsetType m_OffsetType = OffsetType::ScaleWithSize;
    engine::Vector3 m_Offset{0.0f, 1.0f, 0.0f};
};
