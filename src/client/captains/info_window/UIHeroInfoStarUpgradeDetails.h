#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "client/captains/HeroInfoEnums.h"
#include "client/captains/HeroInfoHeroData.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
class UIHeroInfoMaterialListItem;
class UIHeroInfoMaterialSlotItem;
class UIHeroInfoStarList;
class UniversalButton;

/// The working panel of the star upgrade page: the captain's stars and its progress in star experience, the star
/// items it owns for its quality, six slots, a preview of what the slotted items add, and the request that spends
/// them. A unit in a slot is only a reservation on screen until the request is sent.
class UIHeroInfoStarUpgradeDetails : public engine::Component {
public:
    using HeroStarItemType = HeroInfoEnums::HeroStarItemType;
    static constexpr std::string_view kHintLabelPath = "UI/Common/Hint/Item/HintLabelItem";
    static constexpr std::string_view kHintStarPath = "UI/Common/Hint/Item/HintStarUpgradeItem";
    static constexpr std::string_view kSlotPath = "UI/HeroInfo/HeroInfoMaterialSlotItem";
    static constexpr std::string_view kRowPath = "UI/HeroInfo/HeroInfoMaterialListItem";
    static constexpr int kSlots = 6;

    static inline Ref<UIHeroInfoStarUpgradeDetails> Instance;

    void SetUp();
    void DetectSelectHeroByID(int heroID, int boomOtherStarExp);
    void AddItemToSlot(ItemData item, HeroStarItemType kind, bool isForceShowAskWindow, bool isForceAdd);
    void SubItemFromSlot(ItemData itemData);
    void DetectAutoAddBtn();
    static void OnHeroRankUp(int result, int heroID, int addStarExp);
    void OnClickDevelopBtn();
    void OnClickAutoAddBtn();
    void OnClickPreviewBtn();
    void OnClickMaterialQandABtn();
    void OnClickBgBtn() { CheckIsCurrShowHint(); }
    void CheckIsCurrShowHint();
    void ScrollViewReposition();
    void DetectBonusStarExp();
    void ClearAllMaterialSlotItem();
    /// The preview for one unit more or less: the star it fills and the experience beyond the top.
    void DetectStarExp(const ItemData& item, bool isAdd, int& goalStarNum, int& overflowExp);
    int GetCountOfAllSlotItemIsEmpty() const;
    bool IsScrolling() const { return isScrolling_; }
    bool IsTriggerEdge() const { return isTriggerEdge_; }

    /// For the tests.
    int FilledSlots() const;
    const OrderedMap<int, Ref<UIHeroInfoMaterialListItem>>& Rows() const { return m_MaterialListItemMap; }

    int m_CurrStarNum = 1;
    int m_GoalStarNum = 1;
    int m_AddLuck = 0;
    int m_CurrStarExp = 0;
    int m_AddStarExp = 0;
    int m_TotalStarExp = 0;
    int m_LastStarMoreExp = 0;
    int m_GoalStarExp = 0;
    bool m_IsBoomStar = false;
    int m_MoreStarExp = 0;
    float m_CurrRatio = 0, m_BonusRatio = 0, m_BoomRatio = 0;
    int m_ShowCurrStarExp = 0, m_ShowBonusStarExp = 0;

private:
    void OnDisabled() override { CheckIsCurrShowHint(); }
    void InitHintItem();
    void InitStatic();
    void InitBanner();
    void InitSlots();
    void InitMaterialList();
    void InitBtns();
    void InitLuckAndExp();
    void InitAllSlotIndex();
    void SetAddMaterialListItemToSlot();
    void SetMaterialSlotItem(const Maybe<ItemData>& item, int index, HeroStarItemType kind);
    void DetectBanner(int extra);
    void SetBannerInfo();
    void SetStarHintLabel(int prepareStarNum, int currStarExp, int bonusStarExp, int goalStarExp);
    void DetectAllMaterialListItem();
    void SetMaterialListItem(const ItemData& item, HeroStarItemType kind);
    /// Puts one unit of a row into a slot; false when the row had none left.
    bool GiveUnit(const ItemData& item, HeroStarItemType kind, int slot);
    Ref<UIHeroInfoMaterialListItem> RowOf(int itemID) const;
    void ShowCritical();

    Ref<Node> m_HintLabelPrefab, m_HintStarPrefab, m_SlotPrefab, m_RowPrefab;
    Ref<Node> m_BgBtnObj, m_BannerObj;
    Ref<UIHeroInfoStarList> m_StarList;
    std::array<Ref<Node>, 5> m_BannerStarHintObjArr{};
    std::array<Ref<ui::Label>, 5> m_BannerStarHintLabelArr{};
    Ref<ui::Label> m_BannerLuckLabel;
    Ref<Node> m_BannerCreticalExpObj;
    Ref<ui::Label> m_BannerCreticalHintLabel;
    Ref<Node> m_SlotsObj, m_SlotsGrid;
    Maybe<std::array<Ref<UIHeroInfoMaterialSlotItem>, kSlots>> m_MaterialSlotItemArr;
    OrderedMap<int, Ref<UIHeroInfoMaterialListItem>> m_MaterialListItemMap;
    std::vector<ItemData> m_StarMaterialItemDataList, m_StarMedalItemDataList;
    Ref<Node> m_MaterialListObj;
    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Table> m_Table;
    Ref<Node> m_MaterialQandABtn, m_PreviewBtn;
    Ref<ui::Label> m_PreviewLabel;
    Ref<UniversalButton> m_DevelopBtn, m_AutoAddBtn;
    bool m_IsCurrShowHint = false;
    std::vector<Ref<Node>> m_HintObjArr;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
    /// A promotion was sent and its answer has not come: the slots still show the items it spends.
    bool m_IsWaitingForRankUp = false;
    bool isScrolling_ = false;
    bool isTriggerEdge_ = false;
};
