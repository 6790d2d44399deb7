/*
 * Declares the parts of an intro page: lines that show one record each, tables that keep lists of
 * such lines, and the page that holds the tables. A record goes into a line in two steps: a setter
 * such as SetHunterInfoIntroItemInfo stores it, and SetIntroItem or its sibling then shows it, so
 * the setter has to come first. The three tables share one base and differ in the prefab path they
 * hand to it and in the type of their row list. A change to another hunter page leaves through one
 * registered callback.
 */
#pragma once

#include <string_view>
#include <vector>

#include "client/galaxy/events/HunterEnums.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/galaxy/map_events/hunter_info/HunterInfoRows.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

// The members below are handles to these types, for which the names are enough, so users of this
// header do not pull in the widget headers.
class TabButton;
class UIHintItemIcon;
class UITitleBgCtrl;
namespace ui {
class Label;
class Panel;
class ScrollSpring;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui

/// A text block of the intro tab.
class UIHunterInfoIntroItem : public engine::Component {
public:
    void InitIntroItem();
    // Stores the record and touches no label; the old texts stay on screen until SetIntroItem
    // runs.
    void SetHunterInfoIntroItemInfo(const Maybe<HunterInfoIntroItemInfo>& info) { m_HunterInfoIntroItemInfo = info; }
    /// Shows the record set last; without one, empty texts.
    void SetIntroItem();

private:
    Ref<ui::Label> m_TitleLabel, m_ContentLabel;
    // Holds no record until the setter has been called with one, and can be emptied again by
    // passing an empty Maybe.
    Maybe<HunterInfoIntroItemInfo> m_HunterInfoIntroItemInfo;
};

/// A card of the unit tab.
class UIHunterInfoUnitItem : public engine::Component {
public:
    void InitUnitItem();
    // Stores the record as the intro item does; the card changes with the next SetUnitItem.
    void SetHunterInfoUnitItemInfo(const Maybe<HunterInfoUnitItemInfo>& info) { m_HunterInfoUnitItemInfo = info; }
    void SetUnitItem();

private:
    Ref<ui::Sprite> m_UnitIcon;
    Ref<ui::Label> m_TitleLabel, m_ContentLabel;
    Maybe<HunterInfoUnitItemInfo> m_HunterInfoUnitItemInfo;
};

/// A ranking range of a reward group: a medal for the first three places or the range, and the items.
class UIHunterInfoRewardItem : public engine::Component {
public:
    static constexpr std::string_view HINT_ITEM_ICON_PREFAB_PATH = "prefabs/Common/ItemIcon/HintItemIcon";
    // Slot 0 takes the place, padded to two digits: place 3 gives icon_ranking03. The sprite names
    // have to keep the leading zero.
    static constexpr std::string_view ICON_RANKING_PATH = "icon_ranking{0:00}";
    // Slots 0 and 1 take the two ends of the range: 4 and 10 give 4-10.
    static constexpr std::string_view RANKING_INTERVAL_STRING = "{0}-{1}";
    static constexpr int kRelays = 20;

    void InitRewardItem();
    // Stores the record; the medal, the range and the items follow with SetRewardItem.
    void SetHunterInfoRewardItemInfo(const Maybe<HunterInfoRewardItemInfo>& info) { m_HunterInfoRewardItemInfo = info; }
    void SetRewardItem();
    /// Even rows are dark, odd ones light.
    void ToggleBgObj(int index);
    void DetectRank();
    void DetectItemList();

    // Equal factors on x and y keep the proportions of an icon: 100 by 100 becomes 85 by 85. The
    // depth stays at 1.
    Vec3 m_HintItemIconScale{0.85f, 0.85f, 1};

private:
    void OnDisabled() override;
    void Relay();

    Ref<Node> m_HintItemIconPrefabObj, m_DarkBgObj, m_LightBgObj;
    Ref<ui::Sprite> m_RankingLogo;
    Ref<ui::Label> m_RankingLabel;
    Ref<ui::Table> m_ItemTable;
    Maybe<HunterInfoRewardItemInfo> m_HunterInfoRewardItemInfo;
    std::vector<Ref<UIHintItemIcon>> m_HintItemIconList;
    RelaySequence m_Relay;
    FIELDS(m_HintItemIconScale);
};

/// The rewards of one ranking: of a round, or of the whole event.
class UIHunterInfoRewardGroup : public engine::Component {
public:
    static constexpr std::string_view HUNTER_INFO_REWARD_ITEM_PREFAB_PATH =
        "UI/HunterInfo/IntroPage/HunterInfoRewardItem";

    void InitRewardGroup();
    void SetTitleLabel(const std::string& caption);
    void DetectRewardGroup(int modulusID);
    void ShowGapObj(bool show);

private:
    void Relay();

    Ref<Node> m_RewardItemPrefabObj, m_TitleObj, m_GapObj;
    Ref<ui::Table> m_ThisTable, m_RewardTable;
    Ref<ui::Label> m_TitleLabel, m_TitleRewardLabel, m_TitleRankLabel;
    std::vector<Ref<UIHunterInfoRewardItem>> m_RewardItemList;
    RelaySequence m_Relay;
};

/// What the three tables of the intro page share: a row template, the table on the node, its parent scroll view and
/// the reset of that view.
class UIHunterInfoTableBase : public engine::Component {
public:
    static constexpr int kRelays = 10;

    void ScrollViewReposition();
    // This flag and the next start out false and are protected, so code outside the tables can
    // read them but not set them.
    bool IsScrolling() const { return isScrolling_; }
    bool IsTriggerEdge() const { return isTriggerEdge_; }

protected:
    // The prefab path is the one thing that the derived tables pass in, which lets a single setup
    // serve all three.
    void InitTable(std::string_view prefabPath);
    void StartRelay();
    void Relay();
    // Takes the row as a plain node, because the base does not know the row types; the typed lists
    // live in the derived tables.
    void AfterRow(const Ref<Node>& row);

    Ref<Node> m_PrefabObj;
    Ref<ui::ScrollView> m_ParentScrollView;
    Ref<ui::Table> m_ThisTable;
    Ref<ui::ScrollSpring> m_SpringPanel;
    Ref<ui::Panel> m_Panel;
    Vec3 m_OriginalPos;
    bool isScrolling_ = false;
    bool isTriggerEdge_ = false;
    RelaySequence m_Relay;

private:
    void OnDragStarted_();
    void OnDragFinished_();
};

// The table of the text blocks. InitIntroTable names the row prefab to the base and belongs before
// DetectIntroTable, which deals with the rows.
class UIHunterInfoIntroTable : public UIHunterInfoTableBase {
public:
    static constexpr std::string_view HUNTER_INFO_INTRO_ITEM_PREFAB_PATH =
        "UI/HunterInfo/IntroPage/HunterInfoIntroItem";
    void InitIntroTable() { InitTable(HUNTER_INFO_INTRO_ITEM_PREFAB_PATH); }
    void DetectIntroTable();
    // Gives the table's own list, not a copy, so a reference kept across a rebuild shows the
    // changed rows.
    const std::vector<Ref<UIHunterInfoIntroItem>>& Rows() const { return m_IntroItemList; }

private:
    std::vector<Ref<UIHunterInfoIntroItem>> m_IntroItemList;
};

// The table of the unit cards, with the same order of calls as the intro table: InitUnitTable,
// then DetectUnitTable.
class UIHunterInfoUnitTable : public UIHunterInfoTableBase {
public:
    static constexpr std::string_view HUNTER_INFO_UNIT_ITEM_PREFAB_PATH = "UI/HunterInfo/IntroPage/HunterInfoUnitItem";
    void InitUnitTable() { InitTable(HUNTER_INFO_UNIT_ITEM_PREFAB_PATH); }
    void DetectUnitTable();
    const std::vector<Ref<UIHunterInfoUnitItem>>& Rows() const { return m_UnitItemList; }

private:
    std::vector<Ref<UIHunterInfoUnitItem>> m_UnitItemList;
};

// The table of the reward groups. Its rows are groups that hold reward items of their own, so the
// rewards are nested one level deeper than the texts and the units.
class UIHunterInfoRewardTable : public UIHunterInfoTableBase {
public:
    static constexpr std::string_view HUNTER_INFO_REWARD_GROUP_PREFAB_PATH =
        "UI/HunterInfo/IntroPage/HunterInfoRewardGroup";
    void InitRewardTable() { InitTable(HUNTER_INFO_REWARD_GROUP_PREFAB_PATH); }
    void DetectRewardTable();
    // Static, since the caption depends on the id alone; it can be asked for without a table.
    static std::string GetTitleTextByModulusID(int modulusID);
    const std::vector<Ref<UIHunterInfoRewardGroup>>& Rows() const { return m_RewardGroupList; }

private:
    std::vector<Ref<UIHunterInfoRewardGroup>> m_RewardGroupList;
};

/// The intro page: three tabs over the tables of the intro texts, the units and the rewards. Each visit of a tab
/// rebuilds its table from the manager's lists, refilling the rows it made before.
class UIHunterInfoIntroPage : public engine::Component {
public:
    using HunterInfoPage = HunterEnums::HunterInfoPage;
    using Tab = HunterEnums::HunterInfoIntroPageTab;
    static constexpr std::string_view TAB_BUTTON_02_PREFAB_PATH = "UI/Common/TabButton";

    void SetUp();
    void InitTitleCtrl();
    void InitContent();
    void InitTabList();
    void ToggleIntroTabContent(Tab tab);
    void OnClickTabButton(int index);
    void CheckTabButtonListSelecAnim(int index);
    // Goes to the intro tab whatever tab was shown before.
    void DetectIntroPage() { ToggleIntroTabContent(Tab::INTRO); }
    void OnClickBackBtn();
    void OnClickCloseBtn();
    // There is room for one callback: a second registration replaces the first.
    void RegisterOnToggleHunterInfoPageCallback(Action<HunterInfoPage> callback) {
        OnToggleHunterInfoPageCallback = std::move(callback);
    }

    // The table getters hand out a handle that is null as long as the page has not found its
    // table.
    Ref<UIHunterInfoIntroTable> IntroTable() const { return m_HunterInfoIntroTable; }
    Ref<UIHunterInfoUnitTable> UnitTable() const { return m_HunterInfoUnitTable; }
    Ref<UIHunterInfoRewardTable> RewardTable() const { return m_HunterInfoRewardTable; }
    // A reference to the page's own list, under the same rule as the rows of the tables.
    const std::vector<Ref<TabButton>>& TabButtons() const { return m_TabButtonList; }

private:
    void Relay();

    Ref<Node> m_TabButton02PrefabObj;
    Ref<UITitleBgCtrl> m_TitleBgCtrl;
    Ref<ui::Table> m_TabListTable;
    Ref<UIHunterInfoIntroTable> m_HunterInfoIntroTable;
    Ref<UIHunterInfoUnitTable> m_HunterInfoUnitTable;
    Ref<UIHunterInfoRewardTable> m_HunterInfoRewardTable;
    std::vector<Ref<TabButton>> m_TabButtonList;
    Action<HunterInfoPage> OnToggleHunterInfoPageCallback;
    RelaySequence m_Relay;
};
