/*
 * Fills a pop-up with what one cash pack holds: a row for its credits, then rows for items and
 * equipment, under a title and a tip line. SetUp finds the parts and loads the row prefab; both
 * ways of opening then lead to Init, which rebuilds the rows and resets the countdown.
 * ArrangeTipLable decides whether a countdown runs, and OnLateFrame rewrites the tip from that
 * decision until the next Init.
 */
#include "client/shop/older_mall/GiftPackageWindow.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/IconNameNumItem.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/MallRecords.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(GiftPackageWindow);

namespace {

constexpr TextId kLimit{210900007}, kEndsIn{100000023};
constexpr std::string_view kRowTemplate = "prefabs/Common/ItemData/IconNameNumItem";
constexpr int kMonthCard = 3;

}  // namespace

void GiftPackageWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &GiftPackageWindow::OnCloseBtnClick});
    // Once the frame has been found, a repeated SetUp neither registers the close handler on it
    // nor sets it up again.
    if (!_frame) {
        FindOnce(_frame, GetNode(), "Content");
        if (_frame) {
            _frame->RegisterOnClickCloseBtn({this, &GiftPackageWindow::OnCloseBtnClick});
            _frame->SetUp();
        }
    }
    FindOnce(_tipLabel, GetNode(), "Content/TipLabel");
    FindOnce(_list, GetNode(), "Content/Scroll/Table");
    if (!_rowPrefab) _rowPrefab = LoadPart(kRowTemplate);
}

void GiftPackageWindow::PopGiftPackage(int giftId) {
    // An unknown id returns here with no window opened and no message shown.
    if (const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(giftId)) PopGiftPackage(*pack, 0);
}

void GiftPackageWindow::PopGiftPackage(const MallCashPackData& data, int countDownTime) {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    _id = data.m_ID;
    Init(data, countDownTime);
    SetActive(true);
    PlayTweenWindow();
}

int GiftPackageWindow::CreditsOf(const MallCashPackData& data) {
    // The bonus rate is a percentage of the base amount: 500 credits at a rate of 20 give 500 +
    // 10000 / 100 = 600.
    return data.m_GetGem + engine::Divide(data.m_GetGem * data.m_BonusGemRate, 100);
}

void GiftPackageWindow::Init(const MallCashPackData& data, int countDownTime) {
    // These three are reset before ArrangeTipLable, which reads _totalTime and may switch
    // _bCountDown on. Clearing the flag after that call would stop the countdown it had just
    // started.
    _totalTime = countDownTime;
    _countDownTime = 0;
    _bCountDown = false;
    ArrangeTipLable(data);
    if (_frame) _frame->SetTitle(Format::GetTextData(data.m_NameID));
    if (_list) DiscardChildren(_list->GetNode());
    if (data.m_GetGem > 0) AppendItem(ResourceType::CREDIT, CreditsOf(data), true);
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(data.m_GroupDataID, items, counts, equipment, equipmentCounts);
    // Ids and counts are read in pairs up to the shorter list, so an id without a count makes no
    // row.
    for (size_t i = 0; i < std::min(items.size(), counts.size()); ++i) AppendItem(items[i], counts[i], false);
    for (size_t i = 0; i < std::min(equipment.size(), equipmentCounts.size()); ++i)
        AppendItem(equipment[i], equipmentCounts[i], false);
    if (_list) _list->Reposition();
}

void GiftPackageWindow::AppendItem(int nId, int nNum, bool bRes) {
    if (!_list || !_rowPrefab) return;
    const Ref<IconNameNumItem> row = _rowPrefab->Clone(_list->GetNode())->GetComponent<IconNameNumItem>();
    if (!row) return;
    row->InitObjects();
    // The icon nearly fills the row, so that its figures read.
    row->SetItemSize(560, 70, 0.68f, 290, 70, 160, 70);
    if (bRes) {
        row->InitWithResourceData(nId, nNum);
    } else {
        row->InitWithItemData(nId, nNum, true);
    }
    row->RePositionTable();
}

int GiftPackageWindow::Rows() const {
    return _list ? static_cast<int>(_list->GetNode()->Children().size()) : 0;
}

void GiftPackageWindow::ArrangeTipLable(const MallCashPackData& data) {
    std::string tip;
    if (data.m_PurchaseTimes > 0)
        tip = Format::Text(kLimit, SysPluginMall::GetBuyedNumber(1, data.m_ID), data.m_PurchaseTimes) + "    ";
    // One ending at most follows the limit. A month card is tested first, so it shows its own text
    // and never starts a countdown, even when a time was passed in.
    if (data.m_SellType == kMonthCard) {
        tip += shop_parts::MonthCardText(data);
    } else if (_totalTime > 0) {
        // Only the limit part is kept, so that OnLateFrame can rebuild the whole line with a fresh
        // time.
        _preTip = tip;
        tip += Format::Text(kEndsIn, Format::ConvertToFullTimeFormat(_totalTime));
        _bCountDown = true;
    } else if (data.m_DailyReset == 1) {
        tip += SysPlugin::GetResetTimeUI();
    }
    SetTextIfPresent(_tipLabel, tip);
}

void GiftPackageWindow::OnLateFrame() {
    if (!_bCountDown) return;
    _countDownTime += engine::Time::Delta();
    // The time left comes from summed frame times: 90 seconds in total with 30 elapsed leaves 60.
    // Past the end the text is held at 0.
    const int left = engine::ToInt(static_cast<float>(_totalTime) - _countDownTime);
    SetTextIfPresent(_tipLabel, _preTip + Format::Text(kEndsIn, Format::ConvertToFullTimeFormat(std::max(left, 0))));
}

void GiftPackageWindow::OnCloseBtnClick() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    if (_list) DiscardChildren(_list->GetNode());
    SetActive(false);
}

void GiftPackageWindow::OnClose() {
    TweenWindow::OnClose();
    OnCloseBtnClick();
}
