/*
 * Declares the cards tab and defines the templates that create its entries for one, two or three
 * item types. A derived Setup first runs the base Setup, which stores the section, and then calls
 * GenerateFoundInCardUIs once per catalogue list. That template filters items by arena,
 * instantiates an entry for each match and keeps it in the list that the lock and expand calls
 * walk through. The definitions sit in the header because they depend on the item type.
 */
#pragma once
#include "arena/PvPArenaSO.h"
#include "arena/trophyroad/TrophyRoadFoundInCardUI.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "gacha/GachaItemSO.h"
#include "items/GachaItemManagerSO.h"

#include <memory>
#include <vector>

class GrayscaleUI;
namespace engine {
class GridLayoutGroup;
class Image;
class RichText;
class SceneObject;
} // namespace engine

namespace Corvane::PvP::TrophyRoad {

// The tab on a road section listing the gacha items first found in its arena (found-in arena = the
// arena's index + 1); expanded, it also shows the medal progress towards the next arena. The kinds
// that say which item catalogues it lists are TrophyRoadFoundInCardsTabUIOf<T...>.
class TrophyRoadFoundInCardsTabUI : public engine::Behaviour {
public:
    virtual void SetLocked(bool isLocked);
    virtual void SetExpanding(bool shouldExpand);
    // SetExpanding calls this when the tab opens and there is a next arena. Medals that change
    // while the tab is open need another call to show.
    virtual void UpdateProgressView();
    virtual void Setup(engine::Ref<TrophyRoadSO> road, std::shared_ptr<TrophyRoadSO::ArenaSection> current,
                       std::shared_ptr<TrophyRoadSO::ArenaSection> next);

    const std::vector<engine::Ref<TrophyRoadFoundInCardUI>>& cardUIs() const noexcept { return m_CardUIs; }

    static void Reflect(engine::TypeBuilder<TrophyRoadFoundInCardsTabUI>& t);

protected:
    // The constructor is protected because this class lists nothing by itself; only derived kinds
    // are meant to be created.
    TrophyRoadFoundInCardsTabUI() = default;
    void Awake() override;

    // An entry for every item of the catalogues, in order, first found in this section's arena.
    template <class T>
    void GenerateFoundInCardUIs(const std::vector<engine::Ref<GachaItemManagerSO<T>>>& managers) {
        // Without an arena there is nothing to match against, and without a prefab nothing to
        // show, so no entries are made.
        if (!currentSection || !currentSection->arenaSO || !foundInCardUIPrefab) return;
        // The arena index counts from 0 while foundInArena counts from 1, so the arena with index
        // 2 lists the items whose value is 3.
        const int32_t arena = currentSection->arenaSO->index() + 1;
        for (const auto& manager : managers) {
            if (!manager) continue;
            for (const engine::Ref<T>& item : manager->genericItems()) {
                // The conversion requires T to derive from GachaItemSO, and the rest of the loop
                // works on that base type.
                const GachaItemSO* gachaItem = item.get();
                if (gachaItem == nullptr || gachaItem->foundInArena() != arena) continue;
                // Without a container the entry is created with no parent.
                auto& entry = engine::Instantiate(*foundInCardUIPrefab,
                                                  cardsContainer ? &cardsContainer->transform() : nullptr);
                entry.Setup(*gachaItem);
                // Keeping the entry here is what lets SetLocked and SetExpanding reach it later.
                m_CardUIs.push_back(engine::Ref<TrophyRoadFoundInCardUI>(entry));
            }
        }
    }

    // Setup fills these three, and they are protected so that derived kinds can read them.
    engine::Ref<TrophyRoadSO> trophyRoadSO;
    std::shared_ptr<TrophyRoadSO::ArenaSection> currentSection;
    // Null for the last arena, which keeps the progress view hidden.
    std::shared_ptr<TrophyRoadSO::ArenaSection> nextSection;

private:
    engine::Ref<engine::Image> arenaBackgroundImage;
    engine::Ref<engine::RichText> arenaIndexText;
    engine::Ref<TrophyRoadFoundInCardUI> foundInCardUIPrefab;
    engine::Ref<engine::RectTransform> cardsContainer;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    // Replaces only the width of a cell when expanded; the height comes from the grid's own cell
    // size.
    float expandCellWidth = 0.0f;
    engine::Ref<engine::SceneObject> progressView;
    engine::Ref<engine::Image> currentFill;
    engine::Ref<engine::Image> highestAchievedFill;
    engine::Ref<engine::RichText> currentRequiredMedalsText;
    engine::Ref<engine::RichText> nextRequiredMedalsText;
    engine::Ref<GrayscaleUI> grayscaleUI;
    // Both sizes are worked out once in Awake, so later changes to the grid's cell size or to
    // expandCellWidth are not picked up.
    engine::Vector2 defaultCellSize;
    engine::Vector2 expandCellSize;
    std::vector<engine::Ref<TrophyRoadFoundInCardUI>> m_CardUIs;
};

// The general template is declared but not defined, so only the specialisations below, for one to
// three types, can be used; another number of types does not compile.
template <class... T> class TrophyRoadFoundInCardsTabUIOf;

// Lists the items of catalogues of one item type.
template <class T> class TrophyRoadFoundInCardsTabUIOf<T> : public TrophyRoadFoundInCardsTabUI {
public:
    std::vector<engine::Ref<GachaItemManagerSO<T>>> gachaItemManagerSOs;

    void Setup(engine::Ref<TrophyRoadSO> road, std::shared_ptr<TrophyRoadSO::ArenaSection> current,
               std::shared_ptr<TrophyRoadSO::ArenaSection> next) override {
        // The base call must come first because generating entries reads the current section it
        // stores.
        TrophyRoadFoundInCardsTabUI::Setup(std::move(road), std::move(current), std::move(next));
        this->GenerateFoundInCardUIs(gachaItemManagerSOs);
    }

    static void Reflect(engine::TypeBuilder<TrophyRoadFoundInCardsTabUIOf>& t) {
        // The template keyword is needed because the type of t depends on T.
        t.template Base<TrophyRoadFoundInCardsTabUI>();
        t.Field("gachaItemManagerSOs", &TrophyRoadFoundInCardsTabUIOf::gachaItemManagerSOs);
    }

protected:
    // This is protected as well, so a concrete tab is a further class that names its item types.
    TrophyRoadFoundInCardsTabUIOf() = default;
};

// Lists the catalogues of the first type, then those of the second.
template <class T1, class T2>
class TrophyRoadFoundInCardsTabUIOf<T1, T2> : public TrophyRoadFoundInCardsTabUI {
public:
    // Catalogues of different item types are different classes, so each type needs its own list.
    std::vector<engine::Ref<GachaItemManagerSO<T1>>> type1GachaItemManagerSOs;
    std::vector<engine::Ref<GachaItemManagerSO<T2>>> type2GachaItemManagerSOs;

    void Setup(engine::Ref<TrophyRoadSO> road, std::shared_ptr<TrophyRoadSO::ArenaSection> current,
               std::shared_ptr<TrophyRoadSO::ArenaSection> next) override {
        TrophyRoadFoundInCardsTabUI::Setup(std::move(road), std::move(current), std::move(next));
        // The order of these calls is the order in which entries are created and kept: all matches
        // of the first type come before those of the second.
        this->GenerateFoundInCardUIs(type1GachaItemManagerSOs);
        this->GenerateFoundInCardUIs(type2GachaItemManagerSOs);
    }

    static void Reflect(engine::TypeBuilder<TrophyRoadFoundInCardsTabUIOf>& t) {
        t.template Base<TrophyRoadFoundInCardsTabUI>();
        t.Field("type1GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUIOf::type1GachaItemManagerSOs);
        t.Field("type2GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUIOf::type2GachaItemManagerSOs);
    }

protected:
    TrophyRoadFoundInCardsTabUIOf() = default;
};

// Lists the catalogues of the first, second and third types in that order.
template <class T1, class T2, class T3>
class TrophyRoadFoundInCardsTabUIOf<T1, T2, T3> : public TrophyRoadFoundInCardsTabUI {
public:
    // Each list may be empty or contain null references; both simply add no entries.
    std::vector<engine::Ref<GachaItemManagerSO<T1>>> type1GachaItemManagerSOs;
    std::vector<engine::Ref<GachaItemManagerSO<T2>>> type2GachaItemManagerSOs;
    std::vector<engine::Ref<GachaItemManagerSO<T3>>> type3GachaItemManagerSOs;

    void Setup(engine::Ref<TrophyRoadSO> road, std::shared_ptr<TrophyRoadSO::ArenaSection> current,
               std::shared_ptr<TrophyRoadSO::ArenaSection> next) override {
        // Arguments are moved on, so the parameters must not be used after this line; the stored
        // members hold the values.
        TrophyRoadFoundInCardsTabUI::Setup(std::move(road), std::move(current), std::move(next));
        this->GenerateFoundInCardUIs(type1GachaItemManagerSOs);
        this->GenerateFoundInCardUIs(type2GachaItemManagerSOs);
        this->GenerateFoundInCardUIs(type3GachaItemManagerSOs);
    }

    // The three lists are registered under separate names, while the shared widgets come in
    // through the base type.
    static void Reflect(engine::TypeBuilder<TrophyRoadFoundInCardsTabUIOf>& t) {
        t.template Base<TrophyRoadFoundInCardsTabUI>();
        t.Field("type1GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUIOf::type1GachaItemManagerSOs);
        t.Field("type2GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUIOf::type2GachaItemManagerSOs);
        t.Field("type3GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUIOf::type3GachaItemManagerSOs);
    }

protected:
    TrophyRoadFoundInCardsTabUIOf() = default;
};

} // namespace Corvane::PvP::TrophyRoad
