/*
 * Connects the main menu's start button to loading the gameplay scene and, at one stage of the
 * tutorial, highlights that button through an overlay. IsStartForced decides both whether the
 * overlay appears and whether a click hides it.
 */
#include "levels/menus/MainUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "levels/FTUEHelper.h"
#include "levels/FTUEManager.h"
#include "services/loading/LoadingCanvas.h"

void MainUI::Awake() {
    if (engine::Button* button = startBtn.get())
        button->onClick().AddListener(this, &MainUI::OnStartBtnClicked);
}

// Undoes the registration made in Awake, so the button keeps no listener to a destroyed menu.
void MainUI::OnDestroy() {
    if (engine::Button* button = startBtn.get())
        button->onClick().RemoveListener(this, &MainUI::OnStartBtnClicked);
}

void MainUI::Start() {
    StartRoutine(CR_ShowFTUE());
}

// True only between the two tutorial steps: the first is completed and the second is not.
bool MainUI::IsStartForced() {
    return FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1) &&
           !FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2);
}

engine::Routine MainUI::CR_ShowFTUE() {
    co_yield engine::WaitForSeconds(k_HighlightDelay);
    // Checked after the delay, so progress made during the wait counts.
    if (!IsStartForced()) co_return;
    FTUEManager* overlay = FTUEManager::Instance();
    engine::Image* image = startBtnFTUEImg.get();
    if (overlay != nullptr && image != nullptr)
        overlay->ShowForceScreen(*image, startBtnHandOffset, true, false);
}

void MainUI::OnStartBtnClicked() {
    if (LoadingCanvas* loading = LoadingCanvas::Instance())
        loading->LoadSceneWithLoading(SceneName::Gameplay, k_MinimumLoadTime);
    if (IsStartForced()) {
        if (FTUEManager* overlay = FTUEManager::Instance()) overlay->Hide();
    }
}

void MainUI::Reflect(engine::TypeBuilder<MainUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("startBtn", &MainUI::startBtn);
    t.Field("startBtnFTUEImg", &MainUI::startBtnFTUEImg);
    t.Field("startBtnHandOffset", &MainUI::startBtnHandOffset);
}
