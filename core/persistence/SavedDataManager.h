#pragma once
#include "core/persistence/SavedDataSO.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

// Loads the listed saved-data assets when it is created and saves them at every application pause and
// when it is destroyed. One failing asset never ends the pass: it is logged and the others go on.
class SavedDataManager : public engine::Behaviour {
public:
    // Loads, in list order, every listed asset that is not loaded yet; an asset already loaded (read
    // lazily before) keeps its record and its changes.
    void LoadAllData();
    // Saves every listed asset in list order (assets never loaded write nothing).
    void SaveAllData();

    static void Reflect(engine::TypeBuilder<SavedDataManager>& t);

protected:
    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<SavedDataSO<>>> m_SavedDataSOs;
};
