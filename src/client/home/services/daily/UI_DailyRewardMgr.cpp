/*
 * Draws the reward slots and the countdown from what SysPluginDailyReward reports, sends claims to
 * it and runs the window's timed changes. ReflashDailyReward without arguments is the way in: it
 * starts the timer, picks the state, lets the overload with a type fill the matching panel, then
 * has a character speak. A click runs OnClickItemBtn, whose request is answered in the static
 * OnGetDailyRewardBack; that marks the slot as received and may begin a short wait. OnLateFrame
 * reads _curType together with the timer and draws the window afresh when a wait or the countdown
 * is over.
 */
#include "client/home/services/daily/UI_DailyRewardMgr.h"

#include <array>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginDailyReward.h"
#include "client/home/services/DailyRewardMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "client/ui/widgets/icons/UI_ItemDesc.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/BuffRecords.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tweeners/Skeleton.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_DailyRewardMgr);

namespace {

using Reward = core_api::DailyRewardData;

constexpr TextId kTitle{30152};
constexpr TextId kNextIn{900699};
constexpr TextId kNextRewards{900700};
constexpr TextId kClaim{100004005};
constexpr TextId kClaimed{900660};
constexpr TextId kNeedsGuild{900100};
constexpr TextId kVipCondition{900697};
constexpr TextId kForceCondition{901019};
constexpr int kFavourTexts = 901000;
// The one speaker number whose line brings up the right-hand bubble; any other number, 0 included,
// brings up the left one.
constexpr int kRightSpeaker = 34;
constexpr int kClaimSound = 1010;
// The position in this array is the slot number used for table rows, statuses and claims, so the
// order must stay: 0 is open to everyone, 1 has the VIP condition, 2 the force condition.
constexpr std::array<std::string_view, 3> kSlots{"Item_Left", "Item_Mid", "Item_Right"};

struct ResourceLook {
    int type;
    std::string_view icon;
    Color amountBg;
};
// Stands apart from the table so that LookOf can return it for a type without an entry; it is also
// the table's own entry for type 2.
constexpr ResourceLook kDefaultResource{2, "Icons/Item/icon_item_resource02", Color::Bytes(179, 95, 72)};
constexpr ResourceLook kResourceLooks[] = {
    {1, "Icons/Item/icon_item_resource01", Color::Bytes(72, 170, 230)},
    kDefaultResource,
    {3, "Icons/Item/icon_item_resource03", Color::Bytes(234, 228, 66)},
    {4, "Icons/Item/icon_item_resource04", Color::Bytes(175, 36, 167)},
    {10, "Icons/Item/icon_item_resource12", Color::Bytes(115, 255, 224)},
    {108, "Icons/Item/icon_item_resource10", Color::Bytes(115, 255, 224)},
};

// Returns a reference into constants that live as long as the program, so callers may keep it.
// Type 3 finds its own entry, while a type such as 7 gets the look of type 2.
const ResourceLook& LookOf(int type) {
    for (const ResourceLook& look : kResourceLooks) {
        if (look.type == type) return look;
    }
    return kDefaultResource;
}

struct GradeLook {
    std::string_view sprite;
    Color color;
};

// Sprite and tint belong together: a grade outside 1 to 5 borrows the sprite of grade 1 but has a
// lighter grey of its own.
GradeLook GradeOf(int grade) {
    switch (grade) {
        case 1: return {"reward_itemrank01", Color::Bytes(162, 162, 163)};
        case 2: return {"reward_itemrank02", Color::Bytes(226, 211, 43)};
        case 3: return {"reward_itemrank03", Color::Bytes(46, 160, 217)};
        case 4: return {"reward_itemrank04", Color::Bytes(182, 53, 229)};
        case 5: return {"reward_itemrank05", Color::Bytes(245, 109, 42)};
        default: return {"reward_itemrank01", Color::Bytes(198, 198, 198)};
    }
}

/// The badge of a multiplied reward: the claim panel's, or with `small` the countdown panel's; empty for none.
std::string GetMultiIconName(int multiplier, bool small) {
    // Only 2 to 5 have a badge: 3 gives "reward_mag3x", or "reward_mag3x_s" when small. For 1 or 6
    // the name is empty, which callers take as the sign to hide the badge.
    if (multiplier < 2 || multiplier > 5) return "";
    return engine::Concat("reward_mag", multiplier, "x", small ? "_s" : "");
}

struct ForceLook {
    std::string_view sprite;
    Color color;
};

// A force outside 1 to 5 falls back to the first emblem, untinted.
ForceLook ForceOf(int force) {
    switch (force) {
        case 1: return {"camp_01", Color::Bytes(241, 122, 116)};
        case 2: return {"camp_02", Color::Bytes(160, 209, 255)};
        case 3: return {"camp_03", Color::Bytes(223, 195, 255)};
        case 4: return {"camp_04", Color::Bytes(255, 239, 164)};
        case 5: return {"camp_05", Color::Bytes(129, 255, 233)};
        default: return {"camp_01", Color::White()};
    }
}

void ShowNode(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Passes a null parent on as a null result, so lookups can be nested and only the last result
// needs a check.
Ref<Node> Part(const Ref<Node>& obj, std::string_view path) {
    return obj ? obj->Find(path) : nullptr;
}

// Action 0, like any number without a case, is the plain idle; 1 is the second idle and 2 is
// talking. PlaySpineAnimation and IdleReset both go through these numbers.
std::string_view AnimationName(int action) {
    switch (action) {
        case 1: return "idle2";
        case 2: return "talk";
        default: return "idle";
    }
}

}  // namespace

// Helpers

void UI_DailyRewardMgr::SetLableValue(const Ref<Node>& obj, std::string_view child, std::string_view text) {
    // The child may carry the label itself or merely hold it further down; the child's own label
    // wins. A missing node or label is passed over silently, so a layout without that child still
    // works.
    const Ref<Node> node = Part(obj, child);
    if (!node) return;
    Ref<ui::Label> label = node->GetComponent<ui::Label>();
    if (!label) label = node->FindInChildren<ui::Label>(true);
    if (label) label->SetText(text);
}

void UI_DailyRewardMgr::SetTexture(const Ref<Node>& obj, std::string_view child, std::string_view path) {
    const Ref<Node> node = Part(obj, child);
    // An empty path leaves the present picture in place instead of clearing it.
    if (!node || path.empty() || !node->GetComponent<ui::Picture>()) return;
    LoadIcon::LoadTexture(node, path);
}

// An amount below 1 yields an empty text, which blanks the label; 5 yields "x" followed by the
// formatted 5.
std::string UI_DailyRewardMgr::ArrangeNumLabel(int n) {
    return n < 1 ? "" : "x" + Format::ValueFormat(n);
}

// Only received and unavailable are told apart here; any other status gives an enabled button. The
// count of claimable rewards is kept separately, from the raw status.
UI_DailyRewardMgr::DailyRewardBtnState UI_DailyRewardMgr::MapState(int status) {
    switch (status) {
        case Reward::kReceived: return DRB_Received;
        case Reward::kUnavailable: return DRB_Disable;
        default: return DRB_Enable;
    }
}

// Life

void UI_DailyRewardMgr::OnCreated() {
    _instance = this;
    _titleCtrl = Find<UI_TitleController>("Top03");
    if (_titleCtrl) {
        _titleCtrl->RegisterOnBack(nullptr);
        _titleCtrl->RegisterOnClose({this, &UI_DailyRewardMgr::OnClickCloseBtn});
        _titleCtrl->SetUp(false);
        _titleCtrl->SetTitleText(Format::GetTextData(kTitle));
    }
    _panelResouce = Find("Panel_Resource");
    _panelTimeDown = Find("Panel_TimeDown");
    _panelSpeceilGoods = Find("Panel_SpecailGoods");
    _dialog = Find<ui::Label>("Dialog/Label");
    _dialogBg = Find("Dialog/Bg");
    _dialogBg2 = Find("Dialog/Bg2");
    SetLableValue(_panelResouce, "TipReflash", SysPlugin::GetResetTimeUI());
}

void UI_DailyRewardMgr::OnStarted() {
    _leftSpine = Find<ui::Skeleton>("Characters/Left/Figure/Body/Bones");
    _rightSpine = Find<ui::Skeleton>("Characters/Right/Figure/Body/Bones");
    for (const Ref<ui::Skeleton>& spine : {_leftSpine, _rightSpine}) {
        if (!spine) continue;
        spine->SetTint(Color::White());
        PlaySpineAnimation(spine, 0);
    }
    // Takes the present reset time as the baseline. Left at 0, it would differ from the real one
    // in OnLateFrame and cause a needless redraw at the start.
    _reflashTime = SysPlugin::GetResetTime();
}

void UI_DailyRewardMgr::OnDisabled() {
    // With DRT_Null neither the countdown, the gift wait nor the dialogue in OnLateFrame goes on.
    // ReflashDailyReward has to be called to bring the window back to a state.
    _curType = DRT_Null;
}

void UI_DailyRewardMgr::OnDestroyed() {
    // Clears the pointer only if it is still this window's, so that a newer window which has
    // already registered itself is not forgotten.
    if (_instance == this) _instance = nullptr;
}

void UI_DailyRewardMgr::OnClickCloseBtn() {
    FlowMgr::instance->UnLoadScene(Scene::DailyReward);
}

// Only logs: the window reads the order and the statuses from the variables it passes along with
// this callback.
void UI_DailyRewardMgr::CallBackGetDailyRewardInfo(int order, int seconds) {
    Debuger::Log(engine::Concat("[UI_DailyRewardMgr] order ", order, " in ", seconds, " s"));
}

// States

void UI_DailyRewardMgr::ShowPanel(DailyRewardType type) {
    // Shows one panel at most. DRT_Null and the waiting state match none of the three, so passing
    // either hides them all.
    ShowNode(_panelResouce, type == DRT_Resource);
    ShowNode(_panelTimeDown, type == DRT_TimeDown);
    ShowNode(_panelSpeceilGoods, type == BRT_SpeceilGoods);
}

Ref<Node> UI_DailyRewardMgr::GetCurPanel() const {
    // Goes by the state, not by what is visible: during the wait for a gift pack this returns null
    // although the claim panel is still on screen.
    switch (_curType) {
        case DRT_Resource: return _panelResouce;
        case DRT_TimeDown: return _panelTimeDown;
        case BRT_SpeceilGoods: return _panelSpeceilGoods;
        default: return nullptr;
    }
}

void UI_DailyRewardMgr::ReflashDailyReward() {
    // Puts away an item description that may still be open, since the icon it belongs to is about
    // to be redrawn.
    if (const Ref<UI_ItemDesc> hint = UI_ItemDesc::Instance()) hint->GetNode()->SetActive(false);
    bool ended = false;
    const uint32_t seconds = SysPluginDailyReward::GetDailyRewardCountdownsec(ended);
    // The extra second makes up for cutting to whole seconds in OnLateFrame, which redraws once
    // less than 1 is left. With 10 seconds to go the timer gets 11 and runs out just after 10;
    // without the addition it would run out just after 9, before the countdown is over. The timer
    // must start before the panel is drawn, because the panel prints _totalTime.
    StartTimer(seconds == 0 ? 0 : seconds + 1);
    const DailyRewardType type = seconds == 0 ? DRT_Resource : DRT_TimeDown;
    ReflashDailyReward(type);
    // Comes last because the line is chosen by _curOrder and the idle animation by _rewardNum,
    // both of which the call above has just renewed.
    AutoShowDialog();
}

void UI_DailyRewardMgr::ReflashDailyReward(DailyRewardType type) {
    _curType = type;
    ShowPanel(type);
    // Counted anew below, and only for the claim panel. In every other state it stays 0, so the
    // characters use the second idle.
    _rewardNum = 0;
    // Must precede the loops: each table row is looked up by _curOrder and each button state comes
    // from _slotStatus.
    SysPluginDailyReward::GetDailyRewardInfo(_curOrder, _slotStatus[0], _slotStatus[1], _slotStatus[2],
                                             CoreCallback<&UI_DailyRewardMgr::CallBackGetDailyRewardInfo>);
    m_Claiming = false;
    // The gift pack needs none of the three reward slots. If its data is missing,
    // ReflashGiftPackage comes back through the overload without arguments, which picks only the
    // claim or the countdown state, so the two cannot call each other endlessly.
    if (type == BRT_SpeceilGoods) return ReflashGiftPackage();
    if (type == DRT_TimeDown) {
        SetLableValue(_panelTimeDown, "TimeTip", Format::GetTextData(kNextIn));
        SetLableValue(_panelTimeDown, "ItemTip", Format::GetTextData(kNextRewards));
        SetLableValue(_panelTimeDown, "Time", Format::SecondsFormat_WithString(static_cast<int>(_totalTime)));
        for (int slot = 0; slot < 3; ++slot) {
            ReflashNextStepItem(Part(_panelTimeDown, kSlots.at(slot)), slot,
                                SysPluginDailyReward::GetDailyRewardTableData(slot, _curOrder),
                                MapState(_slotStatus[slot]));
        }
        return;
    }
    // DRT_Null and the waiting state have nothing to fill, and ShowPanel has already hidden all
    // panels for them.
    if (type != DRT_Resource) return;
    for (int slot = 0; slot < 3; ++slot) {
        const int status = _slotStatus[slot];
        if (status == Reward::kClaimable) ++_rewardNum;
        ReflashItemInfo(ClaimSlot(slot), slot, SysPluginDailyReward::GetDailyRewardTableData(slot, _curOrder),
                        MapState(status));
    }
}

Ref<Node> UI_DailyRewardMgr::ClaimSlot(int slot) const {
    return Part(_panelResouce, kSlots.at(slot));
}

// The claim panel

void UI_DailyRewardMgr::ReflashItemInfo(const Ref<Node>& slot, int index, const Maybe<Reward>& row,
                                        DailyRewardBtnState state) {
    if (!slot) return;
    // An order without a row for this slot hides the whole slot; a later order that has one shows
    // it again on the next line.
    if (!row) return slot->SetActive(false);
    slot->SetActive(true);
    const Ref<Node> resource = Part(slot, "Resource");
    const Ref<Node> buff = Part(slot, "Buff");
    const Ref<Node> prop = Part(slot, "Prop");
    ShowNode(resource, row->m_RewardType == Reward::kResource);
    ShowNode(buff, row->m_RewardType == Reward::kBuff);
    ShowNode(prop, row->m_RewardType == Reward::kItem);

    // For resources and items m_Value1 is the id, m_Value2 the amount and m_Value3 the multiplier.
    // Buff rows use only the id here, so they get neither an amount nor a badge.
    const auto badge = [&](const Ref<Node>& group) {
        const Ref<Node> multiple = Part(group, "Multiple");
        const std::string sprite = GetMultiIconName(row->m_Value3, false);
        ShowNode(multiple, !sprite.empty());
        if (const auto num = Part(multiple, "Num"); num && !sprite.empty()) {
            if (const auto art = num->GetComponent<ui::Sprite>()) art->SetSprite(sprite);
        }
    };
    if (row->m_RewardType == Reward::kResource) {
        if (const Maybe<ResTypeData> type = SysPluginData::GetResourceTypeData(row->m_Value1)) {
            const ResourceLook& look = LookOf(row->m_Value1);
            if (const auto bg = Part(resource, "Num/Bg")) bg->GetComponent<ui::Widget>()->SetColor(look.amountBg);
            SetTexture(resource, "Icon", look.icon);
            SetLableValue(resource, "Name", Format::GetTextData(type->m_NameID));
            SetLableValue(resource, "Num", ArrangeNumLabel(row->m_Value2));
            badge(resource);
        }
    } else if (row->m_RewardType == Reward::kItem) {
        if (const Maybe<ItemData> item = SysPluginData::GetItemData(row->m_Value1)) {
            if (const auto bg = Part(prop, "Name/Bg"))
                bg->GetComponent<ui::Widget>()->SetColor(Format::GetResourceGradeBgColor(item->m_ResourceGrade));
            if (const auto bg = Part(prop, "Icon/Bg")) {
                const GradeLook look = GradeOf(item->m_ResourceGrade);
                const Ref<ui::Sprite> sprite = bg->GetComponent<ui::Sprite>();
                sprite->SetSprite(look.sprite);
                sprite->SetColor(look.color);
            }
            SetTexture(prop, "Icon", item->GetIconPath());
            SetLableValue(prop, "Name", TableValueFormat::_TableValueFormat_ItemData_Name(item->m_ID));
            SetLableValue(prop, "Num", ArrangeNumLabel(row->m_Value2));
            badge(prop);
        }
    } else if (row->m_RewardType == Reward::kBuff) {
        if (const Maybe<BuffData> data = SysPluginBuff::FuncGameData_GetBuffData(row->m_Value1)) {
            SetTexture(buff, "Icon", data->m_IconName);
            SetLableValue(buff, "Name", TableValueFormat::_TableValueFormat_BuffData(data->m_ID, data->m_NameID));
            SetLableValue(buff, "Describe",
                          TableValueFormat::_TableValueFormat_BuffData(data->m_ID, data->m_DescriptionID));
        }
    }
    // Clears a claim effect left from the slot's previous reward before the new button state is
    // applied.
    ShowGetAction(slot, false);
    ReflashItemBtnState(slot, index, state);
}

// Brings button, received mark and condition into one of three exclusive arrangements. Each case
// sets all three parts, because the slot is reused and may come from any other state.
void UI_DailyRewardMgr::ReflashItemBtnState(const Ref<Node>& slot, int index, DailyRewardBtnState state) {
    const Ref<Node> holder = Part(slot, "Buttom/SingleLineButton");
    const Ref<SingleLineButton> button = holder ? holder->GetComponent<SingleLineButton>() : nullptr;
    if (!button) return;
    // Drops the handler of an earlier draw first, so a slot that is now received or disabled
    // cannot still send a claim. Only the enabled case sets it again.
    button->OnClickBtn = nullptr;
    button->SetUp();
    button->SetMode(ButtonEnum::TEXT);
    button->SetStatus(ButtonEnum::BLUE);
    button->SetCenterText(Format::GetTextData(kClaim));
    const Ref<Node> clew = Part(slot, "GetClew");
    const Ref<Node> condition = Part(slot, "Condition");
    switch (state) {
        case DRB_Received:
            ShowNode(Part(slot, "Buttom"), false);
            ShowNode(clew, true);
            SetLableValue(clew, "Label", Format::GetTextData(kClaimed));
            ShowNode(condition, false);
            return;
        case DRB_Disable:
            ShowNode(Part(slot, "Buttom"), true);
            button->SetStatus(ButtonEnum::GRAY);
            ShowNode(clew, false);
            // Slot 0 is open to everyone and so shows no condition even when it is unavailable.
            SetCondition(condition, index, index == 1 || index == 2);
            return;
        case DRB_Enable:
            button->OnClickBtn = {this, [this, index] { OnClickItemBtn(index); }};
            ShowNode(Part(slot, "Buttom"), true);
            // This exact status marks a button as claimable: ShowClaiming looks for it when
            // greying and puts it back afterwards.
            button->SetStatus(ButtonEnum::BLUE_S);
            ShowNode(clew, false);
            ShowNode(condition, false);
            return;
    }
}

// Slot 1 shows the VIP level needed, any other slot the force and the favour. Nothing is fetched
// when the group is to be hidden, so passing false is a cheap way to clear it.
void UI_DailyRewardMgr::SetCondition(const Ref<Node>& group, int index, bool show) {
    if (!group) return;
    group->SetActive(show);
    if (!show) return;
    int vip = 0, force = 0, favour = 0;
    SysPluginDailyReward::GetDailyRewardCondition(_curOrder, vip, force, favour);
    if (index == 1) {
        SetLableValue(group, "Icon/lv", engine::Concat(vip));
        SetLableValue(group, "Describe", Format::Text(kVipCondition, vip));
        return;
    }
    const Ref<Node> icon = Part(group, "Icon");
    const Ref<ui::Sprite> sprite = icon ? icon->GetComponent<ui::Sprite>() : nullptr;
    if (!sprite) return;
    // The favour text is found by its remainder: a favour of 253 leaves 3 and so uses text 901003.
    SetLableValue(group, "Describe",
                  Format::Text(kForceCondition, Format::GetTextData(TextId(kFavourTexts + favour % 250))));
    const ForceLook look = ForceOf(force);
    sprite->SetSprite(look.sprite);
    sprite->SetColor(look.color);
    // Blanks the label that holds the VIP level in the other case, so no number lies over the
    // force's emblem.
    SetLableValue(group, "Icon/lv", "");
}

void UI_DailyRewardMgr::ShowGetAction(const Ref<Node>& slot, bool show) {
    const Ref<Node> action = Part(slot, "GetAction");
    if (!action) return;
    const Ref<ui::Widget> art = action->GetComponent<ui::Widget>();
    // Disables the tweens as well as setting the alpha to 0; a tween left running could make the
    // effect visible again.
    const auto stop = [](const Ref<Node>& node) {
        for (const Ref<ui::Tweener>& tween : ui::Tweener::Group(node, 0, false)) tween->SetEnabled(false);
        if (const auto widget = node->GetComponent<ui::Widget>()) widget->SetAlpha(0);
    };
    if (!show) return stop(action);
    if (art) art->SetAlpha(1);
    ui::Tweener::PlayGroup(action, 0);
    if (const Ref<ui::TweenUv> sweep = action->GetComponent<ui::TweenUv>()) {
        // The effect ends itself: when the sweep finishes, the same stop hides it. The handler
        // holds its own copies of the node and of stop, since both locals are gone by then.
        sweep->onFinished.Set({action, [action, stop] { stop(action); }});
    }
}

void UI_DailyRewardMgr::OnClickItemBtn(int slot) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // Checked before the claim is marked as running, so a player without a guild gets the message
    // and the buttons stay usable.
    if (!SysPluginGuild::HasGuild()) return Msg::Show(kNeedsGuild);
    // One claim at a time: until its answer comes the slots' Claim take no other, and show it.
    if (std::exchange(m_Claiming, true)) return;
    ShowClaiming(true);
    // If the request did not go out, no answer will arrive to release the buttons, so it is done
    // here. The assignment yields false, which both clears the flag and tells ShowClaiming to
    // relight them.
    if (!SentOrTold(SysPluginDailyReward::RewardDaily(slot, CoreCallback<&UI_DailyRewardMgr::OnGetDailyRewardBack>)))
        ShowClaiming(m_Claiming = false);
}

void UI_DailyRewardMgr::ShowClaiming(bool claiming) {
    if (!claiming) {
        // Takes the list and empties it in one step, so a second call with false changes nothing.
        for (const Ref<SingleLineButton>& button : std::exchange(m_GreyedWhileClaiming, {}))
            if (button) button->SetStatus(ButtonEnum::BLUE_S);
        return;
    }
    for (int slot = 0; slot < 3; ++slot) {
        const Ref<Node> holder = Part(ClaimSlot(slot), "Buttom/SingleLineButton");
        const Ref<SingleLineButton> button = holder ? holder->GetComponent<SingleLineButton>() : nullptr;
        // Buttons that are grey because their condition is not met are left out of the list;
        // otherwise they would light up once the claim is answered.
        if (!button || button->GetButtonStatus() != ButtonEnum::BLUE_S) continue;
        button->SetStatus(ButtonEnum::GRAY);
        m_GreyedWhileClaiming.push_back(button);
    }
}

// Static because the answer may arrive after the window has closed. The buttons are released
// before the result is looked at, so a failed claim can be tried again, and the manager is
// refreshed after a success even without a window.
void UI_DailyRewardMgr::OnGetDailyRewardBack(int result, int actionType, int giftId) {
    const Ref<UI_DailyRewardMgr> window = _instance;
    if (window) {
        // Relighting must come before CheckAllGetState below, which takes a grey button for one
        // that cannot be claimed. Still greyed, the remaining rewards would be overlooked and the
        // window would move on to the countdown.
        window->m_Claiming = false;
        window->ShowClaiming(false);
    }
    if (result != GameResult::BASIC_SUCCESS) return SysPlugin::ShowResultCode(result);
    // The port's bubble and the description follow the manager.
    DailyRewardMgr::Instance().RefreshDailyReward();
    if (!window) return;
    SoundMgr::SoundPlay(kClaimSound);
    // Turns the kind of reward back into its slot: kVip is 1, kForce is 2 and anything else is 0,
    // in the order of kSlots.
    const int slot = actionType == Reward::kVip ? 1 : actionType == Reward::kForce ? 2 : 0;
    window->ShowGetAction(window->ClaimSlot(slot), true);
    window->ReflashItemBtnState(window->ClaimSlot(slot), slot, DRB_Received);
    --window->_rewardNum;
    if (giftId >= 1) {
        window->_giftId = giftId;
        // Only the state changes, not the panel, so the claim effect stays visible. Two seconds
        // are set, but whole seconds are compared: after 1.1 seconds 0.9 is left, which is cut to
        // 0, and OnLateFrame opens the gift pack.
        window->_curType = BRT_SpeceilGoods_waitting;
        window->StartTimer(2);
    } else if (window->CheckAllGetState()) {
        // Uses the countdown state as a brief pause. The claim panel stays up, and when the timer
        // runs out after a little over a second, ReflashDailyReward reads the real countdown.
        window->_curType = DRT_TimeDown;
        window->StartTimer(2);
    }
}

// Leaves _curType alone: the seconds count only in the countdown and gift-wait states, so the
// caller sets the state as well.
void UI_DailyRewardMgr::StartTimer(unsigned seconds) {
    _totalTime = seconds;
    _countDownTime = 0;
    _timedSince = engine::Time::Real();
}

// True when no slot has a button that could still be pressed. A received slot has its "Buttom"
// node switched off and an unavailable one has a grey button, so a reward the player does not
// qualify for does not hold the window back.
bool UI_DailyRewardMgr::CheckAllGetState() const {
    for (int slot = 0; slot < 3; ++slot) {
        const Ref<Node> holder = Part(ClaimSlot(slot), "Buttom/SingleLineButton");
        const Ref<SingleLineButton> button = holder ? holder->GetComponent<SingleLineButton>() : nullptr;
        if (button && holder->Parent()->IsActive() && button->GetButtonStatus() != ButtonEnum::GRAY) return false;
    }
    return true;
}

// The countdown panel

void UI_DailyRewardMgr::ReflashNextStepItem(const Ref<Node>& slot, int index, const Maybe<Reward>& row,
                                            DailyRewardBtnState state) {
    if (!slot) return;
    if (!row) return slot->SetActive(false);
    slot->SetActive(true);
    const int kind = row->m_RewardType;
    ShowNode(Part(slot, "Resource"), kind == Reward::kResource);
    // Any kind that is neither resource nor item is shown as a buff, matching the last branch of
    // the content below.
    ShowNode(Part(slot, "Buff"), kind != Reward::kResource && kind != Reward::kItem);
    ShowNode(Part(slot, "ItemIcon"), kind == Reward::kItem);

    const bool conditional = (index == 1 || index == 2) && state == DRB_Disable;
    const bool asBuff = kind == Reward::kBuff;
    // Both groups are set every time, at most one of them to visible, so a condition from an
    // earlier order does not remain when the kind of reward changes.
    SetCondition(Part(slot, "Condition_Buff"), index, conditional && asBuff);
    SetCondition(Part(slot, "Condition"), index, conditional && !asBuff);

    if (kind == Reward::kResource) {
        if (SysPluginData::GetResourceTypeData(row->m_Value1)) {
            SetTexture(slot, "Resource/Icon", LookOf(row->m_Value1).icon);
            SetLableValue(slot, "Resource/Num", ArrangeNumLabel(row->m_Value2));
        }
    } else if (kind == Reward::kItem) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(row->m_Value1);
        const Ref<Node> node = Part(slot, "ItemIcon");
        const Ref<UI_ItemIcon_Old> icon = node ? node->FindInChildren<UI_ItemIcon_Old>(true) : nullptr;
        if (item && icon) {
            icon->GetNode()->SetActive(true);
            icon->SetUp(HintWindowDirection::HORIZONTAL_2);
            icon->SetItemData(item, row->m_Value2, 1, true, false, true);
        }
    } else if (const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(row->m_Value1)) {
        SetLableValue(slot, "Buff/Label",
                      Format::GetTextData(buff->m_NameID) + " : " +
                          TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_DescriptionID));
    }

    const Ref<Node> multiple = Part(slot, "Multiple");
    const std::string sprite = GetMultiIconName(row->m_Value3, true);
    // The badge gives way to the condition: a doubled item in slot 1 shows its badge only if the
    // player meets the VIP condition.
    const bool badge = !conditional && (kind == Reward::kResource || kind == Reward::kItem) && !sprite.empty();
    ShowNode(multiple, badge);
    if (badge) {
        if (const auto art = multiple->GetComponent<ui::Sprite>()) art->SetSprite(sprite);
    }
}

// Dialogue and timers

void UI_DailyRewardMgr::AutoShowDialog() {
    // Stays 0 if the call names no speaker, which puts the bubble on the left.
    int captain = 0;
    const Maybe<std::string> line = SysPluginDailyReward::GetDailyRewardNextDialog(_curOrder, captain);
    if (_dialog) {
        // Hidden while the text is swapped, before the label's tweens are played.
        _dialog->SetAlpha(0);
        _dialog->SetText(line.Or(""));
        ui::Tweener::PlayGroup(_dialog->GetNode(), 0);
    }
    const bool right = captain == kRightSpeaker;
    ShowNode(_dialogBg2, right);
    ShowNode(_dialogBg, !right);
    _commonTipBgTag = !right;
    if (const Ref<Node> bubble = right ? _dialogBg2 : _dialogBg) ui::Tweener::PlayGroup(bubble, 0);
    // Restarts the pause before IdleReset, so a talking animation begun here has four seconds to
    // play.
    _curSpineReflashCount = 0;
    // The plain idle goes with rewards still to be claimed, the second idle with none. IdleReset
    // makes the same choice and must agree with this one.
    const int idle = _rewardNum < 1 ? 1 : 0;
    const auto playing = [](const Ref<ui::Skeleton>& spine) { return spine ? spine->State() : std::string(); };
    if (!right && playing(_leftSpine) != "talk") {
        PlaySpineAnimation(_leftSpine, 2);
        PlaySpineAnimation(_rightSpine, idle);
    } else if (playing(_rightSpine) != "talk") {
        PlaySpineAnimation(_rightSpine, 2);
        PlaySpineAnimation(_leftSpine, idle);
    }
}

void UI_DailyRewardMgr::PlaySpineAnimation(const Ref<ui::Skeleton>& spine, int action) {
    // Keeps the present animation if the figure has none of that name.
    if (spine && spine->HasState(AnimationName(action))) spine->Play(AnimationName(action));
}

void UI_DailyRewardMgr::IdleReset() {
    const int idle = _rewardNum > 0 ? 0 : 1;
    // OnLateFrame calls this on every frame once the pause is over; without this test the idle
    // would start again each time and never get past its first frame.
    if (_leftSpine && _leftSpine->State() == AnimationName(idle)) return;
    PlaySpineAnimation(_leftSpine, idle);
    PlaySpineAnimation(_rightSpine, idle);
}

// Handles the timed states first, then the dialogue, then a change of the reset time. Each redraw
// may change _curType, so the later checks see the new state.
void UI_DailyRewardMgr::OnLateFrame() {
    const float frame = engine::Time::Delta();
    if (_curType == BRT_SpeceilGoods_waitting || _curType == DRT_TimeDown) {
        // Worked out from the starting moment rather than added up per frame, so a long gap
        // between frames is counted in full.
        _countDownTime = static_cast<float>(engine::Time::Real() - _timedSince);
    }
    if (_curType == BRT_SpeceilGoods_waitting) {
        if (static_cast<int>(static_cast<float>(_totalTime) - _countDownTime) <= 0)
            ReflashDailyReward(BRT_SpeceilGoods);
    } else if (_curType == DRT_TimeDown) {
        const int left = static_cast<int>(static_cast<float>(_totalTime) - _countDownTime);
        if (left < 1) {
            ReflashDailyReward();
        } else if (_panelTimeDown && _panelTimeDown->IsActiveInHierarchy()) {
            // Skipped while the panel is hidden, as in the pause after the last claim, when this
            // state runs behind the claim panel.
            SetLableValue(_panelTimeDown, "Time", Format::SecondsFormat_WithString(left));
        }
    }
    // The characters fall silent in the gift states. The dialogue clock counts frame time and
    // brings the next line after more than five seconds, a second after the figures may return to
    // idle.
    if (_curType == DRT_Resource || _curType == DRT_TimeDown) {
        _countDialogTime += frame;
        if (_countDialogTime > static_cast<float>(_dialogTime)) {
            AutoShowDialog();
            _countDialogTime = 0;
        }
        if (_curSpineReflashCount < static_cast<float>(_spineReflashTime)) {
            _curSpineReflashCount += frame;
        } else {
            IdleReset();
        }
    }
    if (const uint32_t reset = SysPlugin::GetResetTime(); reset != _reflashTime) {
        // Stored before the redraw, so one change of the reset time leads to one redraw and not to
        // one per frame.
        _reflashTime = reset;
        ReflashDailyReward();
    }
    if (_bTimeGiftReflash && _curType == BRT_SpeceilGoods &&
        SysPlugin::GetServerTime() > static_cast<uint32_t>(_giftSellTime)) {
        _bTimeGiftReflash = false;
        ReflashDailyReward();
    }
}
