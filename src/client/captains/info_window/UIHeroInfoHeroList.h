#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "client/captains/HeroInfoEnums.h"
#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
class ComboBoxList;
class ComboBoxNameCtrl;
class UIFormatInfoHeroItem;

/// Every captain of the captain window in three groups: owned, ready to summon, and locked. The owned ones follow the
/// sort that the player chose; the others go by quality, then id. A tap selects the captain in `HeroInfoMgr` and tells
/// the stage. Taps are ignored in the first second and for a second after each one.
class UIHeroInfoHeroList : public engine::Component {
public:
    using HeroListType = HeroInfoEnums::HeroListType;
    using HeroListSortType = HeroInfoEnums::HeroListSortType;
    using HeroInfoPage = HeroInfoEnums::HeroInfoPage;
    using Records = Maybe<std::vector<FormatInfoHeroItemInfo>>;
    static constexpr std::string_view HERO_ITEM_PREFAB_PATH = "UI/FormatInfo/FormatInfoHeroItem";
    static constexpr float m_FixedUpdateTime = 1;

    static inline Ref<UIHeroInfoHeroList> Instance;

    void SetUp(bool isSetDefaultHero);
    /// Rebuilds the catalogue and the list.
    void SetHeroListScrollView(bool isSetDefaultHero);
    void DetectOpenHeroListSort(HeroListSortType type);
    void SetHeroItemShowPick();
    /// Chooses the captain shown first, once: one ready to summon, else the first owned, else the first locked.
    void InitDefaultHero();
    void SetSelectOpenPrepareHero(FormatInfoHeroItemInfo heroItemInfo);
    void SetSelectOpenHero(FormatInfoHeroItemInfo heroItemInfo);
    void SetSelectCloseHero(FormatInfoHeroItemInfo heroItemInfo);
    void RegisterOnSetSelectHeroCallback1(Action<int, HeroInfoPage, bool> callback) {
        OnSetSelectHeroCallback1 = std::move(callback);
    }
    int GetSelectHeroID() const { return m_SelectHeroID; }
    /// Whether a tap on a captain now would be let go: the list rests in its first second and for a second after each
    /// captain it takes.
    bool RestsTaps() const { return !m_CanClickHeroItem; }
    HeroListType GetSelectHeroListType() const { return m_SelectHeroListType; }
    void OnClickComboBoxList();
    void UnSelectOpenPrepareHero();
    void UnSelectOpenHero();
    void UnSelectCloseHero();
    static void CheckIsCurrShowHint();

    /// The records in their order, for the tests.
    const Records& OpenRecords() const { return m_OpenHeroItemInfoList; }
    const Records& OpenPrepareRecords() const { return m_OpenPrepareHeroItemInfoList; }
    const Records& CloseRecords() const { return m_CloseHeroItemInfoList; }
    /// The sort key of an owned captain; the larger comes first.
    int64_t OpenSortKey(const FormatInfoHeroItemInfo& record, HeroListSortType type) const;
    int64_t OtherSortKey(const FormatInfoHeroItemInfo& record) const;

    Action<int, HeroInfoPage, bool> OnSetSelectHeroCallback1;

private:
    struct Group {
        HeroListType type;
        Records* records;
        std::vector<Ref<UIFormatInfoHeroItem>>* items;
        int* shown;
        Ref<ui::Table>* table;
        void (UIHeroInfoHeroList::*tap)(FormatInfoHeroItemInfo);
    };

    void OnFixedStep() override;
    void DetectAllHeroItemInfo();
    void SortOthers();
    void RankOpenHeroesByPower();
    void SetScrollView();
    void FillGroup(const Group& group);
    void SelectHero(HeroListType type, const FormatInfoHeroItemInfo& heroItemInfo);
    Group GroupOf(HeroListType type);
    void UnSelect(std::vector<Ref<UIFormatInfoHeroItem>>& items);
    /// Drops the summonable row of a captain who is owned now.
    bool RemoveSummonedItem();

    Ref<ComboBoxList> m_ComboboxList;
    Ref<ComboBoxNameCtrl> m_ComboboxNameCtrl;
    Ref<ui::Label> m_HeroCountLabel, m_HeroHintLabel;
    Ref<ui::ScrollView> m_HeroListScrollView;
    Ref<ui::Table> m_HeroListTable, m_OpenHeroListTable, m_CloseHeroListTable;
    Ref<Node> m_CloseTitleObj;
    Ref<ui::Label> m_CloseTitleLabel;
    Ref<Node> m_HeroItemPrefabObj;

    Records m_OpenPrepareHeroItemInfoList, m_OpenHeroItemInfoList, m_CloseHeroItemInfoList;
    std::vector<Ref<UIFormatInfoHeroItem>> m_OpenPrepareHeroItemList, m_OpenHeroItemList, m_CloseHeroItemList;
    int m_OpenPrepareHeroCount = 0, m_OpenHeroCount = 0, m_CloseHeroCount = 0;
    int m_TotalHeroCount = 0;

    int m_SelectHeroID = 0;
    HeroListType m_SelectHeroListType = HeroListType::CLOSE;
    bool m_IsInitDefaultHero = false;

    HeroListSortType m_HeroListSortType = HeroListSortType::POWER;
    std::vector<int64_t> m_OpenPowerList;
    std::map<int, int> m_OpenHeroIDAndPowerSortMap;

    float m_RefreshUpdateTimer = 0;
    bool m_CanClickHeroItem = false;
};
