/*
 * Keeps a bar subscribed to the progress it is bound to. Init swaps the progress through
 * StoreProgress, which drops the old subscription, then subscribes to the new one and shows its
 * value. The int and float slots are independent, so binding one leaves the other as it was.
 */
#include "ui/progress/AbstractProgressBar.h"

#include <utility>

#include "engine/assets/TypeBuilder.h"

namespace Tessarine::GUI {

void AbstractProgressBar::Init(IntProgress minMaxIntProgress) {
    StoreProgress(std::move(minMaxIntProgress));
    if (m_MinMaxIntProgress) {
        m_MinMaxIntProgress->onValueChanged.Add(this, &AbstractProgressBar::HandleIntChanged);
        // The event reports later changes, so the present value has to be shown here.
        SetValueImmediately(m_MinMaxIntProgress->value());
    }
}

void AbstractProgressBar::Init(FloatProgress minMaxFloatProgress) {
    StoreProgress(std::move(minMaxFloatProgress));
    if (m_MinMaxFloatProgress) {
        m_MinMaxFloatProgress->onValueChanged.Add(this, &AbstractProgressBar::HandleFloatChanged);
        SetValueImmediately(m_MinMaxFloatProgress->value());
    }
}

void AbstractProgressBar::StoreProgress(IntProgress progress) {
    // The handler must come off while the old pointer is still held; after the move below it could
    // no longer be reached.
    if (m_MinMaxIntProgress) {
        m_MinMaxIntProgress->onValueChanged.Remove(this, &AbstractProgressBar::HandleIntChanged);
    }
    m_MinMaxIntProgress = std::move(progress);
}

void AbstractProgressBar::StoreProgress(FloatProgress progress) {
    if (m_MinMaxFloatProgress) {
        m_MinMaxFloatProgress->onValueChanged.Remove(this, &AbstractProgressBar::HandleFloatChanged);
    }
    m_MinMaxFloatProgress = std::move(progress);
}

void AbstractProgressBar::Unsubscribe() {
    // Storing an empty pointer removes the handler and releases the progress.
    StoreProgress(IntProgress{});
    StoreProgress(FloatProgress{});
}

void AbstractProgressBar::OnDestroy() {
    Unsubscribe();
}

void AbstractProgressBar::Reflect(engine::TypeBuilder<AbstractProgressBar>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Tessarine::GUI
