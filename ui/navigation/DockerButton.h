#pragma once
#include "core/events/EventCode.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/navigation/DockerTab.h"
#include "ui/navigation/IDockerButton.h"

namespace engine {
class Button;
class Image;
class LayoutElement;
class RichText;
class Sprite;
} // namespace engine

// A large button of the docker. Selected, its caption pops in, its icon swaps sprite and grows, the
// outline and caption take the selected colour and the button widens; deselected, it goes back.
class DockerButton : public engine::Behaviour, public IDockerButton {
public:
    // Raised at the end of Select and of Deselect.
    engine::WiredEvent<> onClickEvent;
    engine::WiredEvent<> onDeselectEvent;

    ::ButtonType ButtonType() const final { return m_ButtonType; }
    Tessarine::Events::EventCode EventCode() const final { return m_EventCode; }
    // The first page of this type in the loaded scenes (inactive ones too), found once and cached while
    // it lives.
    ::DockerTab* DockerTab() final;
    // The UI button on this button's own object, cached.
    engine::Button* Button() final;

    // The selection is the same whoever made it.
    void Select(bool isForceSelect) override;
    void Deselect() override;

    void buttonType(::ButtonType type) noexcept { m_ButtonType = type; }
    void eventCode(Tessarine::Events::EventCode code) { m_EventCode = std::move(code); }
    void selectedColor(const engine::Color& color) noexcept { m_SelectedColor = color; }
    void buttonIcon(engine::Ref<engine::Image> image) { m_ButtonIcon = std::move(image); }
    void outlineImg(engine::Ref<engine::Image> image) { m_OutlineImg = std::move(image); }
    void displayText(engine::Ref<engine::RichText> text) { m_DisplayText = std::move(text); }
    void layoutElement(engine::Ref<engine::LayoutElement> element) { m_LayoutElement = std::move(element); }
    void insideImage(engine::Ref<engine::Image> image) { m_InsideImage = std::move(image); }
    void normalSprite(engine::Ref<engine::Sprite> sprite) { m_NormalSprite = std::move(sprite); }
    void selectedSprite(engine::Ref<engine::Sprite> sprite) { m_SelectedSprite = std::move(sprite); }

    static void Reflect(engine::TypeBuilder<DockerButton>& t);

protected:
    static constexpr float k_TweenDuration = 0.25f;

    // The parts of Select a variant rearranges: the caption pops in and takes the colours, the inner
    // images scale, the button widens and reports.
    void ShowCaptionAndColors(float captionScale);
    void ScaleSelectedImages(float insideScale, float iconScale);
    void WidenAndReport();

    engine::Image* outlineImage() const { return m_OutlineImg.get(); }
    engine::Image* icon() const { return m_ButtonIcon.get(); }

private:
    void Awake() override;

    ::ButtonType m_ButtonType = ::ButtonType::LeaderBoard;
    Tessarine::Events::EventCode m_EventCode;
    engine::Color m_SelectedColor = engine::Color::white();
    engine::Ref<engine::Image> m_ButtonIcon;
    engine::Ref<engine::Image> m_OutlineImg;
    engine::Ref<engine::RichText> m_DisplayText;
    engine::Ref<engine::LayoutElement> m_LayoutElement;
    engine::Ref<engine::Image> m_InsideImage;
    engine::Ref<engine::Sprite> m_NormalSprite;
    engine::Ref<engine::Sprite> m_SelectedSprite;
    engine::Color m_FirstIconColor = engine::Color::white();
    engine::Color m_FirstOutlineColor = engine::Color::white();
    engine::Ref<::DockerTab> m_DockerTab;
    engine::Ref<engine::Button> m_Button;
};
