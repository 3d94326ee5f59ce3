/*
 * Looks up components near a point by asking physics for the colliders in a sphere and passing
 * each through Accept, which resolves the owning component, tests the cone and then asks the
 * predicate. The scans come in two families: one refills a caller's vector and works in a static
 * buffer, the other returns a new list with distances. In both, the shorter overloads fill in the
 * root transform or the stored layer mask and forward to the longest one, which does the work.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Corvane::RPG {

// Finds components of a type inside a sphere and a cone about a forward axis. The sphere query writes
// into one collider buffer shared by every detector, so scans allocate nothing; a predicate must not
// start another scan.
class RadarDetector {
public:
    // Size of the shared buffer, and so the upper limit of colliders one non-allocating scan can
    // examine, counted before the cone and predicate tests. The allocating scans do not use the
    // buffer.
    static constexpr int k_MaxDetectedColliders = 1000;

    template <class T> using Predicate = std::function<bool(T*)>;
    // The component found and its distance from the scan centre.
    template <class T> using Detection = std::pair<T*, float>;

    bool isEnabled() const noexcept { return m_IsEnabled; }
    void isEnabled(bool value) noexcept { m_IsEnabled = value; }
    float maxRadius() const noexcept { return m_MaxRadius; }
    void maxRadius(float value) noexcept { m_MaxRadius = value; }
    // The full cone angle in degrees.
    float maxAngle() const noexcept { return m_MaxAngle; }
    void maxAngle(float value) noexcept { m_MaxAngle = value; }
    int includeLayers() const noexcept { return m_IncludeLayers; }
    void includeLayers(int mask) noexcept { m_IncludeLayers = mask; }
    engine::Transform* rootTransform() const noexcept { return m_RootTransform.get(); }
    void rootTransform(engine::Transform* value) { m_RootTransform = value; }
    bool isDrawGizmos() const noexcept { return m_IsDrawGizmos; }
    void isDrawGizmos(bool value) noexcept { m_IsDrawGizmos = value; }
    const engine::Color& detectWithinAreaColor() const noexcept { return m_DetectWithinAreaColor; }
    const engine::Color& notDetectWithinAreaColor() const noexcept { return m_NotDetectWithinAreaColor; }

    // The shared buffer: after a non-allocating scan its front holds the accepted colliders, in scan order.
    static std::span<engine::Collider*> detectedColliders() noexcept { return s_DetectedColliders; }

    // The first T on the collider's object, else on the object of its attached rigid body.
    template <class T> static T* FindOwner(const engine::Collider& collider) {
        // The collider's own object takes precedence. The rigid body covers compound objects,
        // where a child carries the collider and the component sits beside the body on another
        // object.
        if (T* own = collider.sceneObject().template GetComponent<T>()) {
            return own;
        }
        if (engine::Rigidbody* body = collider.attachedRigidbody()) {
            return body->sceneObject().template GetComponent<T>();
        }
        return nullptr;
    }
    // Degrees between the two vectors; 0 when either is (nearly) zero.
    static float AngleBetween(const engine::Vector3& from, const engine::Vector3& to);

    // Non-allocating scans: `results` is refilled with every accepted T (once per accepted collider, so
    // a T with two colliders inside comes twice) and the count is returned.
    template <class T>
    int ScanAllObjectsInDetectAreaNonAlloc(const engine::Vector3& center, const engine::Vector3& forward,
                                           int includeLayers, std::vector<T*>& results,
                                           engine::QueryTriggerInteraction queryTriggerInteraction,
                                           const Predicate<T>& predicate = nullptr) const {
        // Cleared before the enabled check, so a disabled detector leaves an empty list and not
        // the results of an earlier scan.
        results.clear();
        if (!m_IsEnabled) {
            return 0;
        }
        // Although the method is const, this overwrites the static buffer, including what another
        // detector left there.
        const int found = engine::Physics::OverlapSphereNonAlloc(center, m_MaxRadius, s_DetectedColliders,
                                                                 includeLayers, queryTriggerInteraction);
        int accepted = 0;
        for (int j = 0; j < found; ++j) {
            engine::Collider* collider = s_DetectedColliders[static_cast<std::size_t>(j)];
            T* owner = Accept<T>(*collider, center, forward, predicate);
            if (owner == nullptr) {
                continue;
            }
            // Accepted colliders are packed to the front in place. The write index never passes
            // the read index, so no unread entry is lost. If 4 are found and those at 1 and 3
            // pass, they land in slots 0 and 1, the result is 2, and slots 2 and 3 hold leftovers.
            // Read only as many slots as the returned count.
            s_DetectedColliders[static_cast<std::size_t>(accepted++)] = collider;
            results.push_back(owner);
        }
        return accepted;
    }
    // Uses the detector's stored layer mask in place of an explicit one.
    template <class T>
    int ScanAllObjectsInDetectAreaNonAlloc(const engine::Vector3& center, const engine::Vector3& forward,
                                           std::vector<T*>& results,
                                           engine::QueryTriggerInteraction queryTriggerInteraction,
                                           const Predicate<T>& predicate = nullptr) const {
        return ScanAllObjectsInDetectAreaNonAlloc<T>(center, forward, m_IncludeLayers, results,
                                                     queryTriggerInteraction, predicate);
    }
    // From the root transform; 0 without one.
    template <class T>
    int ScanAllObjectsInDetectAreaNonAlloc(int includeLayers, std::vector<T*>& results,
                                           engine::QueryTriggerInteraction queryTriggerInteraction,
                                           const Predicate<T>& predicate = nullptr) const {
        engine::Transform* root = m_RootTransform.get();
        if (root == nullptr) {
            // The full scan that normally clears the list is not reached on this path, so it is
            // cleared here.
            results.clear();
            return 0;
        }
        return ScanAllObjectsInDetectAreaNonAlloc<T>(root->position(), root->forward(), includeLayers,
                                                     results, queryTriggerInteraction, predicate);
    }
    // Shortest form: the stored mask is added here, the root transform's position and forward axis
    // in the overload it calls.
    template <class T>
    int ScanAllObjectsInDetectAreaNonAlloc(std::vector<T*>& results,
                                           engine::QueryTriggerInteraction queryTriggerInteraction,
                                           const Predicate<T>& predicate = nullptr) const {
        return ScanAllObjectsInDetectAreaNonAlloc<T>(m_IncludeLayers, results, queryTriggerInteraction,
                                                     predicate);
    }

    // Allocating scans: a new list of (T, distance from the centre to the collider's closest point);
    // no list at all from a disabled detector (or, for the root forms, without a root transform).
    template <class T>
    std::optional<std::vector<Detection<T>>>
    ScanAllObjectsInDetectArea(const engine::Vector3& center, const engine::Vector3& forward,
                               int includeLayers, engine::QueryTriggerInteraction queryTriggerInteraction,
                               const Predicate<T>& predicate = nullptr) const {
        // No list means the scan did not run; an empty list means it ran and accepted nothing.
        // Callers have to check the optional before using it.
        if (!m_IsEnabled) {
            return std::nullopt;
        }
        std::vector<Detection<T>> detections;
        for (engine::Collider* collider :
             engine::Physics::OverlapSphere(center, m_MaxRadius, includeLayers, queryTriggerInteraction)) {
            // As in the other family, an owner is listed once per accepted collider, and each
            // entry has the distance of its own collider.
            if (T* owner = Accept<T>(*collider, center, forward, predicate)) {
                detections.emplace_back(owner,
                                        engine::Vector3::Distance(center, collider->ClosestPoint(center)));
            }
        }
        return detections;
    }
    // T appears only in the result and the optional predicate, so callers name it explicitly.
    template <class T>
    std::optional<std::vector<Detection<T>>>
    ScanAllObjectsInDetectArea(const engine::Vector3& center, const engine::Vector3& forward,
                               engine::QueryTriggerInteraction queryTriggerInteraction,
                               const Predicate<T>& predicate = nullptr) const {
        return ScanAllObjectsInDetectArea<T>(center, forward, m_IncludeLayers, queryTriggerInteraction,
                                             predicate);
    }
    template <class T>
    std::optional<std::vector<Detection<T>>>
    ScanAllObjectsInDetectArea(int includeLayers, engine::QueryTriggerInteraction queryTriggerInteraction,
                               const Predicate<T>& predicate = nullptr) const {
        // The position and forward axis are read at the time of the call, so the scan follows a
        // moving root.
        engine::Transform* root = m_RootTransform.get();
        if (root == nullptr) {
            return std::nullopt;
        }
        return ScanAllObjectsInDetectArea<T>(root->position(), root->forward(), includeLayers,
                                             queryTriggerInteraction, predicate);
    }
    // Inherits both empty outcomes from the calls below it: no root transform, or a disabled
    // detector.
    template <class T>
    std::optional<std::vector<Detection<T>>>
    ScanAllObjectsInDetectArea(engine::QueryTriggerInteraction queryTriggerInteraction,
                               const Predicate<T>& predicate = nullptr) const {
        return ScanAllObjectsInDetectArea<T>(m_IncludeLayers, queryTriggerInteraction, predicate);
    }

    // Editor-only drawing and validation; nothing at run time.
    void OnValidate() {}
    void OnDrawGizmos() {}
    void OnDrawGizmosSelected() {}

    static void Reflect(engine::TypeBuilder<RadarDetector>& t);

private:
    // Decides whether a collider counts and returns its T, or null if it does not. The predicate
    // runs last, so it never receives null and is not asked about owners outside the cone.
    template <class T>
    T* Accept(const engine::Collider& collider, const engine::Vector3& center, const engine::Vector3& forward,
              const Predicate<T>& predicate) const {
        T* owner = FindOwner<T>(collider);
        if (owner == nullptr) {
            return nullptr;
        }
        // The direction goes to the position of the collider's object, not to its nearest surface
        // point. A wide collider reaching into the cone is therefore rejected when its object's
        // position lies outside it.
        const engine::Vector3 toCollider = collider.transform().position() - center;
        // The stored angle spans the whole cone, so half is allowed to either side: 90 accepts up
        // to 45 degrees off the axis, and 360 allows 180, which covers the full sphere. An object
        // exactly at the centre has a zero direction, for which AngleBetween gives 0, so it passes
        // for any non-negative angle.
        if (AngleBetween(forward, toCollider) > m_MaxAngle * 0.5f) {
            return nullptr;
        }
        // An empty predicate tests false and is skipped, so passing none accepts every owner
        // inside the cone.
        if (predicate && !predicate(owner)) {
            return nullptr;
        }
        return owner;
    }

    bool m_IsEnabled = true;
    float m_MaxRadius = 5.0f;
    // With this default the cone covers all directions and only the sphere limits the scan.
    float m_MaxAngle = 360.0f;
    int m_IncludeLayers = engine::Physics::k_AllLayers;
    // Needed only by the overloads that take no centre; the others work without it.
    engine::Ref<engine::Transform> m_RootTransform;
    bool m_IsDrawGizmos = true;
    engine::Color m_DetectWithinAreaColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color m_NotDetectWithinAreaColor{0.0f, 1.0f, 0.0f, 1.0f};

    // One buffer for the whole program, whatever T is scanned for. A scan started while another is
    // still looping would replace entries the first has yet to read. The raw pointers keep nothing
    // alive, so use them straight after the scan that wrote them.
    static inline std::array<engine::Collider*, k_MaxDetectedColliders> s_DetectedColliders{};
};

} // namespace Corvane::RPG
