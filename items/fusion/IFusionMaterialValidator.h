#pragma once
#include <vector>

// Says whether a new material may join a fusion of the master, given the materials accepted so far.
template <class T> class IFusionMaterialValidator {
public:
    virtual ~IFusionMaterialValidator() = default;
    virtual bool IsValid(const T& master, const T& newMaterial,
                         const std::vector<const T*>& validMaterials) const = 0;
};
