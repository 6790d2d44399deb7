/*
 * Fills the gift pack panel of the daily reward window and handles its close, more and buy
 * buttons. ReflashGiftPackage reads the pack named by _giftId, draws up to three of its goods
 * through ReflashGiftPackageItem and ties the buttons to their handlers with BindBtnEvent. Closing
 * the panel and a successful purchase both end in ReflashDailyReward, which returns the window to
 * its claim or countdown panel. The purchase is answered in the static OnCallBackMallBuy, which
 * finds the window through _instance.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/home/services/daily/UI_DailyRewardMgr.h"
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/MallRecords.h"
#include "platform/ui/Listener.h"

namespace {

constexpr TextId kOffer{900701};
constexpr TextId kBuy{203070004};
constexpr TextId kPrice{100002006};
constexpr TextId kMore{900640};
constexpr TextId kBought{203070007};
constexpr std::array<std::string_view, 3> kSlots{"Item_Left", "Item_Mid", "Item_Right"};
constexpr float kGiftIconScale = 0.55f;

// A pack without an icon name gives an empty path, for which SetTexture leaves the picture as it
// is; a name such as "box" becomes "Icons/Item/box".
std::string PackPicture(const MallCashPackData& pack) {
    return pack.m_IconName.empty() ? "" : "Icons/Item/" + std::string(pack.m_IconName);
}

}  // namespace

void UI_DailyRewardMgr::ReflashGiftPackage() {
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(_giftId);
    // Without data for the pack the window goes back to the claim or countdown panel instead of
    // showing an empty offer.
    if (!pack) return ReflashDailyReward();
    const Ref<Node> window = _panelSpeceilGoods ? _panelSpeceilGoods->Find("InfoWindow") : nullptr;
    if (!window) return;

    const Ref<Node> tip = window->Find("Tip_Info");
    SetLableValue(tip, "Name", Format::GetTextData(pack->m_NameID));
    SetLableValue(tip, "Clew", Format::GetTextData(kOffer));
    SetTexture(tip, "Icon", PackPicture(*pack));
    SetLableValue(tip, "Time", "");

    std::vector<int> items, counts, equipment, equipmentCounts;
    // items and counts run in parallel: the amount at one index belongs to the item at the same
    // index, so neither may be sorted or filtered alone.
    SysPluginData::GetDropListArrayByDropGroupID(pack->m_GroupDataID, items, counts, equipment, equipmentCounts);
    const Ref<Node> contents = window->Find("Panel_Items");
    // Limits the goods to the places available: five items show the first three, two items fill
    // two places and leave the third to be hidden.
    const size_t shown = std::min<size_t>(items.size(), kSlots.size());
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const Ref<Node> slot = contents ? contents->Find(kSlots.at(i)) : nullptr;
        // A pack of fewer goods leaves its last places empty rather than showing an earlier pack's.
        if (i >= shown) {
            if (slot) slot->SetActive(false);
            continue;
        }
        ReflashGiftPackageItem(slot, SysPluginData::GetItemData(items.at(i)), counts.at(i));
    }

    SetLableValue(window, "Buy/Label", Format::GetTextData(kBuy));
    SetLableValue(window, "Buy/Money", Format::Text(kPrice, Format::GetCashValue(pack->m_CashDataID)));
    SetLableValue(window, "More/Label", Format::GetTextData(kMore));
    BindBtnEvent(window, "Btn_Close", &UI_DailyRewardMgr::OnClickPackageCloseBtn);
    // The id is fixed at the time of binding, so the button acts on the pack drawn here even if
    // _giftId changes later.
    BindBtnEvent(window, "More", &UI_DailyRewardMgr::OnClickPackageMoreBtn, _giftId);
    BindBtnEvent(window, "Buy", &UI_DailyRewardMgr::OnClickPackageBuyBtn, _giftId);
}

// A missing button is passed over. The handler is assigned rather than added, as the panel may be
// filled many times.
void UI_DailyRewardMgr::BindBtnEvent(const Ref<Node>& obj, std::string_view button,
                                     void (UI_DailyRewardMgr::*method)()) {
    if (const Ref<Node> node = obj ? obj->Find(button) : nullptr) ui::Listen(node).click = {this, method};
}

void UI_DailyRewardMgr::BindBtnEvent(const Ref<Node>& obj, std::string_view button,
                                     void (UI_DailyRewardMgr::*method)(int), int argument) {
    const Ref<Node> node = obj ? obj->Find(button) : nullptr;
    if (!node) return;
    // Method and argument are captured by value because the click comes long after this call has
    // returned.
    ui::Listen(node).click = {this, [this, method, argument] { (this->*method)(argument); }};
}

void UI_DailyRewardMgr::ReflashGiftPackageItem(const Ref<Node>& slot, const Maybe<ItemData>& item, int count) {
    if (!slot) return;
    // Has to come before the name is set, which reads the id from the item; an unknown item hides
    // its place.
    if (!item) return slot->SetActive(false);
    slot->SetActive(true);
    if (const Ref<UI_ItemIcon_Old> icon = slot->FindInChildren<UI_ItemIcon_Old>(true)) {
        icon->GetNode()->SetActive(true);
        icon->SetUp(HintWindowDirection::HORIZONTAL_2);
        // The icon is given 0 as its amount, and the real count goes into the "Num" label below.
        icon->SetItemData(item, 0, kGiftIconScale, true, false, true);
    }
    SetLableValue(slot, "Name", TableValueFormat::_TableValueFormat_ItemData_Name(item->m_ID));
    SetLableValue(slot, "Num", ArrangeNumLabel(count));
}

void UI_DailyRewardMgr::OnClickPackageCloseBtn() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    // Rewards may still be waiting, since a pack can be unlocked before all are claimed; reading
    // the state again brings them back.
    ReflashDailyReward();
}

void UI_DailyRewardMgr::OnClickPackageMoreBtn(int giftId) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (const Ref<GiftPackageWindow> window = PopWindowManager::instance->giftPackageWindow)
        window->PopGiftPackage(giftId);
}

// A request that is not sent needs nothing undone here, as no button was greyed, so the result of
// SentOrTold is not used.
void UI_DailyRewardMgr::OnClickPackageBuyBtn(int giftId) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    SentOrTold(
        SysPluginMall::Instance()->Mall_Buy(giftId, Action<int, int, int>(&UI_DailyRewardMgr::OnCallBackMallBuy)));
}

// Static, as the window may be gone when the answer arrives. A failure is reported even then; the
// message of success and the redraw need the window.
void UI_DailyRewardMgr::OnCallBackMallBuy(int result, int, int) {
    if (result != GameResult::BASIC_SUCCESS) return Msg::ShowResult(result);
    const Ref<UI_DailyRewardMgr> window = _instance;
    if (!window) return;
    if (const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(window->_giftId))
        Msg::Show(Format::Text(kBought, Format::GetTextData(pack->m_NameID)));
    // Leaves the gift state after the purchase, so the pack just bought is no longer on offer in
    // this panel.
    window->ReflashDailyReward();
}
