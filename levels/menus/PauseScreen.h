#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "rpg/stats/StatType.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class PerkSO;

namespace engine {
class Button;
class Image;
class RichText;
class RectTransform;
class Sprite;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane {
class CanvasGroupVisibility;
} // namespace Corvane

// One stat row of the pause screen: icon, name, the base value and, when it differs, an arrow and
// the current value.
class StatDisplay : public engine::Behaviour {
public:
    struct StatInfo {
        std::string statName;
        engine::Ref<engine::Sprite> statIcon;
        float statBase = 0.0f;
        float statModified = 0.0f;
        bool usePercentage = false;
    };

    engine::Ref<engine::Image> statIconImage;
    engine::Ref<engine::RichText> statNameTMP;
    engine::Ref<engine::RichText> statBaseTMP;
    engine::Ref<engine::RichText> statModifiedTMP;
    engine::Ref<engine::Image> statChangeArrowImage;

    // Values are floored (after x100 for a percentage), so two values that floor alike show no arrow.
    void DisplayStatChange(const StatInfo& info);

    static void Reflect(engine::TypeBuilder<StatDisplay>& t);
};

// The hero's eight combat stats, one row each, made once per stat and refreshed on every display.
class StatsDisplay : public engine::Behaviour {
public:
    engine::Ref<StatDisplay> _statDisplayPrefab;
    engine::Ref<engine::Sprite> _hpStatIcon;
    engine::Ref<engine::Sprite> _attackStatIcon;
    engine::Ref<engine::Sprite> _defendStatIcon;
    engine::Ref<engine::Sprite> _critChanceStatIcon;
    engine::Ref<engine::Sprite> _critDamageStatIcon;
    engine::Ref<engine::Sprite> _evasionStatIcon;
    engine::Ref<engine::Sprite> _dmgReductionStatIcon;
    engine::Ref<engine::Sprite> _lifeStealStatIcon;

    // Rows of the running level's hero; nothing without one.
    void Display();
    void SetStatDisplay(Corvane::RPG::StatType type, const StatDisplay::StatInfo& info);

    const std::unordered_map<Corvane::RPG::StatType, engine::Ref<StatDisplay>>&
    statDisplays() const noexcept {
        return _statDisplays;
    }

    static void Reflect(engine::TypeBuilder<StatsDisplay>& t);

protected:
    // The editor's placeholder rows go.
    void Start() override;

private:
    std::unordered_map<Corvane::RPG::StatType, engine::Ref<StatDisplay>> _statDisplays;
};

// One bought perk: its icon and, for a perk with a stack limit, one star per stack (filled up to the
// stacks bought). The stars are made at the first display.
class SkillDisplay : public engine::Behaviour {
public:
    struct SkillData {
        engine::Ref<engine::Sprite> skillIcon;
        bool isInfinite = false;
        int32_t currentLevel = 0;
        int32_t maxLevel = 0;
    };

    engine::Ref<engine::Image> _skillImage;
    engine::Ref<engine::Image> _starImagePrefab;
    engine::Ref<engine::Sprite> _startFilled;
    engine::Ref<engine::Sprite> _startUnfilled;
    engine::Ref<engine::RectTransform> _starContainer;

    void DisplaySkill(const SkillData& data);

    const std::vector<engine::Ref<engine::Image>>& starImages() const noexcept { return _starImages; }

    static void Reflect(engine::TypeBuilder<SkillDisplay>& t);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Image>> _starImages;
    bool _starsMade = false;
};

// The perks bought in this level, one widget each, made once per perk.
class SkillsDisplay : public engine::Behaviour {
public:
    engine::Ref<SkillDisplay> _skilDisplayPrefab;

    void Display();
    void SetSkillDisplay(PerkSO* perk, const SkillDisplay::SkillData& data);

    const std::unordered_map<const PerkSO*, engine::Ref<SkillDisplay>>& skillDisplays() const noexcept {
        return _skillDisplays;
    }

    static void Reflect(engine::TypeBuilder<SkillsDisplay>& t);

protected:
    void Start() override;

private:
    std::unordered_map<const PerkSO*, engine::Ref<SkillDisplay>> _skillDisplays;
};

// The Gameplay pause menu: freezes the game (time scale 0, game state Pause) while open and gives
// back the time scale it found. Leaving abandons the level: fail events, no reward, the chapter as it
// was. The first level cannot be left.
class PauseScreen : public engine::Behaviour {
public:
    static constexpr float k_MinimumLoadTime = 0.25f;

    engine::Ref<Corvane::CanvasGroupVisibility> _visibility;
    engine::Ref<StatsDisplay> _statsDisplay;
    engine::Ref<SkillsDisplay> _skillsDisplay;
    engine::Ref<engine::Button> leaveBtn;

    void Open();
    void Close();
    void RequestExit();

    float originalTimeScale() const noexcept { return _originalTimeScale; }

    static void Reflect(engine::TypeBuilder<PauseScreen>& t);

protected:
    void Awake() override;

private:
    float _originalTimeScale = 1.0f;
};
