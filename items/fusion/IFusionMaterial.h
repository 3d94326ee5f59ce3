#pragma once
#include <cstdint>
#include <memory>

template <class T> class IFusionMaterialValidator;

// One kind of material a fusion needs: which items qualify, and how many.
template <class T> class IFusionMaterial {
public:
    virtual ~IFusionMaterial() = default;
    virtual std::shared_ptr<IFusionMaterialValidator<T>> validator() const = 0;
    virtual int32_t count() const = 0;
};
