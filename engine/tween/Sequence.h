#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks played as one tween. Nested tweens leave the
// manager and run on the sequence's clock; their own update type is ignored. A nested tween
// starts (reads its start value, raises its start) when the timeline reaches its place, and its
// own callbacks fire once. Items may only be added before the sequence starts playing.
class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    // Places the tween at the start of the item appended last (or at 0).
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float atPosition, Callback cb);

    bool Targets(const void* key) const override;
    size_t itemCount() const { return m_Items.size(); }

protected:
    void Startup() override {}
    void ApplyPosition(float position, int loop) override;

private:
    struct Item {
        TweenPtr tween; // empty for a callback
        Callback callback;
        float start = 0.0f;
        bool fired = false;
    };

    void CheckOpen() const;
    void Adopt(const TweenPtr& tween);
    void Place(const TweenPtr& tween, float at);
    void ShiftAll(float by);
    void PlaceNested(Tween& t, float local);

    std::vector<Item> m_Items;
    float m_LastAppendStart = 0.0f;
    int m_CurrentLoop = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace engine
