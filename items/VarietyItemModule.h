#pragma once
#include "items/ItemModule.h"

// The variety an item is bound to; -1 when none.
class VarietyItemModule : public ItemModule {
public:
    int varietyID() const noexcept { return _varietyID; }
    void Init(int varietyID) noexcept { _varietyID = varietyID; }

    static void Reflect(engine::TypeBuilder<VarietyItemModule>& t);

private:
    int _varietyID = -1;
};
