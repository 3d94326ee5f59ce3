/*
 * Declares a docker button that keeps the base's type, event code and page lookup and replaces the
 * two selection responses. Its setters just store values which the next Select or Deselect reads,
 * so setting one on a button that is already selected shows nothing until then.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "ui/navigation/DockerButton.h"

// The game's docker button: it also swaps the outline sprite, moves the icon and takes its selected
// scales from content.
class CustomDockerButton : public DockerButton {
public:
    void Select(bool isForceSelect) override;
    void Deselect() override;

    void selectedDockerButtonSprite(engine::Ref<engine::Sprite> sprite) {
        m_SelectedDockerButtonSprite = std::move(sprite);
    }
    void deselectedDockerButtonSprite(engine::Ref<engine::Sprite> sprite) {
        m_DeselectedDockerButtonSprite = std::move(sprite);
    }
    void displayTextSelectScale(float scale) noexcept { m_DisplayTextSelectScale = scale; }
    void insideImgSelectScale(float scale) noexcept { m_InsideImgSelectScale = scale; }
    void buttonIconSelectScale(float scale) noexcept { m_buttonIconSelectScale = scale; }
    void buttonIconSelectPosition(const engine::Vector2& position) noexcept {
        m_buttonIconSelectPosition = position;
    }
    void buttonIconDeselectPosition(const engine::Vector2& position) noexcept {
        m_buttonIconDeselectPosition = position;
    }

    static void Reflect(engine::TypeBuilder<CustomDockerButton>& t);

private:
    void MoveIcon(const engine::Vector2& position) const;

    engine::Ref<engine::Sprite> m_SelectedDockerButtonSprite;
    // Where the caption's pop-in ends. It starts at 0.5, so the default of 1 doubles its size.
    float m_DisplayTextSelectScale = 1.0f;
    // This default and the icon's 1.3 below equal the base button's fixed scales.
    float m_InsideImgSelectScale = 0.96f;
    float m_buttonIconSelectScale = 1.3f;
    engine::Vector2 m_buttonIconSelectPosition;
    engine::Ref<engine::Sprite> m_DeselectedDockerButtonSprite;
    // Deselecting sends the icon here, not to the place it had when the scene loaded, which is
    // never recorded.
    engine::Vector2 m_buttonIconDeselectPosition;
};
