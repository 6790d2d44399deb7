/*
 * Shows the first-purchase reward and one of two buttons, chosen from what ShopInfoMgr reports.
 * SetUp finds the widgets, wires the buttons and registers a static callback for the claim's
 * answer; SetCurrSellType then fills in the texts, reward icons and buttons. A tap on the receive
 * button only sends the request, and the page changes when OnRewardArrayCallback runs. That
 * callback has no object of its own and reaches the page through Instance, so SetUp must have run
 * before an answer can show on the page.
 */
#include "client/shop/cash_shop/UIShopInfoSubPageFirstTopUp.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIShopInfoSubPageFirstTopUp);

namespace {

constexpr TextId kToBundles{210900005}, kReceive{100004005}, kReceived{100004006};
constexpr TextId kTitleHint{210900023}, kTitle{210900024}, kSub{503010003}, kDescription{210900025};
// Both are keys for SysPluginData::GetModulusValue, not a pack id and a quest id; the ids are the
// values found under them.
constexpr int kFirstTopUpPack = 2112, kRewardQuest = 2107;
constexpr float kIconScale = 0.85f;

}  // namespace

void UIShopInfoSubPageFirstTopUp::SetUp() {
    // The first page to be set up stays the Instance, and the claim's answer is shown on that one.
    if (!Instance) Instance = this;
    if (const Ref<Node> background = Find("Static/BgBtn"))
        ui::Listen(background).click = {this, [](Ref<Node>) { shop_parts::CloseItemHint(); }};
    const Ref<Node> self = GetNode();
    FindOnce(m_TitleHintLabel, self, "Info/TitleHintLabel");
    FindOnce(m_TitleLabel, self, "Info/TitleLabel");
    FindOnce(m_SubLabel, self, "Info/SubLabel");
    FindOnce(m_DescriptionLabel, self, "Info/DescriptionLabel");
    FindOnce(m_ItemTable, self, "ItemList/Table");
    FindOnce(m_PurchaseBtnObj, self, "Btns/PurchaseBtn");
    FindOnce(m_ReceiveBtnObj, self, "Btns/ReceiveBtn");
    // The button is built and captioned only while none is held, so a repeated SetUp neither wires
    // it again nor puts the first caption back over a later one.
    if (!m_PurchaseBtnUB && shop_parts::MakeButton(m_PurchaseBtnUB, m_PurchaseBtnObj, ButtonEnum::GREEN,
                                                   {this, &UIShopInfoSubPageFirstTopUp::OnClickPurchaseBtn}))
        m_PurchaseBtnUB->ShowText(Format::GetTextData(kToBundles));
    if (!m_ReceiveBtnUB && shop_parts::MakeButton(m_ReceiveBtnUB, m_ReceiveBtnObj, ButtonEnum::BLUE,
                                                  {this, &UIShopInfoSubPageFirstTopUp::OnClickReceiveBtn}))
        m_ReceiveBtnUB->ShowText(Format::GetTextData(kReceive));
    SysPluginMall::RegistFirstBuyRewardNotify(CoreCallback<&UIShopInfoSubPageFirstTopUp::OnRewardArrayCallback>);
}

void UIShopInfoSubPageFirstTopUp::SetCurrSellType(int sellType) {
    m_CurrSellType = sellType;
    const int packId = engine::ToInt(SysPluginData::GetModulusValue(kFirstTopUpPack));
    // Without a pack record the page stops here and leaves texts, icons and buttons as they were.
    m_HasPack = bool(SysPluginMall::GetMallCashPackData(packId));
    if (!m_HasPack) return;
    SetTextIfPresent(m_TitleHintLabel, Format::GetTextData(kTitleHint));
    SetTextIfPresent(m_TitleLabel, Format::GetTextData(kTitle));
    SetTextIfPresent(m_SubLabel, Format::GetTextData(kSub));
    SetTextIfPresent(m_DescriptionLabel, Format::GetTextData(kDescription));
    DetectItemList();
    DetectPurchaseOrReceiveBtn();
}

// The reward is reached in three steps: the key gives a quest id, the quest's Drop1 gives a drop
// group, and the group is spread into items and counts, where the same index belongs to the same
// item.
void UIShopInfoSubPageFirstTopUp::DetectItemList() {
    const int quest = engine::ToInt(SysPluginData::GetModulusValue(kRewardQuest));
    std::vector<int> items, counts;
    shop_parts::DropItems(DataTableManager::GetQuestData(static_cast<uint32_t>(quest)).Drop1, items, counts);
    shop_parts::FillItemIcons(m_HintItemIconList, items, counts, m_ItemTable, kIconScale);
}

// Counts the icons that are both present and active, since the list can also hold empty or hidden
// entries.
int UIShopInfoSubPageFirstTopUp::IconCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_HintItemIconList, [](const Ref<UIHintItemIcon>& icon) { return icon && icon->GetNode()->IsActive(); }));
}

// Shows one button out of three states: claimed gives the receive button, grey and without a
// handler; ready gives it with its handler; neither gives the purchase button. Claimed is tested
// first and rules out ready, so the two visibility conditions are exact opposites and the buttons
// never show together.
void UIShopInfoSubPageFirstTopUp::DetectPurchaseOrReceiveBtn() {
    const bool claimed = ShopInfoMgr::CanReceiveFirstTopUpReward();
    const bool ready = !claimed && ShopInfoMgr::CanShowFirstTopUp();
    ShowIfPresent(m_PurchaseBtnObj, !claimed && !ready);
    ShowIfPresent(m_ReceiveBtnObj, claimed || ready);
    if (!m_ReceiveBtnUB) return;
    if (claimed) {
        m_ReceiveBtnUB->SetStatus(ButtonEnum::GRAY);
        m_ReceiveBtnUB->OnClickBtn = nullptr;
    } else if (ready) {
        m_ReceiveBtnUB->OnClickBtn = {this, &UIShopInfoSubPageFirstTopUp::OnClickReceiveBtn};
    }
}

void UIShopInfoSubPageFirstTopUp::ForceGrayReceiveBtn() {
    if (!m_ReceiveBtnUB || !m_ReceiveBtnObj) return;
    m_ReceiveBtnUB->SetStatus(ButtonEnum::GRAY);
    m_ReceiveBtnUB->OnClickBtn = nullptr;
    // This caption outlasts the DetectPurchaseOrReceiveBtn call that follows in
    // OnRewardArrayCallback, because that method changes status, handler and visibility but no
    // text.
    m_ReceiveBtnUB->ShowText(Format::GetTextData(kReceived));
    m_ReceiveBtnObj->SetActive(true);
}

void UIShopInfoSubPageFirstTopUp::OnClickPurchaseBtn() {
    Taps::PlayConfirm();
    shop_parts::CloseItemHint();
    // The button reads "Top Up": it leads to the credit packs, where the first purchase costs least.
    if (OnDetectSellTypeCallback) OnDetectSellTypeCallback(true, ShopInfoEnums::GEM_STORE);
}

void UIShopInfoSubPageFirstTopUp::OnClickReceiveBtn() {
    Taps::PlayConfirm();
    shop_parts::CloseItemHint();
    // The button keeps its look while the request is under way; OnRewardArrayCallback changes it
    // once the answer is in.
    SentOrTold(SysPluginMall::GetFirstBuyReward());
}

// Handles the answer to GetFirstBuyReward. The message or the reward window appears even when no
// page exists; only the button updates need one. On success the button is greyed before the reward
// is shown, and its state is then read again from ShopInfoMgr.
void UIShopInfoSubPageFirstTopUp::OnRewardArrayCallback(int result, int dropGroupID) {
    const Ref<UIShopInfoSubPageFirstTopUp> page = Instance;
    // A refused claim gives nothing, and the reward still waits to be claimed.
    if (result != kResultSuccess) {
        Msg::ShowResult(result);
        if (page) page->DetectPurchaseOrReceiveBtn();
        return;
    }
    if (page) page->ForceGrayReceiveBtn();
    std::vector<int> items, counts;
    shop_parts::DropItems(dropGroupID, items, counts);
    shop_parts::ShowReward(items, counts);
    if (page) page->DetectPurchaseOrReceiveBtn();
}

void UIShopInfoSubPageFirstTopUp::OnDisabled() {
    shop_parts::CloseItemHint();
}
