#pragma once
#include "core/variables/ListVariable.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <vector>

class SceneObjectListSO : public ListVariable<engine::Ref<engine::SceneObject>> {
public:
    static void Reflect(engine::TypeBuilder<SceneObjectListSO>& t);
};

class DataAssetListSO : public ListVariable<engine::Ref<engine::DataAsset>> {
public:
    // One entry per runtime item, in order: the item when it is a T, none otherwise.
    template <class T> std::vector<engine::Ref<T>> GetGenericList() const {
        std::vector<engine::Ref<T>> list;
        for (const auto& item : *value())
            list.push_back(item.template As<T>());
        return list;
    }

    static void Reflect(engine::TypeBuilder<DataAssetListSO>& t);
};
