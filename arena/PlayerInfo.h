#pragma once
#include "arena/PersonalInfo.h"
#include "core/variables/Variable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine {
class Image;
class RichText;
template <class T> class TypeBuilder;
} // namespace engine

// A match contestant: a profile plus what a match keeps about it. The game has no concrete kind yet.
class PlayerInfo {
public:
    virtual ~PlayerInfo() = default;

    virtual bool isLocal() const { return m_PersonalInfo && m_PersonalInfo->isLocal(); }
    virtual const std::shared_ptr<PersonalInfo>& personalInfo() const { return m_PersonalInfo; }
    virtual void personalInfo(std::shared_ptr<PersonalInfo> value) { m_PersonalInfo = std::move(value); }
    // This contestant as a T, or none.
    template <class T> T* Cast() { return dynamic_cast<T*>(this); }
    // Forgets what a match kept about the contestant.
    virtual void ClearIngameData() = 0;

    static void Reflect(engine::TypeBuilder<PlayerInfo>& t);

protected:
    PlayerInfo() = default;
    PlayerInfo(const PlayerInfo&) = default;
    PlayerInfo& operator=(const PlayerInfo&) = default;

private:
    std::shared_ptr<PersonalInfo> m_PersonalInfo;
};

// A contestant held by an asset (the opponent of the match being prepared, for example).
class PlayerInfoVariable : public Variable<std::shared_ptr<PlayerInfo>> {
public:
    static void Reflect(engine::TypeBuilder<PlayerInfoVariable>& t);
};

// Shows the name, avatar and flag of the contestant its variable holds. No concrete kind yet.
class PlayerInfoUI : public engine::Behaviour {
public:
    virtual void ShowInfo();

    static void Reflect(engine::TypeBuilder<PlayerInfoUI>& t);

protected:
    PlayerInfoUI() = default;

    engine::Ref<engine::RichText> m_PlayerName;
    engine::Ref<engine::Image> m_AvatarImage;
    engine::Ref<engine::Image> m_NationalFlagImage;
    engine::Ref<PlayerInfoVariable> m_InfoVariableOfMine;
};
