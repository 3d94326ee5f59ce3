/*
 * Registers the purchase requirement under Requirement, with no fields of its own.
 */
#include "items/requirements/Requirement_IAP.h"

#include "engine/assets/TypeBuilder.h"

void Requirement_IAP::Reflect(engine::TypeBuilder<Requirement_IAP>& t) {
    t.Base<Requirement>();
}
