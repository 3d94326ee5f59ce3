/*
 * Builds a timeline of nested tweens and callbacks and plays it as one tween. While it is being
 * built, each added item records its start and m_Duration grows to cover it. During play,
 * ApplyPosition eases the position over the whole timeline and gives each nested tween its local
 * time through PlaceNested. Items are visited in list order, not by start time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) {
    // Keeps the global default ease from warping the whole timeline unless the caller asks for an
    // ease.
    SetEase(Ease::Linear);
}

// Also protects the loop in ApplyPosition: callbacks run inside it, and adding an item there could
// reallocate m_Items.
void Sequence::CheckOpen() const {
    if (HasStarted()) throw InvalidOperationError("A sequence cannot change after it has started");
}

// Every check comes before the first change, so a refused tween stays as it was. The owner check
// also rejects adding the same tween twice, and endless loops are refused because their infinite
// length would make m_Duration infinite.
void Sequence::Adopt(const TweenPtr& tween) {
    if (!tween) throw ArgumentNullError("tween");
    if (tween.get() == this) throw ArgumentError("A sequence cannot contain itself");
    if (tween->m_Owner != nullptr) throw InvalidOperationError("The tween is already in a sequence");
    if (tween->HasStarted() || !tween->IsActive())
        throw InvalidOperationError("Only a fresh tween can join a sequence");
    if (tween->loops() < 0) throw ArgumentError("A nested tween cannot loop forever");
    tween->m_Owner = this;
    if (tween->m_Manager) tween->m_Manager->NoteKilled();
}

void Sequence::Place(const TweenPtr& tween, float at) {
    CheckOpen();
    Adopt(tween);
    Item item;
    item.tween = tween;
    item.start = at;
    m_Items.push_back(std::move(item));
    // A tween at 1 s with a 0.5 s delay and two loops of 2 s ends at 5.5 s. The length is read
    // only here, so delay and loops must be set before the tween is added.
    m_Duration = std::max(m_Duration, at + tween->delay() + tween->Duration(true));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Read before Place, which moves the end. After appending A (2 s) and B, B starts at 2, and a
    // Join then starts there too.
    const float at = m_Duration;
    Place(tween, at);
    m_LastAppendStart = at;
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Place(tween, m_LastAppendStart);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    Place(tween, std::max(0.0f, atPosition));
    return *this;
}

void Sequence::ShiftAll(float by) {
    for (auto& item : m_Items)
        item.start += by;
    m_Duration += by;
    m_LastAppendStart += by;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    CheckOpen();
    Adopt(tween);
    // Shifts the existing items before the new one goes in, so the new one keeps its start of 0.
    ShiftAll(tween->delay() + tween->Duration(true));
    Item item;
    item.tween = tween;
    m_Items.insert(m_Items.begin(), std::move(item));
    m_LastAppendStart = 0.0f;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    m_Duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckOpen();
    ShiftAll(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    return InsertCallback(m_Duration, std::move(cb));
}

Sequence& Sequence::InsertCallback(float atPosition, Callback cb) {
    CheckOpen();
    Item item;
    item.callback = std::move(cb);
    item.start = std::max(0.0f, atPosition);
    m_Items.push_back(std::move(item));
    m_Duration = std::max(m_Duration, item.start);
    return *this;
}

bool Sequence::Targets(const void* key) const {
    if (Tween::Targets(key)) return true;
    for (const auto& item : m_Items)
        if (item.tween && item.tween->Targets(key)) return true;
    return false;
}

void Sequence::PlaceNested(Tween& t, float local) {
    // A nested tween whose target has been destroyed is skipped for good, as a top-level one would be
    // killed; the rest of the timeline plays on.
    if (t.m_Killed || t.TargetGone()) return;
    const float span = t.Duration(true);
    // Time since the tween's own delay ran out; negative means its turn has not come.
    const float inTween = local - t.delay();
    if (inTween < 0.0f) {
        // Before its place: a nested tween that already ran shows its start again (yoyo, loops).
        if (t.m_Started) t.ApplyPosition(0.0f, 0);
        return;
    }
    t.EnsureStarted();
    if (t.m_Killed) return;
    // A frame that jumps past the end lands exactly on the span, so GotoElapsed finishes the
    // tween.
    const float clamped = std::min(inTween, span);
    if (!t.m_Complete) {
        t.GotoElapsed(clamped);
        return;
    }
    // Already completed once: move its value without raising its callbacks again.
    const float d = t.m_Duration;
    if (d <= 0.0f) {
        t.ApplyPosition(0.0f, 0);
        return;
    }
    // The cap keeps the end in the last loop: with d = 2 and three loops, 6 s gives loop 2 at
    // position 2, not the start of a fourth loop.
    const int loop = std::min(static_cast<int>(clamped / d), std::max(t.loops() - 1, 0));
    const float pos = clamped - static_cast<float>(loop) * d;
    const bool backwards = t.loopType() == LoopType::Yoyo && loop % 2 == 1;
    t.ApplyPosition(backwards ? d - pos : pos, loop);
}

void Sequence::ApplyPosition(float position, int loop) {
    const float p = m_Duration > 0.0f ? Eased(position / m_Duration) * m_Duration : position;
    const bool backwards = loopType() == LoopType::Yoyo && loop % 2 == 1;
    // A new loop re-arms the callbacks, so each can fire once per forward loop.
    if (loop != m_CurrentLoop) {
        for (auto& item : m_Items)
            item.fired = false;
        m_CurrentLoop = loop;
    }
    for (auto& item : m_Items) {
        // Checked before each item because a callback may end the sequence halfway through the
        // list.
        if (!IsActive()) return;
        if (item.tween) {
            PlaceNested(*item.tween, p - item.start);
        } else if (!backwards && !item.fired && item.start <= p) {
            // Set before the call, so a callback that moves this sequence again does not fire
            // itself twice.
            item.fired = true;
            if (item.callback) item.callback();
        }
    }
}

} // namespace engine
