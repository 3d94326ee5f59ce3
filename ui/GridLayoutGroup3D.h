#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/object/Behaviour.h"
#include "ui/ILayoutGroup3D.h"

#include <vector>

// A three-dimensional grid of cells around its object: columns along x (centred), rows along -z
// (centred), layers rising along +y from the object's origin. The cells' world positions are worked
// out once, when the component wakes (or at the first request), and do not follow the object later.
class GridLayoutGroup3D : public engine::Behaviour, public ILayoutGroup3D {
public:
    int lengthX() const noexcept { return m_GridSize.x; }
    int lengthY() const noexcept { return m_GridSize.y; }
    int lengthZ() const noexcept { return m_GridSize.z; }

    int GetCount() override { return m_GridSize.x * m_GridSize.y * m_GridSize.z; }
    bool IsTheLastIndex(int index) override { return index + 1 == GetCount(); }
    bool IsOutOfRange(int index) override { return index >= GetCount(); }
    // The cell's world position, the object's world rotation now, scale one. An index outside the grid
    // gives the default record.
    TransformData GetTransformDataOfIndex(int index) override;
    std::vector<TransformData> GetLayoutDataAsList() override;

    const engine::Vector3& startCorner() const noexcept { return m_StartCorner; }
    bool isInitialized() const noexcept { return m_IsInitialized; }
    // The cell's stored world position.
    const engine::Vector3& GridPosition(int x, int y, int z) const;

    void cellSize(const engine::Vector3& v) noexcept { m_CellSize = v; }
    void cellSpacing(const engine::Vector3& v) noexcept { m_CellSpacing = v; }
    void gridSize(const engine::Vector3Int& v) noexcept { m_GridSize = v; }

    static void Reflect(engine::TypeBuilder<GridLayoutGroup3D>& t);

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();

    engine::Vector3 m_CellSize = engine::Vector3::one();
    engine::Vector3 m_CellSpacing;
    engine::Vector3Int m_GridSize{1, 1, 1};
    bool m_IsInitialized = false;
    engine::Vector3 m_StartCorner;
    std::vector<engine::Vector3> m_GridPositions; // [x, y, z] with x fastest
};
