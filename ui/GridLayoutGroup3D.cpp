/*
 * Computes the cell centres of a three-dimensional grid once, on first use, and hands them out by
 * index as transform data. Grid x runs along local x, grid y along negative local z and grid z
 * upwards along local y. Positions are stored in world space, so they keep the transform and sizes
 * of that first call, while the rotation is read anew for each request.
 */
#include "ui/GridLayoutGroup3D.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/object/Transform.h"

#include <algorithm>

void GridLayoutGroup3D::Initialize() {
    if (m_IsInitialized) {
        return;
    }
    m_IsInitialized = true;
    const engine::Vector3 c = m_CellSize;
    const engine::Vector3 s = m_CellSpacing;
    // Negative sizes count as 0 and give an empty grid.
    const engine::Vector3Int g(std::max(m_GridSize.x, 0), std::max(m_GridSize.y, 0),
                               std::max(m_GridSize.z, 0));
    // Centres the grid in local x and z; layers start half a cell above the origin. Three cells of
    // 1 with spacing 0.5 span 4, so x starts at 0.5 - 2 = -1.5.
    m_StartCorner = engine::Vector3(c.x * 0.5f - ((c.x + s.x) * g.x - s.x) * 0.5f, c.z * 0.5f,
                                    ((c.y + s.y) * g.y - s.y) * 0.5f - c.y * 0.5f);
    m_GridPositions.assign(static_cast<std::size_t>(g.x) * g.y * g.z, engine::Vector3::zero());
    const engine::Transform& own = transform();
    for (int k = 0; k < g.z; ++k) {
        for (int j = 0; j < g.y; ++j) {
            for (int i = 0; i < g.x; ++i) {
                const engine::Vector3 local(m_StartCorner.x + (c.x * i + s.x * i),
                                            m_StartCorner.y + (c.z * k + s.z * k),
                                            m_StartCorner.z + (j * -c.y - s.y * j));
                // x varies fastest, then y, then z; GridPosition uses the same formula.
                m_GridPositions[static_cast<std::size_t>((k * g.y + j) * g.x + i)] =
                    own.TransformPoint(local);
            }
        }
    }
}

const engine::Vector3& GridLayoutGroup3D::GridPosition(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= m_GridSize.x || y >= m_GridSize.y || z >= m_GridSize.z ||
        !m_IsInitialized) {
        throw engine::IndexOutOfRangeError("Index was outside the bounds of the grid.");
    }
    return m_GridPositions[static_cast<std::size_t>((z * m_GridSize.y + y) * m_GridSize.x + x)];
}

TransformData GridLayoutGroup3D::GetTransformDataOfIndex(int index) {
    Initialize();
    // A bad index gives the default here, where GridPosition would throw.
    if (index < 0 || IsOutOfRange(index)) {
        return TransformData::Default();
    }
    // In a 3 x 2 x 2 grid index 10 is column 1, row 1, layer 1, and (1 * 2 + 1) * 3 + 1 is 10
    // again.
    const int column = index % m_GridSize.x;
    const int row = (index / m_GridSize.x) % m_GridSize.y;
    const int layer = index / (m_GridSize.x * m_GridSize.y);
    return TransformData(GridPosition(column, row, layer), transform().rotation(), engine::Vector3::one());
}

std::vector<TransformData> GridLayoutGroup3D::GetLayoutDataAsList() {
    Initialize();
    std::vector<TransformData> list;
    // A negative count would turn into a huge unsigned size.
    list.reserve(static_cast<std::size_t>(std::max(GetCount(), 0)));
    for (int i = 0; i < GetCount(); ++i) {
        list.push_back(GetTransformDataOfIndex(i));
    }
    return list;
}

void GridLayoutGroup3D::Reflect(engine::TypeBuilder<GridLayoutGroup3D>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_CellSize", &GridLayoutGroup3D::m_CellSize).Private();
    t.Field("m_CellSpacing", &GridLayoutGroup3D::m_CellSpacing).Private();
    t.Field("m_GridSize", &GridLayoutGroup3D::m_GridSize).Private();
}
