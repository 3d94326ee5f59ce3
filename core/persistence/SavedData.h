#pragma once
#include "engine/assets/TypeBuilderFwd.h"

// Base of every record kept in a save file: a plain object whose reflected fields are saved.
class SavedData {
public:
    virtual ~SavedData() = default;

    static void Reflect(engine::TypeBuilder<SavedData>&);

protected:
    SavedData() = default;
    SavedData(const SavedData&) = default;
    SavedData& operator=(const SavedData&) = default;
};
