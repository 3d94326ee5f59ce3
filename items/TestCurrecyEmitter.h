/*
 * Holds an emitter and two end points, which come either from the reflected fields or from the
 * setters, and fires them through Play.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyIconsEmitter.h"

// A bench for the icon flights: Play sends 50 gems from the source to the destination.
class TestCurrecyEmitter : public engine::Behaviour {
public:
    void Play();

    void emitter(engine::Ref<CurrencyIconsEmitter> emitter) { currencyIconsEmitter = std::move(emitter); }
    // Replaces both ends together; an emission already created was given the earlier positions.
    void ends(engine::Ref<engine::RectTransform> from, engine::Ref<engine::RectTransform> to) {
        source = std::move(from);
        destination = std::move(to);
    }

    static void Reflect(engine::TypeBuilder<TestCurrecyEmitter>& t);

protected:
    // Play does nothing until this and both ends are set.
    engine::Ref<CurrencyIconsEmitter> currencyIconsEmitter;
    engine::Ref<engine::RectTransform> source;
    engine::Ref<engine::RectTransform> destination;
};
