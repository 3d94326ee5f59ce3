/*
 * Runs the in-level pause menu and draws the hero's stats and the bought perks inside it. Opening
 * it shows the screen, freezes time and pauses the game controller before both lists are
 * refreshed. Data goes one way: it is read from PerkSystem and its hero, packed into small info
 * structs and handed to row widgets. Those widgets are instantiated on first need and kept in maps
 * keyed by stat or perk, so later displays only update them. Open saves the time scale that Close
 * puts back, so the two have to be called in pairs.
 */
#include "levels/menus/PauseScreen.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"
#include "engine/math/Mathf.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "items/ItemSOExtensions.h"
#include "levels/FTUEHelper.h"
#include "levels/GameController.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/characters/Character.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "rpg/stats/RuntimeStat.h"
#include "services/loading/LoadingCanvas.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <cctype>

using Corvane::RPG::StatType;

namespace {

// Works on its own copy, so the caller's string is untouched. The cast to unsigned char is needed
// because std::toupper is undefined for negative char values.
std::string UpperCased(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Scales before flooring, so a percentage keeps its two decimals: 0.257 becomes 25.7 and then 25,
// where flooring first would give 0. Flooring goes downwards for negatives too, so -0.5 becomes
// -1.
int32_t Floored(float value, bool usePercentage) {
    return engine::Mathf::FloorToInt(usePercentage ? value * 100.0f : value);
}

// Expects a number that Floored has already scaled and does no multiplying itself: 25 with
// usePercentage gives "25%".
std::string ValueText(int32_t value, bool usePercentage) {
    return usePercentage ? engine::Format("{0}%", value) : std::to_string(value);
}

// An unset text reference is skipped, so a widget may leave out parts of its layout.
void SetText(engine::RichText* text, const std::string& value) {
    if (text != nullptr) text->text(value);
}

// Switches the whole scene object that owns the component, not just the component.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->sceneObject().SetActive(shown);
}

// Editor placeholders under the widget go before the first display.
void DestroyChildren(engine::Transform& parent) {
    // Counting down keeps the indices still to be visited valid even if a child leaves the parent
    // as it is destroyed.
    for (int i = parent.childCount() - 1; i >= 0; --i)
        engine::Destroy(parent.GetChild(i).sceneObject());
}

// Assigns only when the sprite differs, so repeated displays do not set the same image again.
void SetSprite(engine::Image* image, const engine::Ref<engine::Sprite>& sprite) {
    if (image != nullptr && image->sprite() != sprite) image->sprite(sprite);
}

} // namespace

void StatDisplay::DisplayStatChange(const StatInfo& info) {
    SetText(statNameTMP.get(), UpperCased(info.statName) + ":");
    const int32_t base = Floored(info.statBase, info.usePercentage);
    const int32_t modified = Floored(info.statModified, info.usePercentage);
    SetText(statBaseTMP.get(), ValueText(base, info.usePercentage));
    SetSprite(statIconImage.get(), info.statIcon);
    // Compares the floored numbers, which are the ones on screen: a base of 0.051 and a current
    // 0.058 both read 5%, so no arrow is shown.
    const bool changed = modified != base;
    SetShown(statChangeArrowImage.get(), changed);
    SetShown(statModifiedTMP.get(), changed);
    // When nothing changed the old text stays in place, which does not matter because its object
    // was just hidden.
    if (changed) SetText(statModifiedTMP.get(), ValueText(modified, info.usePercentage));
}

void StatDisplay::Reflect(engine::TypeBuilder<StatDisplay>& t) {
    t.Base<engine::Behaviour>();
    t.Field("statIconImage", &StatDisplay::statIconImage);
    t.Field("statNameTMP", &StatDisplay::statNameTMP);
    t.Field("statBaseTMP", &StatDisplay::statBaseTMP);
    t.Field("statModifiedTMP", &StatDisplay::statModifiedTMP);
    t.Field("statChangeArrowImage", &StatDisplay::statChangeArrowImage);
}

// Has to run before the first Display: the rows are children of this same transform, and clearing
// it later would destroy them as well.
void StatsDisplay::Start() {
    DestroyChildren(transform());
}

void StatsDisplay::Display() {
    const Character* hero = PerkSystem::Hero();
    if (hero == nullptr) return;
    // The icon is held by reference to this object's member, so a Row is only good for the length
    // of this call.
    struct Row {
        const char* label;
        const engine::Ref<engine::Sprite>& icon;
        StatType stat;
        bool percentage;
    };
    // The order here is the order in which the rows are first instantiated. The last column marks
    // stats stored as fractions, such as 0.25 for 25%.
    const Row rows[] = {
        {"Max HP", _hpStatIcon, StatType::MaxHealth, false},
        {"Attack", _attackStatIcon, StatType::AttackDamage, false},
        {"Defend", _defendStatIcon, StatType::Defense, false},
        {"Crit Chance", _critChanceStatIcon, StatType::CriticalHitChance, true},
        {"Crit Damage", _critDamageStatIcon, StatType::CriticalDamageMultiplier, true},
        {"Evasion", _evasionStatIcon, StatType::DodgeChance, true},
        {"Damage Reduction", _dmgReductionStatIcon, StatType::DamageReductionPercentage, true},
        {"Lifesteal", _lifeStealStatIcon, StatType::LifeStealPercentage, true},
    };
    for (const Row& row : rows) {
        // The hero carries every listed stat; a missing one reads 0 rather than failing the menu.
        const auto stat = hero->GetStat(row.stat);
        // The base comes from the stat object and the modified value from the hero's own lookup.
        // Both fall back to 0, so a missing stat shows a plain 0 without an arrow.
        SetStatDisplay(row.stat, StatDisplay::StatInfo{.statName = row.label,
                                                       .statIcon = row.icon,
                                                       .statBase = stat ? stat->baseValue() : 0.0f,
                                                       .statModified = hero->GetStatValue(row.stat, 0.0f),
                                                       .usePercentage = row.percentage});
    }
}

void StatsDisplay::SetStatDisplay(StatType type, const StatDisplay::StatInfo& info) {
    // The lookup inserts an empty reference for a stat not seen before, and the reference into the
    // map lets the new row be stored straight away. With no prefab the entry stays empty, and the
    // next display tries again.
    engine::Ref<StatDisplay>& row = _statDisplays[type];
    if (!row && _statDisplayPrefab)
        row = engine::Ref<StatDisplay>(&engine::Instantiate(*_statDisplayPrefab, &transform()));
    if (StatDisplay* display = row.get()) display->DisplayStatChange(info);
}

void StatsDisplay::Reflect(engine::TypeBuilder<StatsDisplay>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_statDisplayPrefab", &StatsDisplay::_statDisplayPrefab);
    t.Field("_hpStatIcon", &StatsDisplay::_hpStatIcon);
    t.Field("_attackStatIcon", &StatsDisplay::_attackStatIcon);
    t.Field("_defendStatIcon", &StatsDisplay::_defendStatIcon);
    t.Field("_critChanceStatIcon", &StatsDisplay::_critChanceStatIcon);
    t.Field("_critDamageStatIcon", &StatsDisplay::_critDamageStatIcon);
    t.Field("_evasionStatIcon", &StatsDisplay::_evasionStatIcon);
    t.Field("_dmgReductionStatIcon", &StatsDisplay::_dmgReductionStatIcon);
    t.Field("_lifeStealStatIcon", &StatsDisplay::_lifeStealStatIcon);
}

// The placeholders must go before DisplaySkill adds its stars, since every child of the container
// is destroyed here.
void SkillDisplay::Awake() {
    if (engine::RectTransform* container = _starContainer.get()) DestroyChildren(*container);
}

void SkillDisplay::DisplaySkill(const SkillData& data) {
    SetSprite(_skillImage.get(), data.skillIcon);
    // A perk without a stack limit has no star count to show, so it stops at the icon.
    if (data.isInfinite) return;
    engine::RectTransform* container = _starContainer.get();
    // The flag is set only once both container and prefab are there, so an incomplete widget can
    // still make its stars later. After that the number of stars is fixed by the maxLevel of that
    // first display.
    if (!_starsMade && container != nullptr && _starImagePrefab) {
        _starsMade = true;
        for (int32_t i = 0; i < data.maxLevel; ++i)
            _starImages.emplace_back(&engine::Instantiate(*_starImagePrefab, container));
    }
    for (std::size_t i = 0; i < _starImages.size(); ++i) {
        // With maxLevel 3 and currentLevel 2, stars 0 and 1 are filled and star 2 is not. A level
        // above the star count just fills them all.
        const bool filled = static_cast<int32_t>(i) < data.currentLevel;
        if (engine::Image* star = _starImages[i].get()) star->sprite(filled ? _startFilled : _startUnfilled);
    }
}

void SkillDisplay::Reflect(engine::TypeBuilder<SkillDisplay>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_skillImage", &SkillDisplay::_skillImage);
    t.Field("_starImagePrefab", &SkillDisplay::_starImagePrefab);
    t.Field("_startFilled", &SkillDisplay::_startFilled);
    t.Field("_startUnfilled", &SkillDisplay::_startUnfilled);
    t.Field("_starContainer", &SkillDisplay::_starContainer);
}

// Same rule as for the stat rows: the perk widgets share this transform, so clearing comes before
// the first Display.
void SkillsDisplay::Start() {
    DestroyChildren(transform());
}

// Adds or refreshes one widget for each bought perk and does nothing without a PerkSystem. A
// maxStack of 0 means no limit, which is what turns the stars off.
void SkillsDisplay::Display() {
    const PerkSystem* perks = PerkSystem::Instance();
    if (perks == nullptr) return;
    for (PerkSO* perk : perks->BoughtPerks()) {
        SetSkillDisplay(perk, SkillDisplay::SkillData{.skillIcon = ItemSOExtensions::GetThumbnailImage(*perk),
                                                      .isInfinite = perk->maxStack == 0,
                                                      .currentLevel = perks->GetStackCount(perk),
                                                      .maxLevel = perk->maxStack});
    }
}

// Keyed by the perk's address, so buying the same perk again updates its existing widget instead
// of adding a second one.
void SkillsDisplay::SetSkillDisplay(PerkSO* perk, const SkillDisplay::SkillData& data) {
    engine::Ref<SkillDisplay>& widget = _skillDisplays[perk];
    if (!widget && _skilDisplayPrefab)
        widget = engine::Ref<SkillDisplay>(&engine::Instantiate(*_skilDisplayPrefab, &transform()));
    if (SkillDisplay* display = widget.get()) display->DisplaySkill(data);
}

void SkillsDisplay::Reflect(engine::TypeBuilder<SkillsDisplay>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_skilDisplayPrefab", &SkillsDisplay::_skilDisplayPrefab);
}

// The check is made once, here: completing that step later does not bring the button back on this
// instance.
void PauseScreen::Awake() {
    if (!FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1)) SetShown(leaveBtn.get(), false);
}

void PauseScreen::Open() {
    if (Corvane::CanvasGroupVisibility* screen = _visibility.get()) screen->Show();
    // Has to be read before the scale is set to 0. A second Open without a Close in between would
    // save 0, and Close would then leave the game frozen.
    _originalTimeScale = engine::Time::timeScale();
    engine::Time::timeScale(0.0f);
    if (GameController* game = GameController::Instance()) game->Pause();
    if (StatsDisplay* stats = _statsDisplay.get()) stats->Display();
    if (SkillsDisplay* skills = _skillsDisplay.get()) skills->Display();
}

// Restores the saved scale rather than 1, so a level that was running at 2 goes on at 2.
void PauseScreen::Close() {
    if (Corvane::CanvasGroupVisibility* screen = _visibility.get()) screen->Hide();
    engine::Time::timeScale(_originalTimeScale);
    if (GameController* game = GameController::Instance()) game->Resume();
}

void PauseScreen::RequestExit() {
    using Corvane::Analytics::AnalyticsManager;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) DesignEvent::Design_LevelFail(*analytics);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        DesignEvent::Design_ChapterFail(*analytics);
    // Time scale is global and outlives the scene, so it is set to 1 for the next one instead of
    // to the saved value. Close is not called, so the menu stays visible while loading starts.
    engine::Time::timeScale(1.0f);
    if (GameController* game = GameController::Instance()) game->Resume();
    if (LoadingCanvas* loading = LoadingCanvas::Instance())
        loading->LoadSceneWithLoading(SceneName::MainScene, k_MinimumLoadTime);
}

// The saved time scale is left out because it is runtime state that Open fills in.
void PauseScreen::Reflect(engine::TypeBuilder<PauseScreen>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_visibility", &PauseScreen::_visibility);
    t.Field("_statsDisplay", &PauseScreen::_statsDisplay);
    t.Field("_skillsDisplay", &PauseScreen::_skillsDisplay);
    t.Field("leaveBtn", &PauseScreen::leaveBtn);
    t.Method("Open", &PauseScreen::Open);
    t.Method("Close", &PauseScreen::Close);
    t.Method("RequestExit", &PauseScreen::RequestExit);
}
