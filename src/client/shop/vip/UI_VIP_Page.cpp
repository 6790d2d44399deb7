/*
 * Fills one page of the VIP window: two reward cells above a list of the level's boosts. The page
 * turns the player's level and two flags into a state for each cell, and the cell turns that state
 * into its buttons, captions and tap handler. A tap leaves the cell's state alone and goes to the
 * window through its static instance. SetUp has to come first on both types, because the calls
 * that change a state use the parts it finds without testing them.
 */
#include "client/shop/vip/UI_VIP_Page.h"

#include <algorithm>
#include <charconv>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/vip/UI_VIPInfo.h"
#include "client/shop/vip/VIPManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_VIP_Reward);
REGISTER_COMPONENT(UI_VIP_Page);

namespace {

constexpr TextId kFreeTitle{200020008}, kPackTitle{200020007}, kTake{100004005}, kRewardName{900381};
constexpr TextId kTaken{100004006}, kBought{200020009}, kFreeLocked{200020005}, kPackLocked{200020006};
constexpr TextId kBuffTitle{200020004}, kFreePassed{200020019};

// SetButtonState tests for the other three by name and leaves kClosed to its last branch, so a
// number not listed here also shows as locked.
enum State { kOpen = 0, kDone = 1, kClosed = 2, kBuying = UI_VIP_Reward::kBuying };

}  // namespace

// A reward

void UI_VIP_Reward::FindParts() {
    // The title stands for all the parts: once it is found, later calls return here, so SetUp can
    // run again on the same cell.
    if (m_Title) return;
    m_Title = Child<ui::Label>("Title");
    m_RewardName = Child<ui::Label>("Name");
    m_RewardIcon = Child<ui::Sprite>("Icon");
    m_BtnRewardInfo = Child("BtnInfo");
    m_BtnReceive = Child("BtnReceive");
    m_HintReceive = Child("HintReceive");
    // These two may be absent from a cell, which is why their uses go through the IfPresent
    // helpers.
    m_TimeLabel = Find<ui::Label>("Time");
    m_Effect = Find("Effect");
    m_ReceiveBtnCtrl = m_BtnReceive->FindInChildren<SingleLineButton>(true);
    m_HintBtnCtrl = m_HintReceive->FindInChildren<SingleLineButton>(true);
    // The type is read when the tap comes, so one listener serves whichever kind of reward SetUp
    // gave last.
    ui::Listen(m_BtnRewardInfo).click = {this, [this](Ref<Node> button) {
                                             if (UI_VIPInfo::instance)
                                                 UI_VIPInfo::instance->ClickHint(button, m_RewardType);
                                         }};
}

void UI_VIP_Reward::SetUp(int vipLv, bool isFree, int state) {
    FindParts();
    m_VipLv = vipLv;
    if (const Maybe<VIPData> row = SysPluginVip::GetVIPTableData(static_cast<uint16_t>(vipLv))) m_VipData = *row;
    m_isFreeReward = isFree;
    m_ReceiveBtnCtrl->SetUp();
    m_ReceiveBtnCtrl->SetMode(ButtonEnum::TEXT);
    m_HintBtnCtrl->SetUp();
    m_HintBtnCtrl->SetMode(ButtonEnum::TEXT);
    ShowIfPresent(m_Effect, false);
    if (isFree) {
        m_RewardType = 0;
        m_Title->SetText(Format::GetTextData(kFreeTitle));
        m_RewardIcon->SetSprite("Img_VIP_Prop02");
        m_ReceiveBtnCtrl->SetCenterText(Format::GetTextData(kTake));
    } else {
        m_RewardType = 1;
        m_Title->SetText(Format::GetTextData(kPackTitle));
        m_RewardIcon->SetSprite("Img_VIP_Prop01");
        // Has to be fetched before SetButtonState below, which takes the price of an open pack
        // from this record.
        m_ShopData = SysPluginMall::GetMallCashPackData(m_VipData.m_CashPack);
    }
    m_RewardName->SetText(Format::Text(kRewardName, vipLv));
    SetButtonState(state);
}

void UI_VIP_Reward::SetButtonState(int state) {
    m_State = state;
    if (state == kOpen) {
        m_BtnReceive->SetActive(true);
        m_HintReceive->SetActive(false);
        ShowIfPresent(m_TimeLabel, false);
        m_ReceiveBtnCtrl->SetStatus(ButtonEnum::GREEN);
        // An open gift reads so, even when the cell was closed before the level was reached.
        if (m_isFreeReward) m_ReceiveBtnCtrl->SetCenterText(Format::GetTextData(kTake));
        if (!m_isFreeReward && m_ShopData) {
            // A pack without a store product has no price to ask the store for, and so no refusal to show.
            const int product = DataTableManager::GetCashData(m_ShopData->m_CashDataID).CashID;
            m_ReceiveBtnCtrl->SetCenterText(product != 0 ? VYXGameSDK::GetPurchasePrice(std::to_string(product))
                                                         : VYXGameSDK::NoPriceStr());
        }
        // Set again on each opening, because the buying and closed looks clear it.
        m_ReceiveBtnCtrl->OnClickBtn = {this, [this] {
                                            if (UI_VIPInfo::instance) {
                                                UI_VIPInfo::instance->ReceiveVipGift(m_RewardType, m_VipLv);
                                            }
                                        }};
    } else if (state == kBuying) {
        // A pack whose purchase waits for its answer keeps its price, grey, and takes no tap meanwhile.
        m_BtnReceive->SetActive(true);
        m_HintReceive->SetActive(false);
        m_ReceiveBtnCtrl->SetStatus(ButtonEnum::GRAY);
        m_ReceiveBtnCtrl->OnClickBtn = nullptr;
    } else if (state == kDone) {
        // The tap handler can stay as it is, since the button that carries it is hidden and the
        // grey hint stands in its place.
        m_BtnReceive->SetActive(false);
        m_HintReceive->SetActive(true);
        m_HintBtnCtrl->SetStatus(ButtonEnum::GRAY);
        m_HintBtnCtrl->SetCenterText(Format::GetTextData(m_isFreeReward ? kTaken : kBought));
    } else {
        m_BtnReceive->SetActive(true);
        m_HintReceive->SetActive(false);
        ShowIfPresent(m_TimeLabel, false);
        m_ReceiveBtnCtrl->SetStatus(ButtonEnum::GRAY);
        // A daily gift of a level that the player has passed is closed for being that level's, not for want of it.
        const TextId why = !m_isFreeReward                     ? kPackLocked
                           : m_VipLv < VIPManager::ReadLevel() ? kFreePassed
                                                               : kFreeLocked;
        // For a player at level 5, the closed gift of page 3 reads as passed and that of page 7 as
        // locked. A closed pack has one text for both cases.
        m_ReceiveBtnCtrl->SetCenterText(Format::Text(why, m_VipLv));
        m_ReceiveBtnCtrl->OnClickBtn = nullptr;
    }
}

void UI_VIP_Reward::SetTime(const std::string& timeStr) {
    SetTextIfPresent(m_TimeLabel, timeStr);
}

// SetUp hides the effect again, so this has to be called after it.
void UI_VIP_Reward::ShowEffect() {
    ShowIfPresent(m_Effect, true);
}

// A page

void UI_VIP_Page::FindParts() {
    if (m_BuffTable) return;
    m_VipFreeReward = Child("Rewards/Free")->GetOrAddComponent<UI_VIP_Reward>();
    m_VipLimitReward = Child("Rewards/Pack")->GetOrAddComponent<UI_VIP_Reward>();
    m_BuffScrollView = Child<ui::ScrollView>("Buffs/Scroll");
    m_BuffTable = Child<ui::Table>("Buffs/Scroll/Table");
    m_BuffTableItem = Child("Buffs/Item");
    m_VipBuffTitle = Child<ui::Label>("Buffs/Title");
    m_VipLVLabel = Child<ui::Label>("Level/Label");
}

void UI_VIP_Page::SetUp(int vipLv, int curVipLv, bool hasFreeReward, bool hasLimitedReward) {
    FindParts();
    // The row that AddBuffItem copies stays hidden itself; each copy is switched on after cloning.
    m_BuffTableItem->SetActive(false);
    // Must be set before SetReward, which compares it with the player's level to choose the
    // states.
    m_VipLevel = vipLv;
    SetReward(curVipLv, hasFreeReward, hasLimitedReward);
    SetBuff(vipLv);
}

// Only the page of the player's own level can have its free gift open. With the player at level 4,
// page 4 shows an untaken gift as open and a taken one as done, while page 3 shows its gift as
// closed whatever the flag says. A pack can be open on any page, but without its flag it reads as
// done on page 4 and as closed elsewhere.
void UI_VIP_Page::SetReward(int curVipLv, bool hasFreeReward, bool hasLimitedReward) {
    FindParts();
    const bool current = curVipLv == m_VipLevel;
    if (current) {
        m_VipFreeReward->SetUp(curVipLv, true, hasFreeReward ? kOpen : kDone);
        m_VipLimitReward->SetUp(m_VipLevel, false, hasLimitedReward ? kOpen : kDone);
    } else {
        m_VipFreeReward->SetUp(m_VipLevel, true, kClosed);
        m_VipLimitReward->SetUp(m_VipLevel, false, hasLimitedReward ? kOpen : kClosed);
    }
}

// With boosts 11, 12, 13, 0 and the sign "3;1", the new ones come first as 13 and 11, in the order
// of the sign. Removing them leaves 12 and 0, so 12 follows unmarked and the 0 ends the list.
std::vector<std::pair<int, bool>> UI_VIP_Page::BuffOrder(const std::vector<int>& buffs, const std::string& newSign) {
    std::vector<int> rest = buffs;
    std::vector<std::pair<int, bool>> listed;
    std::vector<int> taken;
    size_t start = 0;
    // Each token is a position from 1; one that names no position adds nothing and counts as a 0.
    while (start <= newSign.size()) {
        // Without a further separator the end is the string's size, and start then moves one past
        // it, which ends the loop. An empty sign still gives one empty token.
        const size_t end = std::min(newSign.find(';', start), newSign.size());
        const std::string_view token = std::string_view(newSign).substr(start, end - start);
        int position = 0;
        const auto [ptr, error] = std::from_chars(token.data(), token.data() + token.size(), position);
        // from_chars stops at the first character that is no digit without reporting an error, so
        // the test of ptr is what turns away "3a". The range test keeps the at() below from
        // throwing.
        const bool valid = !token.empty() && error == std::errc() && ptr == token.data() + token.size() &&
                           position >= 1 && position <= static_cast<int>(buffs.size());
        const int id = valid ? buffs.at(position - 1) : 0;
        if (valid) listed.emplace_back(id, true);
        taken.push_back(id);
        start = end + 1;
    }
    // Takes out one match for each token, not all equal ids. The 0 of a bad token removes the
    // first 0 as well: boosts 11, 0, 12 with the sign "x" leave 11 and 12, and both are listed.
    for (const int id : taken) {
        if (const auto found = std::ranges::find(rest, id); found != rest.end()) rest.erase(found);
    }
    for (const int id : rest) {
        if (id == 0) break;
        listed.emplace_back(id, false);
    }
    return listed;
}

void UI_VIP_Page::SetBuff(int vipLv) {
    FindParts();
    const Maybe<VIPData> row = SysPluginVip::GetVIPTableData(static_cast<uint16_t>(vipLv));
    // Goes from the last child down, so that destroying one does not shift the indexes still to
    // come.
    for (int index = m_BuffTable->GetNode()->ChildCount() - 1; index >= 0; --index) {
        m_BuffTable->GetNode()->ChildAt(index)->DestroyNow();
    }
    m_Listed.clear();
    m_BuffScrollView->ResetPosition();
    // The old rows are gone by now, so a level without a table row shows no boosts, while the
    // number and title keep their last text.
    if (!row) return;
    m_VipLVLabel->SetText(std::to_string(vipLv));
    m_VipBuffTitle->SetText(Format::Text(kBuffTitle, vipLv));
    m_BuffList.assign(row->m_BuffDataID.begin(), row->m_BuffDataID.end());
    for (const auto& [id, isNew] : BuffOrder(m_BuffList, row->m_NewSign.str())) AddBuffItem(id, isNew);
    // The rows were all placed at the origin, so the table lays them out once the last is added.
    m_BuffTable->Reposition();
}

void UI_VIP_Page::AddBuffItem(int buffID, bool isNewBuff) {
    const Ref<Node> row = m_BuffTableItem->Clone(m_BuffTable->GetNode());
    row->SetActive(true);
    row->SetLocalPosition({});
    row->SetLocalScale(1);
    // Recorded before the lookup, so ListedBuffs also names a boost that has no data; its row
    // keeps the template's text.
    m_Listed.emplace_back(buffID, isNewBuff);
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffID);
    if (!buff) return;
    // The boost's name, then its amount at this level.
    SetTextAt(row, "text",
              Format::GetTextData(buff->m_NameID) + "  [FFD35C]" +
                  TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_DescriptionID) + "[-]");
    if (row->ChildCount() == 0) return;
    // The mark for a new boost is taken by position, so it has to stay the first child of the row
    // template. Its alpha is set both ways, whatever the template holds.
    const Ref<Node> mark = row->ChildAt(0);
    const float alpha = isNewBuff ? 1.f : 0.f;
    if (const Ref<ui::Sprite> sprite = mark->FindInChildren<ui::Sprite>()) sprite->SetAlpha(alpha);
    if (const Ref<ui::Label> label = mark->FindInChildren<ui::Label>()) label->SetAlpha(alpha);
}

// A type other than 0 or 1 changes nothing here, whereas ShowEffect takes any type but 0 as the
// pack.
void UI_VIP_Page::SetRewardState(int type, int state) {
    if (type == 1) m_VipLimitReward->SetButtonState(state);
    if (type == 0) m_VipFreeReward->SetButtonState(state);
}

void UI_VIP_Page::SetFreeVipRewardCountDown(const std::string& time) {
    m_VipFreeReward->SetTime(time);
}

void UI_VIP_Page::ShowEffect(int type) {
    (type == 0 ? m_VipFreeReward : m_VipLimitReward)->ShowEffect();
}

void UI_VIP_Page::RepositionScrollView() {
    m_BuffScrollView->ResetPosition();
}
