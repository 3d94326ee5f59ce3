/*
 * Registers the four screen references as fields of the type, on top of the singleton base.
 */
#include "levels/feedback/UIManager.h"

#include "engine/assets/TypeBuilder.h"

void UIManager::Reflect(engine::TypeBuilder<UIManager>& t) {
    t.Base<Singleton<UIManager>>();
    t.Field("perkUI", &UIManager::perkUI);
    t.Field("surferUI", &UIManager::surferUI);
    t.Field("winScreen", &UIManager::winScreen);
    t.Field("loseScreen", &UIManager::loseScreen);
}
