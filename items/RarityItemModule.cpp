#include "items/RarityItemModule.h"

void RarityItemModule::rarityType(RarityType value) {
    m_RarityType = value;
    onRarityChanged.Invoke(*this);
}
