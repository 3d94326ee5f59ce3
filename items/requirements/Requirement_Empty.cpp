/*
 * Registers the empty requirement under Requirement, with no fields of its own.
 */
#include "items/requirements/Requirement_Empty.h"

#include "engine/assets/TypeBuilder.h"

void Requirement_Empty::Reflect(engine::TypeBuilder<Requirement_Empty>& t) {
    t.Base<Requirement>();
}
