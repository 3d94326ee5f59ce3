#pragma once

// Something that gives the player what it stands for when granted.
class IReward {
public:
    virtual ~IReward() = default;
    virtual void GrantReward() = 0;

protected:
    IReward() = default;
    IReward(const IReward&) = default;
    IReward& operator=(const IReward&) = default;
};
