#pragma once

// A weighted entry of a random pick. The weights of a list need not sum to 1.
class IRandomizable {
public:
    virtual ~IRandomizable() = default;
    virtual float Probability() const = 0;
    virtual void Probability(float value) = 0;

protected:
    IRandomizable() = default;
    IRandomizable(const IRandomizable&) = default;
    IRandomizable& operator=(const IRandomizable&) = default;
};
