#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/GachaCard.h"

#include <vector>

namespace GachaSystem::Core {

// The card templates a pack makes its cards from, one per kind.
class GachaCardTemplates : public engine::DataAsset {
public:
    // A copy of the first template that is a T (a derived kind counts), configured by the parameters;
    // none when no template is a T.
    template <class T> engine::Ref<T> Generate(const GachaCard::Params& _params) const {
        for (const engine::Ref<GachaCard>& entry : templates) {
            const T* typed = dynamic_cast<const T*>(entry.get());
            if (typed == nullptr) continue;
            return typed->Clone(_params).template As<T>();
        }
        return {};
    }

    const std::vector<engine::Ref<GachaCard>>& Templates() const noexcept { return templates; }
    void Templates(std::vector<engine::Ref<GachaCard>> value) { templates = std::move(value); }

    static void Reflect(engine::TypeBuilder<GachaCardTemplates>& t);

private:
    std::vector<engine::Ref<GachaCard>> templates;
};

} // namespace GachaSystem::Core
