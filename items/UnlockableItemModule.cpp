/*
 * Stores an item's unlock state in the preferences and offers three ways to set it: by meeting the
 * requirements, by ignoring them, or by paying them. Each way first refuses an item that is
 * already unlocked, then ends in StoreUnlock, which writes the state and raises the event.
 */
#include "items/UnlockableItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "items/ItemSO.h"
#include "items/requirements/RequirementPayment.h"
#include "items/requirements/Requirement_Currency.h"

std::string UnlockableItemModule::Key() const {
    // Without an item the key is the bare prefix, so all such modules share one stored state.
    const ItemSO* item = itemSO().get();
    return "UnlockableItemModule_" + (item != nullptr ? item->guid() : std::string());
}

bool UnlockableItemModule::isAbleToUnlock() const {
    return IsMeetRequirements() && !isUnlocked();
}

bool UnlockableItemModule::isUnlocked() const {
    return engine::Prefs::GetInt(Key(), m_DefaultIsUnlocked ? 1 : 0) == 1;
}

void UnlockableItemModule::isUnlocked(bool value) {
    engine::Prefs::SetInt(Key(), value ? 1 : 0);
}

void UnlockableItemModule::ResetUnlockToDefault() {
    engine::Prefs::DeleteKey(Key());
}

bool UnlockableItemModule::TryUnlock(bool isNotify) {
    if (!isAbleToUnlock()) return false;
    return StoreUnlock(isNotify);
}

bool UnlockableItemModule::TryUnlockIgnoreRequirement(bool isNotify) {
    if (isUnlocked()) return false;
    return StoreUnlock(isNotify);
}

bool UnlockableItemModule::TryUnlockByPaying(bool isNotify,
                                             std::shared_ptr<IResourceLocationProvider> provider) {
    if (!isAbleToUnlock()) return false;
    // No leaves means nothing to pay, and the unlock goes straight to being stored.
    if (const auto leaves = GetUnlockRequirements()) {
        // The provider has to be set before Pay, which is where the currency is spent. Leaves of
        // other kinds are passed over.
        if (provider) {
            for (const auto& leaf : *leaves) {
                if (auto* currency = dynamic_cast<Requirement_Currency*>(leaf.get()))
                    currency->resourceLocationProvider(provider);
            }
        }
        if (!RequirementPayment::Pay(*leaves)) return false;
    }
    return StoreUnlock(isNotify);
}

bool UnlockableItemModule::IsMeetRequirements() const {
    const auto leaves = GetUnlockRequirements();
    return !leaves || RequirementPayment::IsMet(*leaves);
}

std::optional<RequirementList> UnlockableItemModule::GetUnlockRequirements() const {
    return Requirement::GetAvailableLeafRequirements(m_UnlockRequirementTree);
}

bool UnlockableItemModule::StoreUnlock(bool isNotify) {
    // Stored before the event, so a listener that asks isUnlocked already gets true. The constant
    // result lets callers return this call directly.
    isUnlocked(true);
    if (isNotify) onItemUnlocked.Invoke(*this);
    return true;
}

void UnlockableItemModule::Reflect(engine::TypeBuilder<UnlockableItemModule>& t) {
    t.Base<ItemModule>();
    t.Attribute(CustomInspectorName("UnlockableModule"));
    t.Field("m_DefaultIsUnlocked", &UnlockableItemModule::m_DefaultIsUnlocked).Protected();
    t.Field("m_UnlockRequirementTree", &UnlockableItemModule::m_UnlockRequirementTree).Protected();
}
