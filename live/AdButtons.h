#pragma once
#include "engine/object/Behaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

// A click on the button of its own object shows an interstitial (location None, no callback, no
// parameters) through the ads manager; nothing without a manager.
class InterstitialAdButton : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<InterstitialAdButton>& t);

protected:
    void Start() override;

private:
    void HandleClicked();
};

// A click on the button of its own object removes the ads through the ads manager.
class RemoveAdButton : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<RemoveAdButton>& t);

protected:
    void Start() override;

private:
    void HandleClicked();
};

} // namespace Corvane::Monetization
