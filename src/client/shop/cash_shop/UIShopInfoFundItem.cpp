/*
 * Fills one growth fund cell: a picture, a credit amount, a condition text and a claim button.
 * SetUp finds the widgets, makes the button and registers the cell with ShopInfoMgr.
 * SetCurrSellType then loads the quest and pack records and redraws the cell from them. A click on
 * the green button passes the quest's ID to ShopInfoMgr, and ReflashReceiveBtn, the registered
 * callback, repaints the button and raises a flag that g_IsReflashTag hands out once.
 */
#include "client/shop/cash_shop/UIShopInfoFundItem.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIShopInfoFundItem);

namespace {

constexpr TextId kReceive{100004005}, kReceived{100004006};
// Key of the modulus value that holds the fund pack's ID, not the pack ID itself.
constexpr int kFundPack = 2113;

}  // namespace

void UIShopInfoFundItem::SetUp() {
    InitFundItem();
    InitBtns();
    InitRegister();
}

void UIShopInfoFundItem::InitFundItem() {
    const Ref<Node> self = GetNode();
    FindOnce(m_FundImg, self, "FundImg");
    FindOnce(m_ArrowObj, self, "Arrow");
    FindOnce(m_GemStoreObj, self, "GemStore");
    FindOnce(m_GemTable, self, "GemStore/Table");
    FindOnce(m_GemIcon, self, "GemStore/Table/GemIcon");
    FindOnce(m_GemCountLabel, self, "GemStore/Table/GemCountLabel");
    FindOnce(m_DescriptionLabel, self, "GemStore/DescriptionLabel");
    FindOnce(m_ReceiveBtnObj, self, "ReceiveBtn");
}

void UIShopInfoFundItem::InitBtns() {
    // The button is made once, so a repeated SetUp adds no second one.
    if (m_ReceiveBtnUB) return;
    if (shop_parts::MakeButton(m_ReceiveBtnUB, m_ReceiveBtnObj, ButtonEnum::GREEN,
                               {this, &UIShopInfoFundItem::OnClickReceiveBtn}))
        m_ReceiveBtnUB->ShowText(Format::GetTextData(kReceive));
}

void UIShopInfoFundItem::InitRegister() {
    ShopInfoMgr::RegisterOnRefreshReceiveBtnCallback({this, &UIShopInfoFundItem::ReflashReceiveBtn});
}

// Set m_FundItemIndex before this call, because DetectFundImg picks the picture from it.
void UIShopInfoFundItem::SetCurrSellType(int sellType, int questID) {
    m_CurrSellType = sellType;
    m_QuestInfo = SyspluginQuest::GetQuestInfo(questID);
    m_QuestData = SyspluginQuest::GetQuestData(questID);
    // DetectGem reads m_QuestData without a check of its own and relies on this return.
    if (!m_QuestData) return;
    m_MallCashPackData = SysPluginMall::GetMallCashPackData(engine::ToInt(SysPluginData::GetModulusValue(kFundPack)));
    m_IsReflashTime = false;
    DetectFundImg();
    DetectGem();
    SetTextIfPresent(m_DescriptionLabel, Format::Fill(Format::GetTextData(m_QuestData->m_NameID),
                                                      std::to_string(m_QuestData->m_ConditionValue1)));
    DetectReceiveBtn();
}

void UIShopInfoFundItem::DetectFundImg() {
    if (!m_FundImg || !m_MallCashPackData || m_FundItemIndex < 0) return;
    if (const Ref<ui::Atlas> atlas =
            LoadPart<ui::Atlas>(Format::Fill(IMAGE_ATLAS_PATH, m_MallCashPackData->m_AtlasName.str())))
        m_FundImg->SetAtlas(atlas);
    // The index counts from 0 and the sprite numbers from 1, so index 0 fills the name with 1.
    m_FundImg->SetSprite(Format::Fill(m_MallCashPackData->m_IconName.str(), m_FundItemIndex + 1));
}

void UIShopInfoFundItem::DetectGem() {
    std::vector<int> items, counts;
    shop_parts::DropItems(m_QuestData->m_Drop1, items, counts);
    // Both lists must have an entry, since the label below takes the first count; otherwise icon
    // and label are hidden.
    const bool shown = !items.empty() && !counts.empty();
    ShowIfPresent(m_GemIcon, shown);
    ShowIfPresent(m_GemCountLabel, shown);
    if (!shown) return;
    if (m_GemIcon) m_GemIcon->SetSprite(ResourceType::GetSpriteName(ResourceType::CREDIT));
    SetTextIfPresent(m_GemCountLabel, Format::LongValueFormat(static_cast<int64_t>(counts.front())));
    if (m_GemTable) m_GemTable->Reposition();
}

void UIShopInfoFundItem::DetectReceiveBtn() {
    // Until the fund is bought, or when the quest has no state, the button is gray and keeps the
    // "receive" text.
    if (!ShopInfoMgr::IsBuyGrowthFund() || !m_QuestInfo) return CheckReceiveBtn(false, false);
    switch (m_QuestInfo->m_State) {
        case QuestInfo::STATE_COUNTING: return CheckReceiveBtn(false, false);
        case QuestInfo::STATE_REWARD: return CheckReceiveBtn(true, false);
        case QuestInfo::STATE_COMPLETE: return CheckReceiveBtn(false, true);
        // Any other state leaves the button as it was.
        default: break;
    }
}

void UIShopInfoFundItem::ShowArrowObj(bool shown) {
    ShowIfPresent(m_ArrowObj, shown);
}

void UIShopInfoFundItem::CheckReceiveBtn(bool canBuy, bool isReceived) {
    if (!m_ReceiveBtnUB) return;
    m_ReceiveBtnUB->SetStatus(canBuy ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    // The handler goes together with the green colour, so a gray button has no claim to send.
    m_ReceiveBtnUB->OnClickBtn = canBuy ? Action<>{this, &UIShopInfoFundItem::OnClickReceiveBtn} : nullptr;
    // "Received" needs both conditions: (false, true) shows it, while (true, true) and (false,
    // false) show "receive".
    m_ReceiveBtnUB->ShowText(Format::GetTextData(!canBuy && isReceived ? kReceived : kReceive));
}

void UIShopInfoFundItem::ReflashReceiveBtn(bool canBuy, bool isReceived) {
    CheckReceiveBtn(canBuy, isReceived);
    m_IsReflashTime = true;
}

bool UIShopInfoFundItem::g_IsReflashTag() {
    // Reads and clears in one step, so a second call returns false until the next
    // ReflashReceiveBtn.
    return std::exchange(m_IsReflashTime, false);
}

void UIShopInfoFundItem::OnClickReceiveBtn() {
    Taps::PlayConfirm();
    if (m_QuestInfo) ShopInfoMgr::Instance().GetGrowthFundReward(m_QuestInfo->m_ID);
}
