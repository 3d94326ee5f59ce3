/*
 * Builds the two halves of a skill-tree test: JSON assets for nodes and effects, and the scene
 * objects of a node widget with its claim popup. On the content side the helpers nest: the text
 * from CoinPrice can serve as the price given to NodeFile, and the node files belong in the same
 * load as EffectFiles, since each node refers to "st/Store" and to an effect by path. On the scene
 * side MakeNodeWidget wires everything and returns a NodeRig of pointers, so a test can look at
 * any part without searching the scene. The widget is not given a node here; joining the halves is
 * left to the test.
 */
#pragma once
#include "tests/support/EconomyTestSupport.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "live/RVButtonBehavior.h"
#include "rpg/RpgTypes.h"
#include "rpg/effects/CombatEffectDataSO.h"
#include "rpg/effects/CombatEffectListSO.h"
#include "rpg/effects/PersistentCombatEffectsSO.h"
#include "rpg/skilltree/SkillTreeNodeClaimPopup.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "rpg/skilltree/SkillTreeNodeUI.h"
#include "ui/widgets/GrayscaleUI.h"

#include <string>
#include <vector>

namespace skilltree_test {

using namespace Corvane::RPG;
using Status = SkillTreeNodeUI::Status;

// An opaque grey with equal channels, so one number is enough to identify a colour.
inline engine::Color Shade(float v) {
    return engine::Color(v, v, v, 1.0f);
}

// The RectTransform is added before transform() is read for parenting. Without a parent the object
// stays at the root of the scene.
inline engine::SceneObject& UiObject(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.AddComponent<engine::RectTransform>();
    if (parent != nullptr) {
        object.transform().SetParent(&parent->transform(), false);
    }
    return object;
}

// Every status gets its own colours: inner 0.1 x (status + 1), outer 0.2 x, shadow 0.3 x.
inline void FillViewTable(SkillTreeNodeUI& widget) {
    // The statuses are listed by hand, so a status added to the enum gets no table entry until it
    // is added here too.
    for (const Status status : {Status::RequirementNotMet, Status::RequirementMet, Status::Claimed}) {
        // Adding one keeps a status of value 0 from turning black: it gets 0.1, 0.2 and 0.3, while
        // value 2 gets 0.3, 0.6 and 0.9. Shades differ between statuses within one part, but not
        // across parts: 0.3 is the shadow of value 0 and also the inner colour of value 2.
        const float k = static_cast<float>(static_cast<int>(status) + 1);
        SkillTreeNodeUI::ViewInfoReference entry;
        entry._viewInfo.InnerColor = Shade(0.1f * k);
        entry._viewInfo.OuterColor = Shade(0.2f * k);
        entry._viewInfo.ShadowColor = Shade(0.3f * k);
        widget.statusToViewInfoTable().Item(status, entry);
    }
}

// A node widget with every part and its popup, as the editor would wire them.
struct NodeRig {
    // All of these point at components on the objects made by MakeNodeWidget. The rig owns none of
    // them, and a copy of the rig refers to the same widget.
    SkillTreeNodeUI* widget = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* claimedIcon = nullptr;
    engine::Image* readyIcon = nullptr;
    engine::Image* inner = nullptr;
    engine::Image* outer = nullptr;
    engine::Image* shadow = nullptr;
    SkillTreeNodeClaimPopup* popup = nullptr;
    engine::RichText* title = nullptr;
    engine::RichText* value = nullptr;
    engine::RichText* description = nullptr;
    engine::RichText* price = nullptr;
    engine::Image* popupClaimedIcon = nullptr;
    GrayscaleUI* grayscale = nullptr;
    engine::CanvasGroup* buttons = nullptr;
    engine::Button* currencyButton = nullptr;
    engine::Button* freeButton = nullptr;
    Corvane::Monetization::RVButtonBehavior* videoButton = nullptr;

    // Reads the live status through the widget, so it must not be called on a rig that
    // MakeNodeWidget has not filled.
    Status status() const { return widget->status(); }
};

// Child objects take the widget's name as a prefix ("AIcon", "APopup" for "A"), which keeps
// several rigs in one scene apart. showLevel is passed on to the popup unchanged.
inline NodeRig MakeNodeWidget(const std::string& name, bool showLevel = false) {
    NodeRig rig;
    engine::SceneObject& object = UiObject(name);
    // Stays inactive until the parts and the view table are set at the end; activating it earlier
    // would start the widget and popup with nothing wired.
    object.SetActive(false);
    rig.widget = object.AddComponent<SkillTreeNodeUI>();
    rig.icon = UiObject(name + "Icon", &object).AddComponent<engine::Image>();
    rig.claimedIcon = UiObject(name + "Claimed", &object).AddComponent<engine::Image>();
    rig.readyIcon = UiObject(name + "Ready", &object).AddComponent<engine::Image>();
    rig.inner = UiObject(name + "Inner", &object).AddComponent<engine::Image>();
    rig.outer = UiObject(name + "Outer", &object).AddComponent<engine::Image>();
    rig.shadow = UiObject(name + "Shadow", &object).AddComponent<engine::Image>();

    // The popup hangs under the widget's object, so it is held inactive and later activated
    // together with it.
    engine::SceneObject& popupObject = UiObject(name + "Popup", &object);
    rig.popup = popupObject.AddComponent<SkillTreeNodeClaimPopup>();
    rig.title = UiObject(name + "Title", &popupObject).AddComponent<engine::RichText>();
    rig.value = UiObject(name + "Value", &popupObject).AddComponent<engine::RichText>();
    rig.description = UiObject(name + "Description", &popupObject).AddComponent<engine::RichText>();
    rig.price = UiObject(name + "Price", &popupObject).AddComponent<engine::RichText>();
    rig.popupClaimedIcon = UiObject(name + "PopupClaimed", &popupObject).AddComponent<engine::Image>();
    rig.grayscale = popupObject.AddComponent<GrayscaleUI>();
    // Each rig gets a material of its own, so a change made through one popup does not show in
    // another.
    rig.grayscale->grayscaleMat = std::make_shared<engine::Material>();
    // All three claim buttons sit below this one object, so its CanvasGroup covers them together.
    engine::SceneObject& buttonsObject = UiObject(name + "Buttons", &popupObject);
    rig.buttons = buttonsObject.AddComponent<engine::CanvasGroup>();
    rig.currencyButton = UiObject(name + "ByCurrency", &buttonsObject).AddComponent<engine::Button>();
    rig.freeButton = UiObject(name + "Free", &buttonsObject).AddComponent<engine::Button>();
    engine::SceneObject& videoObject = UiObject(name + "ByVideo", &buttonsObject);
    // The Button goes on first, so it is already on the object when RVButtonBehavior is added.
    videoObject.AddComponent<engine::Button>();
    rig.videoButton = videoObject.AddComponent<Corvane::Monetization::RVButtonBehavior>();

    SkillTreeNodeClaimPopup::Parts popupParts;
    popupParts.titleText = rig.title;
    popupParts.valueText = rig.value;
    popupParts.descriptionText = rig.description;
    popupParts.priceText = rig.price;
    popupParts.showLevel = showLevel;
    popupParts.claimedIcon = rig.popupClaimedIcon;
    popupParts.grayscaleUI = rig.grayscale;
    popupParts.buttonsCanvasGroup = rig.buttons;
    popupParts.claimByCurrencyButton = rig.currencyButton;
    popupParts.freeClaimButton = rig.freeButton;
    popupParts.claimByRVButton = rig.videoButton;
    // popupParts is moved from here and must not be read afterwards; the rig still has its own
    // copies of the pointers.
    rig.popup->parts(std::move(popupParts));

    SkillTreeNodeUI::Parts parts;
    parts.iconImage = rig.icon;
    parts.claimedIcon = rig.claimedIcon;
    parts.readyIcon = rig.readyIcon;
    parts.claimPopup = rig.popup;
    parts.backgroundInnerImage = rig.inner;
    parts.backgroundOuterImage = rig.outer;
    parts.shadow = rig.shadow;
    rig.widget->parts(std::move(parts));
    FillViewTable(*rig.widget);
    object.SetActive(true);
    return rig;
}

// The lasting-effect store and two effects, as content.
inline std::vector<engine::ContentFile> EffectFiles() {
    // "st/Store" ties the set together: "st/All" lists both effects, and "st/Won" starts without
    // entries. In the description the raw string passes both backslashes to JSON, which decodes
    // them to one backslash followed by the letter n, so the loaded text holds those two
    // characters and not a line break.
    return {
        {"st/AtkUp.asset.json", R"({"type": "Corvane::RPG::CombatEffectDataSO", "fields": {"m_guid": "g-atk",
            "m_ItemModules": [{"$type": "NameItemModule", "m_DisplayName": "Attack Up"},
                              {"$type": "DescriptionItemModule",
                              "_nonLocalizedformat": "Hits harder\\nfor good"}],
            "_data": {"$type": "Corvane::RPG::StatModifierEffect::Data",
                "statModifier": {"m_StatType": "AttackDamage", "m_ModifierType": "PercentageAdditive",
                "m_Value": 0.1},
                "duration": 0}}})"},
        {"st/Regen.asset.json",
         R"({"type": "Corvane::RPG::CombatEffectDataSO", "fields": {"m_guid": "g-regen",
            "m_ItemModules": [{"$type": "NameItemModule", "m_DisplayName": "Regen"}],
            "_data": {"$type": "Corvane::RPG::HealEffect::Data", "maxStack": 1, "flatHeal": 2, "timeStep": 1,
                "duration": 0}}})"},
        {"st/All.asset.json", R"({"type": "Corvane::RPG::CombatEffectListSO",
            "fields": {"m_InitialValue": [{"$asset": "st/AtkUp"}, {"$asset": "st/Regen"}]}})"},
        {"st/Won.asset.json", R"({"type": "Corvane::RPG::CombatEffectListSO"})"},
        {"st/Store.asset.json", R"({"type": "Corvane::RPG::PersistentCombatEffectsSO", "fields": {
            "m_guid": "g-store", "m_SaveFileName": "persistent_effects",
            "_allEffectsList": {"$asset": "st/All"}, "_persistentEffectsList": {"$asset": "st/Won"}}})"},
    };
}

// A node asset: its price as a requirement tree in JSON and the effect it grants.
inline engine::ContentFile NodeFile(const std::string& name, const std::string& price,
                                    const std::string& effect) {
    // NodeFile("A", price, "Regen") yields "st/A.asset.json" with guid "n-A" and a reward of
    // "st/Regen". The price is pasted in unquoted, so it must be a complete JSON value, and the
    // name and effect are not escaped.
    return {
        "st/" + name + ".asset.json",
        R"({"type": "Corvane::RPG::SkillTreeNodeSO", "fields": {"m_guid": "n-)" + name +
            R"(", "m_ItemModules": [{"$type": "UnlockableItemModule", "m_UnlockRequirementTree": )" + price +
            R"(}, {"$type": "Corvane::RPG::SkillTreeNodeRewardModule", "_rewardEffect": {"$asset": "st/)" +
            effect + R"("}, "_persistentCombatEffectsSO": {"$asset": "st/Store"}}]}})"};
}

// std::to_string writes six decimals, so an amount of 5 becomes 5.000000, which is still a valid
// JSON number. The type is inserted as a quoted name.
inline std::string CoinPrice(float amount, const char* type = "Standard") {
    return R"({"$type": "Requirement_Currency", "m_RequiredAmountOfCurrency": )" + std::to_string(amount) +
           R"(, "m_CurrencyType": ")" + type + R"("})";
}

} // namespace skilltree_test
