/*
 * Runs a message box from showing, through a button click, to the clean-up after it fades out. The
 * static members find the box through Required and forward to virtual Instance methods.
 * InstanceShow records whether a click should close the box, and HandleClick reads that to either
 * start a hide or report the answer at once. InstanceHide blocks input and fades, and FinishHide
 * runs at the end of the fade to clear the content, call back and drop the listeners.
 */
#include "ui/message/MessageManager.h"

#include "core/helpers/ExtensionMethods.h"
#include "core/helpers/LocalizationHelper.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace Corvane::UI {

void MessageManager::Reflect(engine::TypeBuilder<MessageManager>& t) {
    t.Base<Singleton<MessageManager>>();
    t.Field("sortingOrder", &MessageManager::sortingOrder);
    t.Field("canvas", &MessageManager::canvas);
    t.Field("canvasGroup", &MessageManager::canvasGroup);
    t.Field("titleText", &MessageManager::titleText);
    t.Field("messageText", &MessageManager::messageText);
    t.Field("positiveBtn", &MessageManager::positiveBtn);
    t.Field("positiveText", &MessageManager::positiveText);
    t.Field("negativeBtn", &MessageManager::negativeBtn);
    t.Field("negativeText", &MessageManager::negativeText);
}

// The single entry to the instance for the static members, so a missing box gives a clear error
// rather than a null dereference.
MessageManager& MessageManager::Required() {
    MessageManager* instance = Instance();
    if (instance == nullptr) {
        throw engine::InvalidOperationError("MessageManager: there is no message box in the loaded scenes");
    }
    return *instance;
}

std::string MessageManager::Title() {
    return Required().titleText->text();
}
void MessageManager::Title(const std::string& text) {
    Required().titleText->text(text);
}
std::string MessageManager::Message() {
    return Required().messageText->text();
}
void MessageManager::Message(const std::string& text) {
    Required().messageText->text(text);
}
float MessageManager::MessageTextSize() {
    return Required().messageText->fontSize();
}
void MessageManager::MessageTextSize(float size) {
    Required().messageText->fontSize(size);
}
std::string MessageManager::PositiveText() {
    return Required().positiveText->text();
}
void MessageManager::PositiveText(const std::string& text) {
    Required().positiveText->text(text);
}
std::string MessageManager::NegativeText() {
    return Required().negativeText->text();
}
void MessageManager::NegativeText(const std::string& text) {
    Required().negativeText->text(text);
}
engine::Canvas& MessageManager::Canvas() {
    return *Required().canvas;
}
engine::CanvasGroup& MessageManager::CanvasGroup() {
    return *Required().canvasGroup;
}

void MessageManager::Show(bool positiveBtnActive, bool negativeBtnActive, bool autoHide) {
    Required().InstanceShow(positiveBtnActive, negativeBtnActive, autoHide);
}
void MessageManager::Hide(OnHidden onHidden) {
    // No click data means that this hide raises no OnButtonClicked, though the listeners are still
    // dropped when it finishes.
    Hide(std::nullopt, std::move(onHidden));
}
void MessageManager::Hide(std::optional<ClickedEventData> clickedEventData, OnHidden onHidden) {
    Required().InstanceHide(clickedEventData, std::move(onHidden));
}
void MessageManager::ResetPropertiesToDefault() {
    Required().InstanceResetPropertiesToDefault();
}
engine::RectTransform& MessageManager::AddCustomContent(const engine::RectTransform& content) {
    return Required().InstanceAddCustomContent(content);
}
void MessageManager::NotifyEventButtonClicked(std::optional<ClickedEventData> clickedEventData) {
    Required().InstanceNotifyEventButtonClicked(clickedEventData);
}

void MessageManager::Awake() {
    Singleton<MessageManager>::Awake();
    // The base Awake can leave this object no longer alive; it must then neither hook up its
    // buttons nor overwrite the shared default text size.
    if (!IsAlive()) {
        return;
    }
    // Read before callers can change the size through MessageTextSize, as later resets return to
    // this value.
    defaultMessageTextSize = messageText->fontSize();
    positiveBtn->onClick().AddListener(this, &MessageManager::HandlePositiveBtnClicked);
    negativeBtn->onClick().AddListener(this, &MessageManager::HandleNegativeBtnClicked);
    // The box starts faded out with its input blocked, so an invisible box does not catch clicks.
    SetInput(false);
    ExtensionMethods::FadeOut(*canvasGroup, 0.0f, {}, true);
}

void MessageManager::SetInput(bool on) {
    canvasGroup->blocksRaycasts(on);
    canvasGroup->interactable(on);
}

void MessageManager::HandlePositiveBtnClicked() {
    HandleClick(true);
}
void MessageManager::HandleNegativeBtnClicked() {
    HandleClick(false);
}

void MessageManager::HandleClick(bool isPositive) {
    const ClickedEventData data(isPositive);
    // With auto hide the answer is reported only after the fade, from FinishHide. Otherwise it is
    // reported immediately, and the box stays open with its listeners until Hide is called.
    if (isAutoHide) {
        InstanceHide(data, {});
    } else {
        InstanceNotifyEventButtonClicked(data);
    }
}

void MessageManager::InstanceNotifyEventButtonClicked(std::optional<ClickedEventData> clickedEventData) {
    if (clickedEventData) {
        OnButtonClicked.Invoke(*clickedEventData);
    }
}

void MessageManager::InstanceShow(bool positiveBtnActive, bool negativeBtnActive, bool autoHide) {
    isAutoHide = autoHide;
    positiveBtn->sceneObject().SetActive(positiveBtnActive);
    negativeBtn->sceneObject().SetActive(negativeBtnActive);
    canvas->sortingOrder(sortingOrder);
    // FinishHide deactivates this object, so it has to be active again before the fade in.
    canvasGroup->sceneObject().SetActive(true);
    SetInput(true);
    ExtensionMethods::FadeIn(*canvasGroup, k_FadeDuration, {}, true);
}

void MessageManager::InstanceHide(std::optional<ClickedEventData> clickedEventData, OnHidden onHidden) {
    // Input goes off before the fade begins, so a second click during it cannot start another
    // hide.
    SetInput(false);
    // The fade's callback may run after the box is destroyed. It therefore holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<MessageManager> self(this);
    ExtensionMethods::FadeOut(
        *canvasGroup, k_FadeDuration,
        [self, clickedEventData, onHidden = std::move(onHidden)] {
            if (MessageManager* box = self.get()) {
                box->FinishHide(clickedEventData, onHidden);
            }
        },
        true);
}

// Order matters here. Texts and custom content are cleared before the callbacks, so anything a
// callback sets for the next message is kept. onHidden runs before the click is reported, so a
// listener already finds the box hidden. Replacing the event comes last, since doing it earlier
// would lose the answer; it also drops listeners added inside the callbacks.
void MessageManager::FinishHide(const std::optional<ClickedEventData>& clickedEventData,
                                const OnHidden& onHidden) {
    canvasGroup->sceneObject().SetActive(false);
    titleText->text("");
    messageText->text("");
    messageText->fontSize(defaultMessageTextSize);
    if (engine::RectTransform* block = customContent.get()) {
        engine::Destroy(block->sceneObject());
        customContent.reset();
    }
    if (onHidden) {
        onHidden();
    }
    InstanceNotifyEventButtonClicked(clickedEventData);
    OnButtonClicked = engine::Event<ClickedEventData>::WithEmptyHandler();
}

// Hiding does not touch the button captions, so custom ones carry over to the next message unless
// this is called. Title and message are left alone.
void MessageManager::InstanceResetPropertiesToDefault() {
    positiveText->text(LocalizationHelper::TranslateTerm(LocalizationTerm::MessageManager_Okay));
    negativeText->text(LocalizationHelper::TranslateTerm(LocalizationTerm::MessageManager_NoThanks));
    messageText->fontSize(defaultMessageTextSize);
}

engine::RectTransform& MessageManager::InstanceAddCustomContent(const engine::RectTransform& content) {
    // One custom block exists at a time: adding another destroys the previous one.
    if (engine::RectTransform* block = customContent.get()) {
        engine::Destroy(block->sceneObject());
    }
    // The copy shares the message text's parent. The caller gets the copy, not the content passed
    // in, and should not keep the reference past the next hide, which destroys it.
    engine::RectTransform& copy = engine::Instantiate(content, messageText->transform().parent());
    customContent = copy;
    // Content without its own LayoutElement gets one that reserves its height, so a block with
    // sizeDelta.y of 120 gets a minimum height of 120.
    if (copy.GetComponent<engine::LayoutElement>() == nullptr) {
        copy.sceneObject().AddComponent<engine::LayoutElement>()->minHeight(copy.sizeDelta().y);
    }
    return copy;
}

} // namespace Corvane::UI
