#pragma once

#include "core_api/records/ActivityRecords.h"
#include "core_api/records/MallRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui
class UniversalButton;

/// One step of the growth fund: its picture, its credits, its condition and the button that claims it once the fund
/// is bought and the step's quest is done.
class UIShopInfoFundItem : public engine::Component {
public:
    static constexpr std::string_view IMAGE_ATLAS_PATH = "UI/Mall/{0}";

    void SetUp();
    void InitFundItem();
    void InitBtns();
    /// The receive-button slot of the cash-shop manager holds one cell: the one registered last.
    void InitRegister();
    void SetCurrSellType(int sellType, int questID);
    /// The growth fund's cells leave the arrow out: the page's own arrows beside the list lead to the next steps.
    void ShowArrowObj(bool shown);
    void CheckReceiveBtn(bool canBuy, bool isReceived);
    void ReflashReceiveBtn(bool canBuy, bool isReceived);
    /// Whether a reward answer changed the button since the last fill; asking clears it.
    bool g_IsReflashTag();
    void OnClickReceiveBtn();

    Ref<UniversalButton> ReceiveButton() const { return m_ReceiveBtnUB; }
    int QuestID() const { return m_QuestInfo ? m_QuestInfo->m_ID : 0; }

    int m_FundItemIndex = 0;
    int m_CurrSellType = 0;

private:
    void DetectFundImg();
    void DetectGem();
    void DetectReceiveBtn();

    Ref<ui::Sprite> m_FundImg, m_GemIcon;
    Ref<Node> m_ArrowObj, m_GemStoreObj, m_ReceiveBtnObj;
    Ref<ui::Table> m_GemTable;
    Ref<ui::Label> m_GemCountLabel, m_DescriptionLabel;
    Ref<UniversalButton> m_ReceiveBtnUB;
    Maybe<MallCashPackData> m_MallCashPackData;
    Maybe<QuestInfo> m_QuestInfo;
    Maybe<QuestData> m_QuestData;
    bool m_IsReflashTime = false;
};
