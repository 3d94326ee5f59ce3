#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

class CurrencyProductSO;
namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

class IAPProductSO;

// The real-money products the game sells, found by the store's product id.
class IAPProductSOContainer : public engine::DataAsset {
public:
    std::vector<engine::Ref<IAPProductSO>> list;

    // The first product with that id; none (with an error log) when there is none.
    IAPProductSO* GetIAPProductSO(const std::string& productID) const;

    static void Reflect(engine::TypeBuilder<IAPProductSOContainer>& t);
};

// The products bought with game currency, found by product name.
class CurrencyProductSOContainer : public engine::DataAsset {
public:
    std::vector<engine::Ref<CurrencyProductSO>> list;

    // The first product with that name, or none.
    CurrencyProductSO* GetProductSO(const std::string& productName) const;

    static void Reflect(engine::TypeBuilder<CurrencyProductSOContainer>& t);
};

} // namespace Corvane::Monetization
