#pragma once
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Sprite;
template <class T> class TypeBuilder;
} // namespace engine

// A player profile the social screens show: a rival or the local player.
class PersonalInfo {
public:
    virtual ~PersonalInfo() = default;

    virtual bool isLocal() const = 0;
    virtual std::string userId() const = 0;
    virtual std::string name() const = 0;
    virtual engine::Ref<engine::Sprite> avatar() const = 0;
    // None when the profile has no frame.
    virtual engine::Ref<engine::Sprite> avatarFrame() const = 0;
    virtual std::string countryCode() const = 0;
    virtual engine::Ref<engine::Sprite> nationalFlag() const = 0;
    // The points (medals) the profile holds.
    virtual float GetTotalNumOfPoints() = 0;
    virtual void SetTotalNumOfPoints(float amount) = 0;

    static void Reflect(engine::TypeBuilder<PersonalInfo>& t);

protected:
    PersonalInfo() = default;
    PersonalInfo(const PersonalInfo&) = default;
    PersonalInfo& operator=(const PersonalInfo&) = default;
};
