#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

void Sequence::CheckOpen() const {
    if (HasStarted()) throw InvalidOperationError("A sequence cannot change after it has started");
}

void Sequence::Adopt(const TweenPtr& tween) {
    if (!tween) throw ArgumentNullError("tween");
    if (tween.get() == this) throw ArgumentError("A sequence cannot contain itself");
    if (tween->owner_ != nullptr) throw InvalidOperationError("The tween is already in a sequence");
    if (tween->HasStarted() || !tween->IsActive())
        throw InvalidOperationError("Only a fresh tween can join a sequence");
    if (tween->loops() < 0) throw ArgumentError("A nested tween cannot loop forever");
    tween->owner_ = this;
    if (tween->manager_) tween->manager_->NoteKilled();
}

void Sequence::Place(const TweenPtr& tween, float at) {
    CheckOpen();
    Adopt(tween);
    Item item;
    item.tween = tween;
    item.start = at;
    items_.push_back(std::move(item));
    duration_ = std::max(duration_, at + tween->delay() + tween->Duration(true));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    const float at = duration_;
    Place(tween, at);
    lastAppendStart_ = at;
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Place(tween, lastAppendStart_);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    Place(tween, std::max(0.0f, atPosition));
    return *this;
}

void Sequence::ShiftAll(float by) {
    for (auto& item : items_) item.start += by;
    duration_ += by;
    lastAppendStart_ += by;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    CheckOpen();
    Adopt(tween);
    ShiftAll(tween->delay() + tween->Duration(true));
    Item item;
    item.tween = tween;
    items_.insert(items_.begin(), std::move(item));
    lastAppendStart_ = 0.0f;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckOpen();
    ShiftAll(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) { return InsertCallback(duration_, std::move(cb)); }

Sequence& Sequence::InsertCallback(float atPosition, Callback cb) {
    CheckOpen();
    Item item;
    item.callback = std::move(cb);
    item.start = std::max(0.0f, atPosition);
    items_.push_back(std::move(item));
    duration_ = std::max(duration_, item.start);
    return *this;
}

bool Sequence::Targets(const void* key) const {
    if (Tween::Targets(key)) return true;
    for (const auto& item : items_)
        if (item.tween && item.tween->Targets(key)) return true;
    return false;
}

void Sequence::PlaceNested(Tween& t, float local) {
    if (t.killed_) return;
    const float span = t.Duration(true);
    const float inTween = local - t.delay();
    if (inTween < 0.0f) {
        // Before its place: a nested tween that already ran shows its start again (yoyo, loops).
        if (t.started_) t.ApplyPosition(0.0f, 0);
        return;
    }
    t.EnsureStarted();
    if (t.killed_) return;
    const float clamped = std::min(inTween, span);
    if (!t.complete_) {
        t.GotoElapsed(clamped);
        return;
    }
    // Already completed once: move its value without raising its callbacks again.
    const float d = t.duration_;
    if (d <= 0.0f) {
        t.ApplyPosition(0.0f, 0);
        return;
    }
    const int loop = std::min(static_cast<int>(clamped / d), std::max(t.loops() - 1, 0));
    const float pos = clamped - static_cast<float>(loop) * d;
    const bool backwards = t.loopType() == LoopType::Yoyo && loop % 2 == 1;
    t.ApplyPosition(backwards ? d - pos : pos, loop);
}

void Sequence::ApplyPosition(float position, int loop) {
    const float p = duration_ > 0.0f ? Eased(position / duration_) * duration_ : position;
    const bool backwards = loopType() == LoopType::Yoyo && loop % 2 == 1;
    if (loop != currentLoop_) {
        for (auto& item : items_) item.fired = false;
        currentLoop_ = loop;
    }
    for (auto& item : items_) {
        if (!IsActive()) return;
        if (item.tween) {
            PlaceNested(*item.tween, p - item.start);
        } else if (!backwards && !item.fired && item.start <= p) {
            item.fired = true;
            if (item.callback) item.callback();
        }
    }
}

}  // namespace engine
