#pragma once
#include "engine/base/Event.h"
#include "items/ItemModule.h"
#include "items/requirements/Requirement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class IResourceLocationProvider;

// Whether the item is unlocked: the preference int "UnlockableItemModule_" + the item's guid (1 unlocked,
// anything else locked; the editor default while the key is absent), read and written on every access.
// The unlock condition is a requirement tree. Setting the state raises nothing; TryUnlock... raise
// onItemUnlocked when asked to notify.
class UnlockableItemModule : public ItemModule {
public:
    template <class T> using Predicate = std::function<bool(const T&)>;

    engine::Event<UnlockableItemModule&> onItemUnlocked;

    // The requirements are met and the item is still locked.
    virtual bool isAbleToUnlock() const;
    virtual bool isUnlocked() const;
    virtual void isUnlocked(bool value);
    virtual bool defaultIsUnlocked() const { return m_DefaultIsUnlocked; }
    // Deletes the key, so the default applies again.
    virtual void ResetUnlockToDefault();
    // Tests the requirements but pays none of them: paying is the caller's business.
    virtual bool TryUnlock(bool isNotify);
    virtual bool TryUnlockIgnoreRequirement(bool isNotify);
    // Tests, then pays the available leaves and stores the unlock only once all of them are paid; a
    // payment that fails gives back what it took and leaves the item locked. A given provider becomes
    // the resource location of every currency leaf, so the spends are logged there.
    virtual bool TryUnlockByPaying(bool isNotify,
                                   std::shared_ptr<IResourceLocationProvider> provider = nullptr);
    // No available leaves, or every one met (a currency's leaves by their total).
    virtual bool IsMeetRequirements() const;
    virtual const std::shared_ptr<Requirement>& GetUnlockRequirementTree() const {
        return m_UnlockRequirementTree;
    }
    // The tree's available leaves; none without a tree.
    virtual std::optional<RequirementList> GetUnlockRequirements() const;

    // The first available leaf that is a T (or derived) and passes the predicate, when one is given.
    template <class T>
    bool TryGetUnlockRequirement(std::shared_ptr<T>& requirement, const Predicate<T>& predicate = {}) const {
        requirement = nullptr;
        const auto leaves = GetUnlockRequirements();
        if (!leaves) return false;
        for (const auto& leaf : *leaves) {
            auto typed = std::dynamic_pointer_cast<T>(leaf);
            if (typed && (!predicate || predicate(*typed))) {
                requirement = std::move(typed);
                return true;
            }
        }
        return false;
    }

    void unlockRequirementTree(std::shared_ptr<Requirement> tree) {
        m_UnlockRequirementTree = std::move(tree);
    }
    void defaultIsUnlocked(bool value) noexcept { m_DefaultIsUnlocked = value; }

    static void Reflect(engine::TypeBuilder<UnlockableItemModule>& t);

protected:
    bool m_DefaultIsUnlocked = false;
    std::shared_ptr<Requirement> m_UnlockRequirementTree;

private:
    std::string Key() const;
    bool StoreUnlock(bool isNotify);
};
