/*
 * Finds the research window's buttons by node name, gives them their look and text, and then
 * shows, hides and prices them by kind. SetUp has to run first, since it fills the map that the
 * other methods search. A button whose node is missing stays out of the map, and most calls pass
 * over it silently. Showing a kind does not hide the others, so a caller that changes the
 * selection has to hide the old buttons itself. The quick button's price is remembered, which lets
 * its affordable mark be renewed without passing the price again.
 */
#include "client/research/window/ResearchButtonModule.h"

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ResearchButtonModule);

namespace {

constexpr TextId kInstant{100004008};
/// The research button says what it starts, where the buildings' says Upgrade: the verb of the tree's own research
/// button, which some languages write otherwise than the research window's title.
constexpr TextId kResearch{151};
constexpr TextId kCancel{100004002};
constexpr TextId kSpeedUp{100004009};
constexpr TextId kBuild{202001007};
constexpr std::string_view kClock = "Icon_Time";

// Ties a kind to the node that holds its button and to the color it gets in SetUp.
struct Button {
    ResearchButtonModule::ButtonType type;
    std::string_view name;
    ButtonEnum::eStatus look;
};

// SetUp creates buttons from this table alone, so a new kind needs a row here as well as a name in
// NameOf. The locked kinds are separate gray buttons, not another state of the open ones.
constexpr Button kButtons[] = {
    {ResearchButtonModule::Quick, "QuickButton", ButtonEnum::GREEN},
    {ResearchButtonModule::QuickLock, "QuickLockButton", ButtonEnum::GRAY},
    {ResearchButtonModule::Normal, "NormalButton", ButtonEnum::BLUE},
    {ResearchButtonModule::NormalLock, "NormalLockButton", ButtonEnum::GRAY},
    {ResearchButtonModule::Cancel, "CancelButton", ButtonEnum::RED},
    {ResearchButtonModule::Speed, "SpeedButton", ButtonEnum::GREEN},
    {ResearchButtonModule::Free, "FreeButton", ButtonEnum::BLUE},
    {ResearchButtonModule::Build, "BuildButton", ButtonEnum::BLUE},
    {ResearchButtonModule::BuildLock, "BuildLockButton", ButtonEnum::GRAY},
};

}  // namespace

std::string_view ResearchButtonModule::NameOf(ButtonType type) {
    // Has to keep the order of ButtonType, because the value is used as the index. Values outside
    // the range are clamped: 12 gives "MAX" and -1 gives "Quick".
    static constexpr std::string_view kNames[] = {"Quick", "QuickLock", "Normal", "NormalLock", "Cancel",
                                                  "Speed", "Free",      "Build",  "BuildLock",  "MAX"};
    return kNames[std::clamp(static_cast<int>(type), 0, static_cast<int>(MAX))];
}

void ResearchButtonModule::SetUp() {
    // Emptying the maps lets SetUp run again without keeping a button whose node is no longer
    // found.
    leftMultiLineButtonMap_.clear();
    rightMultiLineButtonMap_.clear();
    for (const Button& button : kButtons) AddMultiLineButton_(button.type, 0, button.name, 0, button.look);

    // The price and its icon come with the technology shown (SetQuickButtonCost): the pop-ups are set up before the
    // core is open.
    for (const ButtonType quick : {Quick, QuickLock}) {
        if (const auto button = GetButton(quick))
            button->ShowIconTextValue(std::string_view(), Format::GetTextData(kInstant), "");
    }
    for (const ButtonType normal : {Normal, NormalLock}) {
        if (const auto button = GetButton(normal))
            button->ShowIconTextValue(kClock, Format::GetTextData(kResearch), "");
    }
    const std::pair<ButtonType, TextId> texts[] = {
        {Cancel, kCancel}, {Speed, kSpeedUp}, {Free, kResearch}, {Build, kBuild}, {BuildLock, kBuild}};
    // These kinds carry text only, with no icon, price or time.
    for (const auto& [type, text] : texts) {
        if (const auto button = GetButton(type)) button->ShowText(Format::GetTextData(text));
    }
}

// The two unnamed numbers are ignored, and each button goes into the left map.
void ResearchButtonModule::AddMultiLineButton_(ButtonType type, int, std::string_view name, int,
                                               ButtonEnum::eStatus look) {
    const Ref<UniversalButton> button = Find<UniversalButton>(fmt::format("{}/UniversalButton", name));
    // A missing node is not an error here; the kind is simply not registered, and GetButton
    // returns null for it.
    if (!button) return;
    button->SetUp();
    button->SetStatus(look);
    leftMultiLineButtonMap_[type] = button;
}

// Searches the left map before the right one, so a kind present in both would give the left
// button.
Ref<UniversalButton> ResearchButtonModule::GetButton(ButtonType type) const {
    for (const auto* map : {&leftMultiLineButtonMap_, &rightMultiLineButtonMap_}) {
        if (const auto found = map->find(type); found != map->end()) return found->second;
    }
    return nullptr;
}

// Replaces the button's earlier action, so a kind has one action at a time. Unlike the other
// methods, it reports a missing button, because a lost click would otherwise go unnoticed.
void ResearchButtonModule::RegisterButtonCallback(ButtonType type, Action<> action) {
    const Ref<UniversalButton> button = GetButton(type);
    if (!button) return Debuger::LogError(fmt::format("[ResearchButtonModule] Not found {} map.", NameOf(type)));
    button->OnClickBtn = std::move(action);
}

// Only switches on. Two kinds can stand side by side after two calls, such as Cancel and Speed.
void ResearchButtonModule::ShowButton(ButtonType type) {
    CheckLeftButton_(type);
    CheckRightButton_(type);
}

void ResearchButtonModule::CheckLeftButton_(ButtonType type) {
    // The map holds the inner UniversalButton, while its parent is the named holder, such as
    // "QuickButton". Switching the parent takes along whatever else the holder contains.
    if (const auto found = leftMultiLineButtonMap_.find(type); found != leftMultiLineButtonMap_.end())
        found->second->GetNode()->Parent()->SetActive(true);
}

void ResearchButtonModule::CheckRightButton_(ButtonType type) {
    if (const auto found = rightMultiLineButtonMap_.find(type); found != rightMultiLineButtonMap_.end())
        found->second->GetNode()->Parent()->SetActive(true);
}

void ResearchButtonModule::HideLeftButtons_() {
    for (const auto& [type, button] : leftMultiLineButtonMap_) button->GetNode()->Parent()->SetActive(false);
}

void ResearchButtonModule::HideRightButtons_() {
    for (const auto& [type, button] : rightMultiLineButtonMap_) button->GetNode()->Parent()->SetActive(false);
}

void ResearchButtonModule::SetQuickButtonCost(int credits) {
    // Stored before the update below, which compares the player's credits with this field.
    needCreditCost = credits;
    UpdateImmediatelyDoneBtn();
    for (const ButtonType quick : {Quick, QuickLock}) {
        if (const auto button = GetButton(quick))
            button->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kInstant),
                                      Format::ValueFormat(credits));
    }
}

// Having exactly the price is enough: 100 credits cover a cost of 100. Until SetQuickButtonCost
// has run, the cost is 0. Both the open and the locked button are marked, so either can be shown
// afterwards.
void ResearchButtonModule::UpdateImmediatelyDoneBtn() {
    const bool enough = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= needCreditCost;
    for (const ButtonType quick : {Quick, QuickLock}) {
        if (const auto button = GetButton(quick)) button->IsValueEnough(enough);
    }
}

void ResearchButtonModule::SetNormalButtonTime(int seconds) {
    for (const ButtonType normal : {Normal, NormalLock}) {
        if (const auto button = GetButton(normal)) {
            button->ShowIconTextTime(Format::GetTextData(kResearch), Format::SecondsFormat_WithString(seconds));
            // The value on this button is a duration, which cannot be unaffordable, so it is
            // always marked as enough.
            button->IsValueEnough(true);
        }
    }
}

Ref<Node> ResearchButtonModule::GetButtonObject(ButtonType type) const {
    const Ref<UniversalButton> button = GetButton(type);
    // Null when the kind has no button, so callers have to check the result.
    return button ? button->GetNode() : nullptr;
}
