#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/captains/HeroInfoEnums.h"
#include "client/fleet/formation/FormatInfoEnums.h"
#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
struct FreeGoInfo;
class ComboBoxList;
class ComboBoxNameCtrl;
class UIFormatInfoHeroItem;

/// The formation window's list of idle captains, from which the player picks one for the place being filled. By
/// default it recommends, for the kind of march, captains with the wanted specialities first, then by power; the top
/// two become the window's default captains. It reports a pick through the slots that the page fills.
class UIFormatInfoHeroList : public engine::Component {
public:
    using HeroOrderType = FormatInfoEnums::HeroOrderType;
    using SortType = HeroInfoEnums::HeroListSortType;
    static constexpr int MARCH_HERO_LIMIT_STAR_COUNT = 3;
    static constexpr std::string_view HERO_ITEM_PREFAB_PATH = "UI/FormatInfo/FormatInfoHeroItem";
    /// Specialities by kind of march, the most wanted first.
    using Preference = std::array<int, 6>;
    static constexpr Preference m_ExcelMining{1, 2, 4, 3, 5, 6};
    static constexpr Preference m_ExcelAttackBase{5, 3, 6, 2, 4, 1};
    static constexpr Preference m_ExcelAttackMob{6, 3, 5, 2, 4, 1};
    static constexpr Preference m_ExcelAttackTroop{3, 6, 5, 2, 4, 1};
    static constexpr Preference m_ExcelRallyBuild{3, 5, 6, 2, 4, 1};

    void SetUp();
    void SetHeroOrderType(HeroOrderType heroOrderType);
    void SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo) { m_SelectFreeGoInfo = std::move(selectFreeGoInfo); }
    void SetSelectHeroID(int firstHeroID, int secondHeroID);
    int GetFirstHeroID() const { return m_FirstHeroID; }
    int GetDefaultFirstHeroID() const { return m_FirstHeroID; }
    int GetSecondHeroID() const { return m_SecondHeroID; }
    int GetDefaultSecondHeroID() const { return m_SecondHeroID; }
    /// Changes an id only; rows and slots are left alone.
    void SetHeroID(HeroOrderType heroOrderType, int heroID);
    void UnSelectHero();
    void DetectHeroListSort(SortType heroListSortType);
    void SetSelectHero(FormatInfoHeroItemInfo heroItemInfo);
    static void CheckIsCurrShowHint();
    void OnClickComboBoxList();
    void RemoveMyAllHeroItemList();
    /// The preference table for the march order, if it has one.
    Maybe<Preference> PreferenceFor() const;
    const Maybe<std::vector<FormatInfoHeroItemInfo>>& Records() const { return m_HeroItemInfoList; }

    void RegisterOnSetSelectHeroCallback(Action<HeroOrderType, FormatInfoHeroItemInfo> callback) {
        OnSetSelectHeroCallback = std::move(callback);
    }
    void RegisterOnSetHeroTextureCallback(Action<HeroOrderType, std::string, int> callback) {
        OnSetHeroTextureCallback = std::move(callback);
    }
    void RegisterOnSetHeroNameCallback(Action<HeroOrderType, int> callback) {
        OnSetHeroNameCallback = std::move(callback);
    }
    void RegisterOnSelectHeroIDCallBack(Action<int, int> callback) { m_OnSelectHeroIDCallBack = std::move(callback); }
    void RegisterOnRefreshAllShipListInfoCallback(Action<bool> callback) {
        OnRefreshAllShipListInfoCallback = std::move(callback);
    }
    void RegisterOnRefreshIsCurrShowHintCallback1(Action<> callback) {
        OnRefreshIsCurrShowHintCallback1 = std::move(callback);
    }
    void RegisterOnRefreshIsCurrShowHintCallback2(Action<> callback) {
        OnRefreshIsCurrShowHintCallback2 = std::move(callback);
    }

    int m_FirstHeroID = 0;
    int m_SecondHeroID = 0;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;

protected:
    void OnEnabled() override;

private:
    void SetScrollView();
    void FillIfOutOfDate();
    bool IsListed(const FormatInfoHeroItemInfo& record) const;
    void DetectMyAllHeroItemInfo();
    void InitDefaultHero();
    void RankByPower();
    void ApplyPreference();
    void PlayVoice(int heroID) const;

    Ref<ComboBoxList> m_ComboboxList;
    Ref<ComboBoxNameCtrl> m_ComboboxNameCtrl;
    Ref<ui::Label> m_HeroCountLabel, m_HeroHintLabel;
    Ref<ui::Table> m_HeroListTable;
    Ref<Node> m_ItemPrefabObj;
    std::vector<Ref<UIFormatInfoHeroItem>> m_HeroItemList;
    int m_IdleHeroCount = 0;
    HeroOrderType m_SelectHeroOrderType = HeroOrderType::TWO_HERO_FIRST;
    Maybe<std::vector<FormatInfoHeroItemInfo>> m_HeroItemInfoList;
    bool m_IsInitDefaultHero = false;
    /// While the records are first read and sorted: the caller lists them once, after choosing the default captains.
    bool m_IsListingDeferred = false;
    /// The rows were left as they were while the list was hidden.
    bool m_RowsOutOfDate = false;
    std::map<int, int> m_HeroIDAndPowerSortMap;
    std::vector<int> m_SortPowerList;
    std::map<int, int> m_HeroIDAndRecommendSortMap;

    Action<HeroOrderType, FormatInfoHeroItemInfo> OnSetSelectHeroCallback;
    Action<HeroOrderType, std::string, int> OnSetHeroTextureCallback;
    Action<HeroOrderType, int> OnSetHeroNameCallback;
    Action<int, int> m_OnSelectHeroIDCallBack;
    Action<bool> OnRefreshAllShipListInfoCallback;
    Action<> OnRefreshIsCurrShowHintCallback1;
    Action<> OnRefreshIsCurrShowHintCallback2;
};
