/*
 * Flies pooled currency icons from one point to another in three styles. CreateEmission makes an
 * Emission, the chained setters adjust it, and RadiateEmit, Emit or BurstEmit starts it: Begin
 * places two markers, TakeIcon draws icons from the emitter's pool, and Arrive gives them back and
 * counts them. The count has to reach the amount, so an icon that could not be made also goes
 * through Arrive. Routines and tween callbacks hold the emission by shared pointer, which keeps it
 * alive while icons fly and requires that it be created as a shared object.
 */
#include "items/CurrencyIconsEmitter.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweenShortcuts.h"

#include <algorithm>
#include <cmath>

namespace {

// Far above any screen, where idle icons wait.
const engine::Vector3 k_ParkedPosition(0.0f, 100000.0f, 0.0f);

engine::Vector2 RandomOffset(float radius) {
    return engine::Random::insideUnitCircle() * radius;
}

engine::Vector2 Lerp(const engine::Vector2& a, const engine::Vector2& b, float t) {
    return engine::Vector2::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

} // namespace

using Emission = CurrencyIconsEmitter::Emission;

Emission::Emission(CurrencyIconsEmitter& emitter, CurrencyType type, engine::Vector3 from, engine::Vector3 to,
                   int amount, float emitDuration, float moveDuration, float startRadius, float endRadius)
    : m_Emitter(&emitter), m_CurrencyType(type), m_From(from), m_To(to), m_Amount(amount),
      m_EmitDuration(emitDuration), m_MoveDuration(moveDuration), m_StartRadius(startRadius),
      m_EndRadius(endRadius) {}

// Each call adds an action to those already there, and Run later calls them in that order.
// Returning the emission allows chaining.
Emission& Emission::OnEachMoveStart(Action action) {
    m_EachMoveStart.push_back(std::move(action));
    return *this;
}
Emission& Emission::OnEachMoveComplete(Action action) {
    m_EachMoveComplete.push_back(std::move(action));
    return *this;
}
Emission& Emission::OnAllMoveComplete(Action action) {
    m_AllMoveComplete.push_back(std::move(action));
    return *this;
}
Emission& Emission::SetStartDelay(float delay) {
    m_StartDelay = delay;
    return *this;
}
Emission& Emission::SetSpawnToFromPosDuration(float duration) {
    m_SpawnToFromPosDuration = duration;
    return *this;
}
Emission& Emission::SetSpawnPosition(engine::Vector3 position) {
    m_SpawnPos = position;
    return *this;
}

void Emission::Run(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        if (action) {
            action();
        }
    }
}

bool Emission::Begin() {
    m_Started = true;
    CurrencyIconsEmitter* emitter = m_Emitter.get();
    // Nothing to fly still counts as finished: the completion actions run at once, and false makes
    // the caller stop before it divides by the amount or uses the emitter.
    if (m_Amount <= 0 || emitter == nullptr) {
        Run(m_AllMoveComplete);
        return false;
    }
    engine::Transform* parent = &emitter->transform();
    // A marker turns a position into the anchored coordinates the tweens work in: it is placed by
    // position under the emitter and read back through anchoredPosition.
    auto marker = [&](const engine::Vector3& at) {
        engine::SceneObject& object = engine::Instantiate(*emitter->baseSrcDes, parent, false);
        auto* rect = object.GetComponent<engine::RectTransform>();
        rect->position(at);
        return engine::Ref<engine::RectTransform>(rect);
    };
    m_Src = marker(m_From);
    m_Des = marker(m_To);
    return true;
}

engine::Vector2 Emission::SrcPosition() const {
    return m_Src ? m_Src->anchoredPosition() : engine::Vector2();
}
engine::Vector2 Emission::DesPosition() const {
    return m_Des ? m_Des->anchoredPosition() : engine::Vector2();
}
bool Emission::HasSpawnPosition() const {
    // A spawn position at the origin, or within a hair of it, counts as none. The limit applies to
    // the squared length, so 1e-10 stands for a length of 0.00001.
    return m_SpawnPos.sqrMagnitude() >= 1e-10f;
}

CurrencyIconsEmitter::Icon Emission::TakeIcon() {
    CurrencyIconsEmitter* emitter = m_Emitter.get();
    if (emitter == nullptr || emitter->imagePooling() == nullptr) {
        return {};
    }
    Icon icon = emitter->imagePooling()->Get();
    if (!icon) {
        return {};
    }
    if (auto* image = icon->sceneObject().GetComponent<engine::Image>()) {
        // Set on every take, since a pooled icon may still carry the sprite of another currency.
        const engine::Ref<CurrencySO> currency = emitter->CurrencySODictionary()->Get(m_CurrencyType);
        image->sprite(currency ? currency->EmittedIcon() : engine::Ref<engine::Sprite>());
    }
    return icon;
}

void Emission::Arrive(const Icon& icon) {
    if (icon) {
        // Hidden and pooled before the actions run, so an action that starts another emission can
        // already reuse it.
        icon->sceneObject().SetActive(false);
        if (CurrencyIconsEmitter* emitter = m_Emitter.get(); emitter != nullptr && emitter->imagePooling()) {
            emitter->imagePooling()->Add(icon);
        }
    }
    Run(m_EachMoveComplete);
    // Equality makes the part below run once, on the last arrival: with 5 icons the first four
    // return here, and the fifth removes the markers and runs the completion actions.
    if (++m_Arrived != m_Amount) {
        return;
    }
    if (m_Src) {
        engine::Destroy(m_Src->sceneObject());
    }
    if (m_Des) {
        engine::Destroy(m_Des->sceneObject());
    }
    Run(m_AllMoveComplete);
}

void Emission::FlyToTarget(const Icon& icon, float delay, std::optional<engine::Ease> ease) {
    icon->sceneObject().SetActive(true);
    // Marker and scatter are evaluated here, before the delay starts, so the end point is fixed
    // for this flight.
    auto tween = engine::DOAnchorPos(*icon, DesPosition() + RandomOffset(m_EndRadius), m_MoveDuration);
    tween->SetUpdate(true).SetDelay(delay);
    if (ease) {
        tween->SetEase(*ease);
    }
    tween->OnComplete([self = shared_from_this(), icon] { self->Arrive(icon); });
}

void Emission::RadiateEmit() {
    if (!Begin()) {
        return;
    }
    const CurrencyEmitterConfigSO& config = *m_Emitter->config();
    const engine::Vector2 src = SrcPosition();
    for (int i = 0; i < m_Amount; ++i) {
        // Spreads the icons evenly from the inner ring to the outer one. With 5 icons, a start
        // radius of 100 and the default delay range, icon 2 has t = 0.5, a radius of 10 + 0.5 x 90
        // = 55 and a delay of 0.15 s. A lone icon takes t = 0, which avoids dividing by zero.
        const float t =
            m_Amount == 1 ? 0.0f
                          : std::clamp(static_cast<float>(i) / static_cast<float>(m_Amount - 1), 0.0f, 1.0f);
        const float inner = 0.1f * m_StartRadius;
        const float emitRadius = inner + t * (m_StartRadius - inner);
        const float emitDelay =
            config.radiateDelayRange.x + t * (config.radiateDelayRange.y - config.radiateDelayRange.x);
        Run(m_EachMoveStart);
        const Icon icon = TakeIcon();
        if (!icon) {
            Arrive(icon);
            continue;
        }
        icon->sceneObject().SetActive(true);
        icon->anchoredPosition(src);
        // Only the direction is random; normalizing leaves the distance to emitRadius.
        const engine::Vector2 direction = engine::Random::insideUnitCircle().normalized();
        const float moveDelay = config.delayToMove;
        const engine::Vector2 moveDelayRange = config.moveDelayRange;
        engine::DOAnchorPos(*icon, src + direction * emitRadius, config.radiateDuration)
            ->SetDelay(emitDelay)
            .SetUpdate(true)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([self = shared_from_this(), icon, moveDelay, moveDelayRange] {
                // The icon may have been destroyed during the tween; it is still counted, or the
                // emission would never finish.
                if (!icon) {
                    self->Arrive(icon);
                    return;
                }
                // With the default settings the icon rests 0.3 to 0.6 s before it flies to the
                // target.
                const float delay = engine::Random::Range(moveDelayRange.x, moveDelayRange.y) + moveDelay;
                self->FlyToTarget(icon, delay, engine::Ease::InBack);
            });
        icon->localScale(engine::Vector3(config.initScale, config.initScale, 0.0f));
        engine::DOScale(*icon, engine::Vector3(1.0f, 1.0f, 1.0f), config.radiateDuration)
            ->SetDelay(emitDelay)
            .SetUpdate(true)
            .SetEase(engine::Ease::InCubic);
    }
}

void Emission::Emit() {
    if (!Begin()) {
        return;
    }
    auto self = shared_from_this();
    // Shared because the stop test and the step are separate closures that need the same count.
    auto emitted = std::make_shared<int>(0);
    // An emit duration of 1 s and 5 icons give one icon every 0.2 s.
    const float interval = m_EmitDuration / static_cast<float>(m_Amount);
    m_Emitter->StartRoutine(Corvane::CommonRoutine::Interval(
        interval, true, [self, emitted] { return *emitted >= self->m_Amount; },
        [self, emitted](int) {
            // Counted before the icon is taken, so a failed one also moves the routine towards its
            // end.
            ++*emitted;
            Run(self->m_EachMoveStart);
            const Icon icon = self->TakeIcon();
            if (!icon) {
                self->Arrive(icon);
                return;
            }
            const engine::Vector2 start = self->SrcPosition() + RandomOffset(self->m_StartRadius);
            if (!self->HasSpawnPosition()) {
                icon->anchoredPosition(start);
                self->FlyToTarget(icon, self->m_StartDelay, std::nullopt);
                return;
            }
            // The spawn position is used directly as anchored coordinates, unlike the from and to
            // points, which go through markers.
            icon->anchoredPosition(engine::Vector2(self->m_SpawnPos.x, self->m_SpawnPos.y));
            icon->sceneObject().SetActive(true);
            engine::DOAnchorPos(*icon, start, self->m_SpawnToFromPosDuration)->OnComplete([self, icon] {
                if (!icon) {
                    self->Arrive(icon);
                    return;
                }
                self->FlyToTarget(icon, self->m_StartDelay, std::nullopt);
            });
        }));
}

void Emission::BurstEmit() {
    if (!Begin()) {
        return;
    }
    m_Emitter->StartRoutine(BurstRoutine(shared_from_this()));
}

engine::Routine Emission::BurstRoutine(std::shared_ptr<Emission> self) {
    std::vector<BurstData> icons;
    const engine::Vector2 spawn(m_SpawnPos.x, m_SpawnPos.y);
    for (int i = 0; i < m_Amount; ++i) {
        const Icon icon = TakeIcon();
        if (!icon) {
            Arrive(icon);
            continue;
        }
        const engine::Vector2 start = SrcPosition() + RandomOffset(m_StartRadius);
        icon->anchoredPosition(HasSpawnPosition() ? spawn : start);
        icon->sceneObject().SetActive(true);
        icons.push_back({icon, start});
    }
    if (HasSpawnPosition() && m_SpawnToFromPosDuration > 0.0f) {
        // The last step may overshoot, and Lerp clamps it: with frames of 0.2 s and a duration of
        // 0.5 s, t runs 0.4, 0.8, 1.2, and the last puts the icons exactly on their start points.
        // The check above keeps a zero duration out of the division.
        for (float t = 0.0f; t <= 1.0f;) {
            co_yield engine::NextFrame{};
            t += engine::Time::deltaTime() / m_SpawnToFromPosDuration;
            for (const BurstData& data : icons) {
                if (data.IconInstance) {
                    data.IconInstance->anchoredPosition(Lerp(spawn, data.FromPosition, t));
                }
            }
        }
    }
    if (m_StartDelay > 0.0f) {
        co_yield engine::WaitForSeconds(m_StartDelay);
    }
    for (float t = 0.0f; t <= 1.0f;) {
        co_yield engine::NextFrame{};
        t += engine::Time::deltaTime() / m_MoveDuration;
        for (const BurstData& data : icons) {
            if (data.IconInstance) {
                data.IconInstance->anchoredPosition(
                    Lerp(data.FromPosition, DesPosition() + RandomOffset(m_EndRadius), t));
            }
        }
    }
    // Icons that could not be made were counted in the first loop, so these arrivals bring the
    // count up to the amount. They come last because the final one removes the target marker.
    for (const BurstData& data : icons) {
        Arrive(data.IconInstance);
    }
    icons.clear();
    (void)self; // keeps the emission alive for the routine's whole run
}

std::shared_ptr<Emission> CurrencyIconsEmitter::CreateEmission(CurrencyType type, engine::Vector3 from,
                                                               engine::Vector3 to, int iconAmount,
                                                               float emitDuration, float moveDuration,
                                                               float startRadius, float endRadius) {
    return std::make_shared<Emission>(*this, type, from, to, iconAmount, emitDuration, moveDuration,
                                      startRadius, endRadius);
}

std::shared_ptr<Emission> CurrencyIconsEmitter::CreateEmission(CurrencyType type, engine::Vector3 from,
                                                               engine::Vector3 to, int iconAmount) {
    const CurrencyEmitterConfigSO& c = *currencyEmitterConfigSO;
    return CreateEmission(type, from, to, iconAmount, c.emitDuration, c.moveDuration, c.startRadius,
                          c.endRadius);
}

// The type of the last argument decides its meaning: 50 asks for 50 icons, while 50.0f is a
// currency amount that goes through the curve first.
std::shared_ptr<Emission> CurrencyIconsEmitter::CreateEmission(CurrencyType type, engine::Vector3 from,
                                                               engine::Vector3 to, float currencyAmount) {
    return CreateEmission(type, from, to, IconAmount(type, currencyAmount));
}

int CurrencyIconsEmitter::IconAmount(CurrencyType type, float currencyAmount) const {
    const float count = currencyEmitterConfigSO->currencyIconAmountCurve.Item(type).Evaluate(currencyAmount);
    // In the default rounding mode 2.5 gives 2 icons and 3.5 gives 4; 0.4 gives none, and the
    // emission then completes at once.
    return static_cast<int>(std::nearbyint(count));
}

CurrencyIconsEmitter::Icon CurrencyIconsEmitter::MakeIcon() {
    if (!m_CurrencyIconPrefab) {
        return {};
    }
    engine::SceneObject& object = engine::Instantiate(*m_CurrencyIconPrefab, &transform(), false);
    object.transform().position(k_ParkedPosition);
    return Icon(object.GetComponent<engine::RectTransform>());
}

void CurrencyIconsEmitter::Awake() {
    // The pool exists from here on; an emission started earlier gets empty icons from TakeIcon and
    // merely counts them.
    m_ImagePooling = std::make_unique<Pool>([this] { return MakeIcon(); },
                                            [](Icon icon) {
                                                if (icon) {
                                                    engine::Destroy(icon->sceneObject());
                                                }
                                            });
    m_ImagePooling->PregenerateOffset(poolPrewarmAmount);
}

void CurrencyIconsEmitter::Reflect(engine::TypeBuilder<CurrencyIconsEmitter>& t) {
    t.Base<engine::Behaviour>();
    t.Field("currencyIconPrefab", &CurrencyIconsEmitter::m_CurrencyIconPrefab).Protected();
    t.Field("baseSrcDes", &CurrencyIconsEmitter::baseSrcDes).Protected();
    t.Field("currencySODictionary", &CurrencyIconsEmitter::currencySODictionary).Protected();
    t.Field("poolPrewarmAmount", &CurrencyIconsEmitter::poolPrewarmAmount).Protected();
    t.Field("currencyEmitterConfigSO", &CurrencyIconsEmitter::currencyEmitterConfigSO).Protected();
}
