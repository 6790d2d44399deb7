#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "platform/base/Delegate.h"

namespace ui {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui
class UITitleBgCtrl;
class UITroopInfoIconHero;

/// One player's troop in the troop details: a row that folds its ship rows away.
class UIMailTroopDetailExpandItem : public engine::Component {
public:
    struct Data {
        int titleIndex = 0;
        bool isExpand = true;
        bool isLeader = false;
        int64_t playerID = 0;
        int heroID = 0;
        std::string playerName;
        uint32_t power = 0;
        uint32_t dead = 0;
        uint32_t severelyWounded = 0;
        uint32_t slightlyWounded = 0;
        uint32_t remaining = 0;
    };

    void SetUp();
    void SetData(const Data& value);
    void SetHeroIcon(int heroId);
    void OnClickExpandBtn();
    void AddSubItem(const Ref<Node>& row) { m_SubItemObjList.push_back(row); }
    void ClearSubItems() { m_SubItemObjList.clear(); }
    /// Once its ship rows are added: a troop without ships has nothing to fold, so its row shows no arrow and takes
    /// no tap.
    void ShowFoldable();
    const Data& GetData() const { return data; }

    /// Hears the new state after each fold.
    Action<bool> OnClickCallback;

private:
    void OnClickRow(Ref<Node>) { OnClickExpandBtn(); }
    void FindParts();
    void TurnArrow();

    Ref<ui::Label> m_PlayerNameLabel, m_PowerLabel, m_DeadLabel, m_SeverelyWoundedLabel, m_SlightlyWoundedLabel,
        m_RemainingLabel;
    Ref<ui::Sprite> m_LeaderIcon;
    Ref<Node> m_HeroIconPos, m_ExpandIcon;
    Ref<UITroopInfoIconHero> m_IconHero;
    Data data;
    std::vector<Ref<Node>> m_SubItemObjList;
};

/// One design of ships under a troop in the troop details. A defence building has no wounded ships.
class UIMailTroopDetailSubItem : public engine::Component {
public:
    struct Data {
        std::string itemText, valueText;
        uint16_t shipID = 0;
        int shipType = 0;
        uint32_t power = 0;
        uint32_t dead = 0;
        uint32_t severelyWounded = 0;
        uint32_t slightlyWounded = 0;
        uint32_t remaining = 0;
    };

    static constexpr int kDefenceBuilding = 5;

    /// Works out what remained and the design's ship type, 0 for a design that the tables lack.
    static void Complete(Data& ship);

    void InitShipInfoItem();
    void SetData(const Data& value);
    void SetShipIcon(int shipId, int shipType);

private:
    Ref<ui::Label> m_PowerLabel, m_DeadLabel, m_SeverelyWoundedLabel, m_SlightlyWoundedLabel, m_RemainingLabel;
    Ref<Node> m_ShipLogoObj, m_IconShipObj, m_IconBuilding;
    Ref<ui::Sprite> m_LogoIcon, m_QualityFrame, m_QualityLevel;
    Data data;
};

/// The troops and ships of one side of a battle report, a row for each player that folds out the player's ships. The
/// rows are pooled for as long as the mail window lives.
class UI_MailTroopDetailsWindow : public TweenWindow {
public:
    void Show();
    void SetUp() override;
    void OnClose() override;
    void Close();
    void Clear();
    /// Adds a player's row with its ship rows under it.
    void GenerateItem(const UIMailTroopDetailExpandItem::Data& value,
                      const std::vector<UIMailTroopDetailSubItem::Data>& ships);
    void RepositionScrollView(bool isResetScrollView);

    /// The rows now shown, top to bottom.
    std::vector<Ref<UIMailTroopDetailExpandItem>> ShownRows() const;

    Ref<UITitleBgCtrl> m_TitleCtrl;
    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Table> m_Table;
    Ref<Node> m_ExpandItem, m_SubItem;
    FIELDS(m_TitleCtrl, m_ScrollView, m_Table, m_ExpandItem, m_SubItem);

private:
    Ref<UIMailTroopDetailExpandItem> GetExpandItemObject();
    Ref<UIMailTroopDetailSubItem> GetSubItemObject();
    void OnRowFolded(bool) { RepositionScrollView(false); }

    int m_ExpandIdx = 0;
    std::vector<Ref<UIMailTroopDetailExpandItem>> m_ExpandList;
    int m_SubItemIdx = 0;
    std::vector<Ref<UIMailTroopDetailSubItem>> m_SubItemList;
};
