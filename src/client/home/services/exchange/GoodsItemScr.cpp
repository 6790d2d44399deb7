/*
 * Fills one goods row and turns a tap on it into an exchange request. Init takes the trade, works
 * out the price to show and how many the player can buy, and shows either the live button or the
 * grey one. A tap opens the count chooser, whose answer comes back to Exchange, which sends it to
 * the core with the callback that Init was given. The row does not lower its own numbers
 * afterwards; on success the panel's callback builds new rows.
 */
#include "client/home/services/exchange/GoodsItemScr.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginExchangeData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/UI_ItemSelectCount.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/buttons/MultiLineButton.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(GoodsItemScr);

namespace {

constexpr TextId kExchange{900679};
constexpr TextId kNoLimit{900666};
constexpr TextId kLeft{900667};
constexpr TextId kChooseCount{900680};
constexpr TextId kCancel{100004002};
// Indexed by m_ResetType, so the order of the entries matters. The texts for 1 to 3 take the
// trade's limit as a number; the one for 0 is shown as it is.
constexpr TextId kLimitByReset[] = {900675, 900676, 900677, 900678, 900675};
constexpr int kDepth = 6010;

// The price stays blank here, as the trade is not known until Init.
Ref<MultiLineButton> SetUpButton(const Ref<Node>& node, ButtonEnum::eStatus status) {
    const Ref<MultiLineButton> button = node->GetComponent<MultiLineButton>();
    button->SetUp();
    button->SetStatus(status);
    button->SetIconNumber("");
    button->SetIconText(Format::GetTextData(kExchange));
    return button;
}

}  // namespace

void GoodsItemScr::OnCreated() {
    NameLabel = Child<ui::Label>("NameLabel");
    Container1Label = Child<ui::Label>("Container1Label");
    Container2Label = Child<ui::Label>("Container2Label");
    Container3Label = Child<ui::Label>("Container3Label");
    MaskBg = Child("MaskBg");
    ItemInfoIcon = Child("ItemInfo/Icon");
    // The two names are crossed in the layout: the enabled button is the one under "DisExbtn".
    ExBtn = SetUpButton(Child("DisExbtn/MultiLineButton"), ButtonEnum::BLUE);
    ExBtn->OnClickBtn = {this, &GoodsItemScr::_onExBtnClick};
    DisExBtn = SetUpButton(Child("Exbtn/MultiLineButton"), ButtonEnum::GRAY);
    // Init shows and hides the buttons through their parents, so exactly one of the two is on
    // display after it.
    ExBtnParent = ExBtn->GetNode()->Parent();
    DisExBtnParent = DisExBtn->GetNode()->Parent();
    IsStart = false;
}

void GoodsItemScr::Init(const TradeData& tradeData, int coinNum, bool isStart,
                        OnRespNotifyCallBack_Int3 callBackExchange, int goodsSurplusNum, std::string IconName) {
    m_tradeData = tradeData;
    m_itemdata = SysPluginData::GetItemData(tradeData.m_ItemID);
    NameLabel->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(tradeData.m_ItemID));
    m_storeTypeData = SysPluginShop::GetStoreTypeData(tradeData.m_TradeGroup);
    // The store type must be read first, since it names the currencies; the icons below then
    // follow the price chosen here.
    m_Price = ShownPrice(tradeData, m_storeTypeData);
    m_coinData = SysPluginData::GetItemData(m_Price.first);
    _callBack = callBackExchange;
    Container3Label->SetText(TableValueFormat::_TableValueFormat_ItemData_Description(tradeData.m_ItemID));
    ExBtn->SetIconByResType(m_Price.first);
    DisExBtn->SetIconByResType(m_Price.first);
    if (m_itemdata) LoadIcon::LoadTexture(ItemInfoIcon, m_itemdata->GetIconPath());

    GoodsSurplusNum = goodsSurplusNum;
    m_IconName = std::move(IconName);
    const bool unlimited = tradeData.m_ResetType == kUnlimited;
    Container2Label->SetText(unlimited ? SysPlugin::Sys_GetTextData(kNoLimit)
                                       : Format::Fill(SysPlugin::Sys_GetTextData(kLeft),
                                                      "[ff5f2eff]" + Format::ValueFormat(goodsSurplusNum) + "[-]"));
    CoinNum = coinNum;
    IsStart = isStart;
    // The limit text must be in place before FitName, which measures it to find the room left for
    // the name.
    setContainer1Label();
    FitName();

    CanBuyAmount = Affordable(tradeData, m_storeTypeData);
    const std::string price = Format::ValueFormat(m_Price.second);
    ExBtn->SetIconNumber(price);
    DisExBtn->SetIconNumber(price);

    // IsBlocked reads IsStart, CanBuyAmount, GoodsSurplusNum and m_tradeData, so all four must be
    // set by this point.
    const bool blocked = IsBlocked();
    ExBtn->IsIconNumberEnough(!blocked);
    DisExBtn->IsIconNumberEnough(!blocked);
    ExBtnParent->SetActive(!blocked);
    DisExBtnParent->SetActive(blocked);

    if (goodsSurplusNum < 1 && !unlimited) {
        MaskBg->SetActive(true);
        return;
    }
    MaskBg->SetActive(false);
    // The chooser's maximum is the smaller of what the player can pay for and what is left: enough
    // currency for 7 with 3 left gives 3.
    if (!unlimited) CanBuyAmount = std::min(CanBuyAmount, goodsSurplusNum);
}

// Amounts of 0 and 30 show the second currency with 30. Amounts of 10 and 30 show only the first
// with 10, though Affordable still counts both.
std::pair<int, int> GoodsItemScr::ShownPrice(const TradeData& trade, const Maybe<TableStoreTypeData>& store) {
    const int first = store ? store->m_TradeResurceType : 0;
    const int second = store ? store->m_TradeResurceType2 : 0;
    if (trade.m_TradeItemValue < 1 && second != 0 && trade.m_TradeItemValue2 >= 1)
        return {second, trade.m_TradeItemValue2};
    return {first, trade.m_TradeItemValue};
}

// Each price asked sets its own ceiling, rounded down, and the lowest wins. Holding 100 and 45
// against prices of 20 and 10 gives 5 and 4, so the answer is 4.
int GoodsItemScr::Affordable(const TradeData& trade, const Maybe<TableStoreTypeData>& store) {
    const Ref<SysPluginResource> held = SysPluginResource::Instance();
    const std::pair<int, int> prices[] = {{store ? store->m_TradeResurceType : 0, trade.m_TradeItemValue},
                                          {store ? store->m_TradeResurceType2 : 0, trade.m_TradeItemValue2}};
    int most = -1;
    for (const auto& [currency, amount] : prices) {
        // Skipping amounts below 1 also keeps the division below from dividing by zero. If no
        // price remains, most stays at -1 and the result is 0, which blocks the row.
        if (currency == 0 || amount < 1) continue;
        const int count = held->GetResourceValue(currency) / amount;
        most = most < 0 ? count : std::min(most, count);
    }
    return std::max(most, 0);
}

bool GoodsItemScr::IsBlocked() const {
    // Unlimited goods ignore the remainder, which can be zero or negative for them: a trade value
    // of 0 with 3 exchanged gives -3 and does not block.
    return !IsStart || CanBuyAmount < 1 || (GoodsSurplusNum < 1 && m_tradeData.m_ResetType != kUnlimited);
}

void GoodsItemScr::setContainer1Label() {
    const int reset = m_tradeData.m_ResetType;
    // Goods without a limit say so once, on the line of what is left.
    if (reset == kUnlimited) return Container1Label->SetText("");
    // Keeps the index inside the table; a reset type beyond it leaves the label unchanged.
    if (reset < 0 || reset >= static_cast<int>(std::size(kLimitByReset))) return;
    const std::string& text = SysPlugin::Sys_GetTextData(kLimitByReset[reset]);
    Container1Label->SetText(reset >= 1 && reset <= 3 ? Format::Fill(text, m_tradeData.m_TradeValue) : text);
}

// The limit reads from the right of its box; where there is none, the name may reach the box's right, short of the
// button.
void GoodsItemScr::FitName() {
    constexpr float kGap = 12;
    const Rect limitBox = Container1Label->RectIn(GetNode());
    const float limitLeft =
        limitBox.XMax() -
        (Container1Label->Text().empty() ? 0 : std::min(Container1Label->TextSize().x, limitBox.width));
    const float nameLeft = NameLabel->RectIn(GetNode()).x;
    // With the limit box ending at 400, a limit text 80 wide that fits its box and a name starting
    // at 100, the name gets 400 - 80 - 12 - 100 = 208; without a limit text it gets 288. Too
    // little room gives 0, not a negative width.
    NameLabel->SetWidth(std::max(0.f, limitLeft - kGap - nameLeft));
}

void GoodsItemScr::_onExBtnClick() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // Runs when the chooser is handed over and reads the row's fields then, so the price and
    // maximum are those of that moment.
    const auto show = [this](Ref<UI_ItemSelectCount> chooser) {
        const Maybe<ResTypeData> coin = SysPluginData::GetResourceTypeData(m_Price.first);
        chooser->ShowPage({}, ItemSelectBehavior::BUY, m_itemdata ? m_itemdata->GetIconPath() : "",
                          coin ? std::string(coin->m_IconName1) : "", Format::GetTextData(kChooseCount),
                          TableValueFormat::_TableValueFormat_ItemData_Name(m_tradeData.m_ItemID),
                          Format::GetTextData(kExchange), Format::GetTextData(kCancel), CanBuyAmount,
                          static_cast<float>(m_Price.second), {this, &GoodsItemScr::Exchange}, CanBuyAmount, 0, false,
                          "", kDepth);
    };
    FlowMgr::instance->ShowScene<UI_ItemSelectCount>(Scene::ItemSelectCount, {this, show});
}

void GoodsItemScr::Exchange(std::vector<int>, int count) {
    // A count of zero or less sends nothing.
    if (count < 1) return;
    SentOrTold(SysPluginExchangeData::Exchange(m_tradeData.m_ID, count, _callBack));
}
