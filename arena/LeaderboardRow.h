#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class RichText;
class Sprite;
template <class T> class TypeBuilder;
} // namespace engine

// One row of the leaderboard: rank, name, medals, avatar with frame and flag. Ranks above RankCap read
// "#" + cap + "+"; names are cut to 10 characters plus "..."; the medal count carries the Medal
// currency's inline sprite. A profile without a frame leaves the frame as it was.
class LeaderboardRow : public engine::Behaviour {
public:
    static constexpr int32_t k_DefaultRankCap = 200;
    static constexpr int32_t k_NameTruncate = 10;

    virtual int32_t RankCap() const { return m_RankCap; }
    virtual void RankCap(int32_t value) { m_RankCap = value; }
    virtual int32_t Rank() const { return m_Rank; }
    virtual void Rank(int32_t value);
    virtual const std::string& Name() const { return m_Name; }
    virtual void Name(const std::string& value);
    virtual int32_t Medal() const { return m_Medal; }
    virtual void Medal(int32_t value);
    virtual engine::Ref<engine::Sprite> Avatar() const;
    virtual void Avatar(engine::Ref<engine::Sprite> value);
    virtual engine::Ref<engine::Sprite> AvatarFrame() const;
    virtual void AvatarFrame(engine::Ref<engine::Sprite> value);
    virtual engine::Ref<engine::Sprite> NationalFlag() const;
    virtual void NationalFlag(engine::Ref<engine::Sprite> value);
    virtual void SetRowColor(const engine::Color& bgColor, const engine::Color& rankColor);

    // The rank's text: "#" + rank, or "#" + cap + "+" above the cap.
    static std::string RankText(int32_t rank, int32_t rankCap);

    static void Reflect(engine::TypeBuilder<LeaderboardRow>& t);

private:
    engine::Ref<engine::RichText> rankText;
    engine::Ref<engine::RichText> nameText;
    engine::Ref<engine::RichText> medalText;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Image> avatarFrame;
    engine::Ref<engine::Image> nationalFlagImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> rankImage;
    int32_t m_RankCap = k_DefaultRankCap;
    int32_t m_Rank = 0;
    std::string m_Name;
    int32_t m_Medal = 0;
};
