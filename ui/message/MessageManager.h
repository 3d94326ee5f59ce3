/*
 * Declares a message box whose public face is static while its behaviour sits in virtual Instance
 * methods that a derived box can override. A message's answer travels from a button handler to
 * OnButtonClicked, either directly or after the hide completes. The static fields hold state for
 * the message being shown, while the Ref fields point to the box's own scene objects and are
 * filled through Reflect.
 */
#pragma once
#include "core/runtime/Singleton.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::UI {

// The one modal message box, driven through static members: set Title and Message, Show, and listen
// to OnButtonClicked. Listeners are dropped after every completed hide, so each hears at most one
// answer per message. Every static member needs a box in the loaded scenes; without one it throws
// InvalidOperationError.
class MessageManager : public Singleton<MessageManager> {
public:
    // Shared by fade in and fade out; Awake uses 0 instead to hide the box at once.
    static constexpr float k_FadeDuration = 0.5f;

    // The answer given: true for the positive button, false for the negative one. Code that hides
    // the box without an answer passes an empty optional instead.
    class ClickedEventData {
    public:
        explicit ClickedEventData(bool isPositive_) : isPositive(isPositive_) {}
        bool isPositive = false;
    };
    using OnHidden = std::function<void()>;

    // Static, so listeners can be added before a box exists. The whole event is replaced after
    // each hide, so subscribe again for every message.
    static inline engine::Event<ClickedEventData> OnButtonClicked =
        engine::Event<ClickedEventData>::WithEmptyHandler();
    // Set by each Show and read when a button is clicked.
    static inline bool isAutoHide = false;
    // Stays 0 until a box has run Awake.
    static inline float defaultMessageTextSize = 0.0f;
    // The current custom block, empty when there is none; the box owns this copy and destroys it
    // on hide.
    static inline engine::Ref<engine::RectTransform> customContent;

    // Written to the canvas at each Show, so a change takes effect the next time the box is shown.
    std::int32_t sortingOrder = 32767;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RichText> titleText;
    engine::Ref<engine::RichText> messageText;
    engine::Ref<engine::Button> positiveBtn;
    engine::Ref<engine::RichText> positiveText;
    engine::Ref<engine::Button> negativeBtn;
    engine::Ref<engine::RichText> negativeText;

    static std::string Title();
    static void Title(const std::string& text);
    static std::string Message();
    static void Message(const std::string& text);
    static float MessageTextSize();
    static void MessageTextSize(float size);
    static std::string PositiveText();
    static void PositiveText(const std::string& text);
    static std::string NegativeText();
    static void NegativeText(const std::string& text);

    // The first two flags choose which buttons are visible. With autoHide false, the caller must
    // call Hide itself.
    static void Show(bool positiveBtnActive, bool negativeBtnActive, bool autoHide);
    static void Hide(OnHidden onHidden);
    // The callback runs after the fade, before the click data is sent to listeners.
    static void Hide(std::optional<ClickedEventData> clickedEventData, OnHidden onHidden);
    static void ResetPropertiesToDefault();
    static engine::RectTransform& AddCustomContent(const engine::RectTransform& content);

    // Overrides should keep the pairing: showing enables input and activates the group, and hiding
    // undoes both.
    virtual void InstanceShow(bool positiveBtnActive, bool negativeBtnActive, bool autoHide);
    virtual void InstanceHide(std::optional<ClickedEventData> clickedEventData, OnHidden onHidden);
    virtual void InstanceResetPropertiesToDefault();
    virtual engine::RectTransform& InstanceAddCustomContent(const engine::RectTransform& content);

    static void Reflect(engine::TypeBuilder<MessageManager>& t);

protected:
    static engine::Canvas& Canvas();
    static engine::CanvasGroup& CanvasGroup();
    static void NotifyEventButtonClicked(std::optional<ClickedEventData> clickedEventData);

    void Awake() override;
    virtual void HandlePositiveBtnClicked();
    virtual void HandleNegativeBtnClicked();
    // Does nothing for an empty optional, which is how a hide without an answer stays silent.
    virtual void InstanceNotifyEventButtonClicked(std::optional<ClickedEventData> clickedEventData);

private:
    static MessageManager& Required();
    void HandleClick(bool isPositive);
    // Runs from the fade's callback, not directly from InstanceHide.
    void FinishHide(const std::optional<ClickedEventData>& clickedEventData, const OnHidden& onHidden);
    void SetInput(bool on);
};

} // namespace Corvane::UI
