#pragma once
#include "engine/base/Enum.h"

// Bus keys the docker's buttons raise (each button names its own in content). The numbers do not follow
// ButtonType.
enum class QuindleDockerEventCode {
    OnAnyTabButtonClicked = 0,
    LeaderBoardButtonClick = 1,
    OnMainTabButtonClicked = 2,
    OnBattlePassTabButtonClicked = 3,
    OnCharacterTabButtonClicked = 4,
    OnShopTabButtonClicked = 5,
};
ZR_ENUM(QuindleDockerEventCode, "QuindleDockerEventCode", OnAnyTabButtonClicked, LeaderBoardButtonClick,
        OnMainTabButtonClicked, OnBattlePassTabButtonClicked, OnCharacterTabButtonClicked,
        OnShopTabButtonClicked)
