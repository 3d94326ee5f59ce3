#pragma once
#include "ui/TransformData.h"

#include <vector>

// Places objects cell by cell: the number of cells and each cell's transform record.
class ILayoutGroup3D {
public:
    virtual ~ILayoutGroup3D() = default;
    virtual int GetCount() = 0;
    virtual bool IsTheLastIndex(int index) = 0;
    virtual bool IsOutOfRange(int index) = 0;
    virtual TransformData GetTransformDataOfIndex(int index) = 0;
    virtual std::vector<TransformData> GetLayoutDataAsList() = 0;
};
