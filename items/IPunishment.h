#pragma once

// Something that takes from the player what it stands for.
class IPunishment {
public:
    virtual ~IPunishment() = default;
    virtual void TakePunishment() = 0;

protected:
    IPunishment() = default;
    IPunishment(const IPunishment&) = default;
    IPunishment& operator=(const IPunishment&) = default;
};
