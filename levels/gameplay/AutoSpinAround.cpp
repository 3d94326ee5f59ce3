/*
 * Turns the object a little each frame, with the two tuning values registered as private fields.
 */
#include "levels/gameplay/AutoSpinAround.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

void AutoSpinAround::Update() {
    // Frame time scales the step, so the rate holds at differing frame rates.
    transform().Rotate(m_RotateDirection * (m_Speed * engine::Time::deltaTime()), engine::Space::Self);
}

void AutoSpinAround::Reflect(engine::TypeBuilder<AutoSpinAround>& t) {
    t.Base<engine::Behaviour>();
    t.Field("rotateDirection", &AutoSpinAround::m_RotateDirection).Private();
    t.Field("speed", &AutoSpinAround::m_Speed).Private();
}
