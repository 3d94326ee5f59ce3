/*
 * Pins the names under which UI types are registered for content. Registration runs twice in a
 * fresh World, then a table pairs each expected name with its C++ type and hands the pairs to a
 * shared checker. Abstract-looking bases such as Graphic, TextBase and LayoutGroup are listed
 * beside the types built on them, so their names are held fixed too.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/UiParticleSystem.h"

#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/RegisteredTypesTestSupport.h"

namespace engine {
namespace {

// Content names these types by these names: a rename would break every file that uses them.
TEST(RegisterUiTypes, RegistersTheLayersTypesUnderTheirContentNames) {
    testing::World world;
    RegisterUiTypes();
    // The second call must neither fail nor disturb the first one's entries, as the table is
    // checked only after both.
    RegisterUiTypes(); // idempotent
    // Each row ties a string to a typeid, so a name that exists but leads to a different type is
    // meant to fail as well. The operand of typeid must be a complete class, which is why the
    // headers of all these types are included above. When a type is renamed in C++, change only
    // the typeid side and leave the string as content spells it.
    testing::ExpectRegisteredUnder({
        {"engine::Sprite", typeid(Sprite)},
        {"engine::RectTransform", typeid(RectTransform)},
        {"engine::Canvas", typeid(Canvas)},
        {"engine::CanvasScaler", typeid(CanvasScaler)},
        {"engine::CanvasGroup", typeid(CanvasGroup)},
        {"engine::Graphic", typeid(Graphic)},
        {"engine::Image", typeid(Image)},
        {"engine::TextBase", typeid(TextBase)},
        {"engine::Text", typeid(Text)},
        {"engine::RichText", typeid(RichText)},
        {"engine::LocalizedText", typeid(LocalizedText)},
        {"engine::LayoutElement", typeid(LayoutElement)},
        {"engine::LayoutGroup", typeid(LayoutGroup)},
        {"engine::HorizontalOrVerticalLayoutGroup", typeid(HorizontalOrVerticalLayoutGroup)},
        {"engine::HorizontalLayoutGroup", typeid(HorizontalLayoutGroup)},
        {"engine::VerticalLayoutGroup", typeid(VerticalLayoutGroup)},
        {"engine::GridLayoutGroup", typeid(GridLayoutGroup)},
        {"engine::ContentSizeFitter", typeid(ContentSizeFitter)},
        {"engine::Selectable", typeid(Selectable)},
        {"engine::Button", typeid(Button)},
        {"engine::ToggleGroup", typeid(ToggleGroup)},
        {"engine::Toggle", typeid(Toggle)},
        {"engine::Slider", typeid(Slider)},
        {"engine::Scrollbar", typeid(Scrollbar)},
        {"engine::InputField", typeid(InputField)},
        {"engine::UiParticleSystem", typeid(UiParticleSystem)},
        {"engine::ScrollRect", typeid(ScrollRect)},
        {"engine::Mask", typeid(Mask)},
        {"engine::RectMask2D", typeid(RectMask2D)},
        {"engine::GraphicRaycaster", typeid(GraphicRaycaster)},
    });
}

} // namespace
} // namespace engine
