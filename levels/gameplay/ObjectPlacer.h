#pragma once
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Corvane {

// Lays copies of `objectTemplate` out under itself, one at each point its kind computes (in its own
// space). Placing again first destroys every child (at the end of the frame).
class ObjectPlacer : public engine::Behaviour {
public:
    engine::ObjectTemplate* objectTemplate() const noexcept { return m_ObjectTemplate.get(); }
    void objectTemplate(engine::ObjectTemplate* value) { m_ObjectTemplate = value; }

    // The local positions of the copies, in placing order.
    virtual std::vector<engine::Vector3> GetPlacingPoints() const = 0;
    virtual int GetObjectCount() const = 0;
    void UpdatePlacing();
    void Clear();

    static void Reflect(engine::TypeBuilder<ObjectPlacer>& t);

protected:
    ObjectPlacer() = default;

private:
    engine::Ref<engine::ObjectTemplate> m_ObjectTemplate;
};

// Fills a box of `size` around `center` with copies `spacing` apart: round-half-even(size / spacing)
// per axis (none on an axis where that is not a positive count), the grid centred on `center`. Without
// `fillInterior` only the points on the box's surface get one.
class BoxObjectPlacer : public ObjectPlacer {
public:
    const engine::Vector3& center() const noexcept { return m_Center; }
    void center(const engine::Vector3& value) noexcept { m_Center = value; }
    const engine::Vector3& size() const noexcept { return m_Size; }
    void size(const engine::Vector3& value) noexcept { m_Size = value; }
    const engine::Vector3& spacing() const noexcept { return m_Spacing; }
    void spacing(const engine::Vector3& value) noexcept { m_Spacing = value; }
    bool fillInterior() const noexcept { return m_FillInterior; }
    void fillInterior(bool value) noexcept { m_FillInterior = value; }

    engine::Vector3Int Counts() const;
    std::vector<engine::Vector3> GetPlacingPoints() const override;
    int GetObjectCount() const override;

    static void Reflect(engine::TypeBuilder<BoxObjectPlacer>& t);

private:
    engine::Vector3 m_Center;
    engine::Vector3 m_Size = engine::Vector3::one();
    engine::Vector3 m_Spacing = engine::Vector3::one();
    bool m_FillInterior = false;
    bool m_Gizmo = false;
};

} // namespace Corvane
