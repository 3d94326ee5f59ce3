/*
 * Gives a docker button its selected and deselected look from values set in content. Selecting
 * rebuilds the base sequence out of its protected steps, passing its own scales and adding an
 * outline sprite and an icon move; deselecting runs the whole base version and then adds the same
 * two extras.
 */
#include "ui/navigation/CustomDockerButton.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

void CustomDockerButton::Select(bool) {
    ShowCaptionAndColors(m_DisplayTextSelectScale);
    if (engine::Image* outline = outlineImage()) {
        outline->sprite(m_SelectedDockerButtonSprite);
    }
    ScaleSelectedImages(m_InsideImgSelectScale, m_buttonIconSelectScale);
    MoveIcon(m_buttonIconSelectPosition);
    // Last, because it raises onClickEvent: listeners then find the sprites swapped and the tweens
    // already started.
    WidenAndReport();
}

void CustomDockerButton::Deselect() {
    // The base raises onDeselectEvent before it returns, so its listeners run before the outline
    // sprite and the icon position change below.
    DockerButton::Deselect();
    if (engine::Image* outline = outlineImage()) {
        outline->sprite(m_DeselectedDockerButtonSprite);
    }
    MoveIcon(m_buttonIconDeselectPosition);
}

void CustomDockerButton::MoveIcon(const engine::Vector2& position) const {
    if (engine::Image* image = icon()) {
        // The target depth is 0: a position of (0, 20) moves the icon to (0, 20, 0) relative to
        // its parent.
        engine::DOLocalMove(image->transform(), engine::Vector3(position.x, position.y, 0.0f),
                            k_TweenDuration);
    }
}

void CustomDockerButton::Reflect(engine::TypeBuilder<CustomDockerButton>& t) {
    t.Base<DockerButton>();
    t.Field("m_SelectedDockerButtonSprite", &CustomDockerButton::m_SelectedDockerButtonSprite).Private();
    t.Field("m_DisplayTextSelectScale", &CustomDockerButton::m_DisplayTextSelectScale).Private();
    t.Field("m_InsideImgSelectScale", &CustomDockerButton::m_InsideImgSelectScale).Private();
    t.Field("m_buttonIconSelectScale", &CustomDockerButton::m_buttonIconSelectScale).Private();
    t.Field("m_buttonIconSelectPosition", &CustomDockerButton::m_buttonIconSelectPosition).Private();
    t.Field("m_DeselectedDockerButtonSprite", &CustomDockerButton::m_DeselectedDockerButtonSprite).Private();
    t.Field("m_buttonIconDeselectPosition", &CustomDockerButton::m_buttonIconDeselectPosition).Private();
}
