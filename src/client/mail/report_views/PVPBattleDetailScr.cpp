/*
 * Draws the detail pages of a battle report: troops by tab, bonuses of both sides, and commanders
 * with damage. The troop page first copies the report into m_PVPDetailedData, and its tabs then
 * redraw from that copy without asking the report again. The bonus and commander pages read the
 * mail data by the report's ID, and the damage rows read units from the battle itself. A last
 * small component watches a scroll view and lays it out again when its content changes size.
 */
#include "client/mail/report_views/PVPBattleDetailScr.h"

#include <cmath>

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockPvpCmd.h"
#include "client/mail/report_views/BlockPvpStat.h"
#include "client/mail/report_views/SpaceStationRenderTexture.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(PVPBattleDetailScr);
REGISTER_COMPONENT(PvpBuffCtrl);
REGISTER_COMPONENT(PvpDetailCtrl);
REGISTER_COMPONENT(FollowContentSize);

namespace {

constexpr TextId kCaptains = 901309;
constexpr TextId kDamage = 901302;
constexpr TextId kKinds[] = {901321, 901322, 901323};
constexpr TextId kKills = 901311;
constexpr TextId kGroup{955000176};
constexpr TextId kTimes = 901286;
constexpr TextId kDefences = 901287;
constexpr TextId kStation = 901313;
constexpr TextId kDurability = 101000027;
constexpr TextId kShield = 101000013;
constexpr TextId kAttack = 903003;
constexpr TextId kSupport = 903005;
constexpr int kStationLevel = 5;
constexpr int kConsumeDefense = 30;
// The captain containers in the layout are numbered 0 to 3; further captains of a troop are not
// shown.
constexpr int kSlots = 4;
// Values that these panels show for what the report does not tell.
constexpr int kAttackerLevel = 12, kAttackerVip = 11, kDefenderLevel = 7, kDefenderVip = 3;
constexpr int kShipPercent = 60, kExperience = 777777;

// A whole percentage, rounded to the nearest: 1 of 3 gives 33 and 2 of 3 gives 67. Working in
// double keeps part * 100 from overflowing, and a sum of 0 gives 0 instead of a division by zero.
int ShareOf(int part, int sum) {
    return sum == 0 ? 0 : static_cast<int>(std::lround(static_cast<double>(part) * 100 / sum));
}

// Sets the bar to a fraction from value and most, such as 30 of 40 to 0.75; a most of 0 gives an
// empty bar. The group must not be null.
void SetBar(const Ref<Node>& group, int value, int most) {
    if (const Ref<ui::ProgressBar> bar = group->Find<ui::ProgressBar>("Progress")) {
        bar->SetValue(most == 0 ? 0 : static_cast<float>(value) / static_cast<float>(most));
    }
}

}  // namespace

// Troops

void PVPBattleDetailScr::OnCreated() {
    if (m_SpaceStation) m_SpaceStationRenderTexture = m_SpaceStation->GetComponent<SpaceStationRenderTexture>();
    if (m_HorizontalTab) m_TabButtonTable = m_HorizontalTab->GetComponent<HorizontalTab>();
}

// The unit ids are not needed here, as this page counts its ships by troop.
void PVPBattleDetailScr::SetReport(Shared<BaseWarBattleReport> report, const std::vector<int>&,
                                   const std::vector<int>&) {
    m_CurReport = std::move(report);
    // Has to run before the tabs are made, since they take their number from FleetCount.
    InputPVPDetailedData();
    if (m_TabButtonTable) {
        std::vector<std::string> titles;
        // Titles count from 1 while the tab index counts from 0, so the tab titled with 2 shows
        // FleetListData entry 1.
        for (int i = 0; i < m_PVPDetailedData.FleetCount; ++i) titles.push_back(Format::Text(kGroup, i + 1));
        m_TabButtonTable->SetUp(titles, 0);
        m_TabButtonTable->RegisterOnClickTab({this, &PVPBattleDetailScr::showTabList});
        m_TabButtonTable->setShowNumBtn(m_PVPDetailedData.FleetCount);
    }
    if (m_SpaceStationRenderTexture) {
        m_SpaceStationRenderTexture->setGameObject(kStationLevel);
        if (const Ref<ui::Picture> hologram = m_04Home ? m_04Home->Find<ui::Picture>("Hologram") : nullptr)
            hologram->SetTexture(m_SpaceStationRenderTexture->Texture());
    }
    // The first troop is drawn at once, without waiting for a tap; with no troops the index is out
    // of range and nothing is drawn.
    showTabList(0);
}

void PVPBattleDetailScr::InputPVPDetailedData() {
    // Clearing first means that a null report leaves no fleets, and no troop of the former report
    // remains.
    m_PVPDetailedData = {};
    if (!m_CurReport) return;
    // The battle is calculated before the counts and statistics below are read from the report.
    m_CurReport->BattleCalculate();
    const int troops = std::max(m_CurReport->GetTroopCount(), 0);
    m_PVPDetailedData.FleetCount = troops;
    for (int t = 0; t < troops; ++t) {
        FleetData_oneData troop;
        // Gives a ship an id that tells its troop as well: ship 3 of troop 2 gets 203. The ids
        // stay distinct while a troop has at most 100 ships.
        const int base = 100 * t;
        for (int k = 0; k < m_CurReport->GetTroopCaptainCount(t); ++k) {
            // A captain or rank that the data does not hold still gets an entry, with an empty
            // name and zeros, so positions in the list match the report's.
            const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(m_CurReport->GetTroopCaptainID(t, k));
            const Maybe<CaptainRankData> rank =
                captain ? SysPluginCaptain::GetRankData(captain->m_Rank) : Maybe<CaptainRankData>();
            // Name is the name of the captain's rank, and State carries the captain's type, which
            // showHeroTeam tests for its lock mark.
            troop.HeroListData.push_back({.Id = k,
                                          .Name = rank ? Format::GetTextData(rank->m_NameID) : std::string(),
                                          .LV = captain ? captain->m_Lv : 0,
                                          .Grade = captain ? captain->m_Rank : 0,
                                          .State = captain ? captain->m_CaptainType : 0});
        }
        int physical = 0;
        int optical = 0;
        int overTime = 0;
        std::vector<UnitStatistics> statistics;
        const int ships = std::max(m_CurReport->GetTroopShipCount(t), 0);
        // Two passes are needed: a share can be worked out only when the troop's sums are
        // complete, so this one adds up and keeps the statistics for the next.
        for (int s = 0; s < ships; ++s) {
            // A ship without statistics counts as having done no damage and no kills.
            const UnitStatistics stat = m_CurReport->GetTroopShipStatistics(t, s).Or({});
            physical += stat.DMG_PHY;
            optical += stat.DMG_OPT;
            overTime += stat.DMG_DOT;
            statistics.push_back(stat);
        }
        for (int s = 0; s < ships; ++s) {
            const Maybe<ShipData> row = SysPluginData::GetShipData(m_CurReport->GetTroopShipDataID(t, s));
            const std::string icon = row ? std::string(row->m_IconName) : std::string();
            const std::string name = row ? Format::GetTextData(row->m_NameID) : std::string();
            const UnitStatistics& stat = statistics.at(s);
            // Shares are taken for each kind apart, against the troop's sum of that kind: two
            // ships with 30 and 10 physical damage get a Power of 75 and 25. State carries the
            // ship's quality.
            troop.ShipListData.push_back({.ServerID = base + s,
                                          .IconName = icon,
                                          .Name = name,
                                          .LV = row ? row->m_LV : 0,
                                          .State = row ? row->m_Quality : 0,
                                          .Power = ShareOf(stat.DMG_PHY, physical),
                                          .Laser = ShareOf(stat.DMG_OPT, optical),
                                          .Normal = ShareOf(stat.DMG_DOT, overTime)});
            // A ship gets its entry even with no kills, so this list is as long as the ship list.
            troop.killNunData.push_back({.IconName = icon, .Name = name, .KillNum = stat.UNIT_DESTROY});
        }
        troop.heroCount = static_cast<int>(troop.HeroListData.size());
        troop.shipCount = troop.killTypeCount = ships;
        troop.ConsumeDefense = kConsumeDefense;
        m_PVPDetailedData.FleetListData.push_back(std::move(troop));
    }
}

void PVPBattleDetailScr::showTabList(int Index) {
    // Also covers a tab tapped when there is no data.
    if (Index < 0 || Index >= engine::Count(m_PVPDetailedData.FleetListData)) return;
    const FleetData_oneData& troop = m_PVPDetailedData.FleetListData.at(Index);
    showHeroTeam(troop);
    showShipTeam(troop);
    showKillTeam(troop);
    showSpaceStation();
    // The sections are stacked in this table, so it is laid out last, after their rows have been
    // made.
    if (m_table) m_table->Reposition();
}

void PVPBattleDetailScr::showHeroTeam(const FleetData_oneData& troop) {
    if (!m_01Team) return;
    SetTextAt(m_01Team, "Label", Format::GetTextData(kCaptains));
    for (int i = 0; i < kSlots; ++i) {
        const Ref<Node> container = m_01Team->Find("Grid_Menu/HeroContainer" + std::to_string(i));
        if (!container) continue;
        // With two captains, containers 0 and 1 are shown and filled, 2 and 3 are hidden.
        const bool shown = i < engine::Count(troop.HeroListData);
        container->SetActive(shown);
        if (!shown) continue;
        const FleetData_heroListData_heroData& hero = troop.HeroListData.at(i);
        SetTextAt(container, "LvSprite/Label", "Lv:  " + std::to_string(hero.LV));
        ShowAt(container, "LockContainer", hero.State != 1);
    }
}

void PVPBattleDetailScr::showShipTeam(const FleetData_oneData& troop) {
    if (!m_02Team) return;
    SetTextAt(m_02Team, "Label2", Format::GetTextData(kDamage) + "????");
    for (int i = 0; i < 3; ++i) {
        SetTextAt(m_02Team, "Container" + std::to_string(i + 1) + "/Label", Format::GetTextData(kKinds[i]));
    }
    const Ref<ui::Table> table = m_02Team->Find<ui::Table>("infoContainer/Table");
    if (!table || !m_ShipContainer) return;
    // The rows of the tab shown before go first; otherwise the new ones would be added below them.
    DiscardChildren(table->GetNode());
    for (int i = 0; i < engine::Count(troop.ShipListData); ++i) {
        const FleetData_shipListData_shipData& ship = troop.ShipListData.at(i);
        const Ref<Node> row = m_ShipContainer->Clone(table->GetNode());
        PlaceUnder(row, nullptr);
        row->SetName(std::to_string(i));
        row->SetActive(true);
        SetTextAt(row, "Label", ship.Name);
        // The bars take running sums, so a longer one reaches past the one before it: shares of
        // 20, 30 and 10 give 0.2, 0.5 and 0.6. The background bar and the label take the last sum.
        const float shares[] = {static_cast<float>(ship.Power), static_cast<float>(ship.Power + ship.Laser),
                                static_cast<float>(ship.Power + ship.Laser + ship.Normal)};
        const std::string_view bars[] = {"RedSprite", "YellowSprite", "BlueSprite"};
        for (int b = 0; b < 3; ++b) {
            if (const Ref<ui::ProgressBar> bar = row->Find<ui::ProgressBar>("PowerContainer/" + std::string(bars[b]))) {
                bar->SetValue(shares[b] / 100);
            }
        }
        if (const Ref<ui::ProgressBar> back = row->Find<ui::ProgressBar>("PowerContainer/BgSprite"))
            back->SetValue(shares[2] / 100);
        SetTextAt(row, "PowerContainer/Container/Label", Format::Percent(ship.Power + ship.Laser + ship.Normal));
        ShowAt(row, "lockContainer", ship.State == 2);
        // 2 shows the lock and leaves the repair mark as the template has it, 3 shows the repair
        // mark, and other values hide both.
        if (ship.State != 2) ShowAt(row, "RepairContainer", ship.State == 3);
    }
    table->Reposition();
}

// Fills one half of a kill row; the caller makes sure that the container exists.
void PVPBattleDetailScr::setKillContainer(const Ref<Node>& container, const FleetData_killNumData& kill) {
    SetTextAt(container, "Container1/NameLabel", kill.Name);
    SetTextAt(container, "Container1/NumLabel", Format::Text(kTimes, kill.KillNum));
}

void PVPBattleDetailScr::showKillTeam(const FleetData_oneData& troop) {
    if (!m_03Team) return;
    SetTextAt(m_03Team, "Label", Format::GetTextData(kKills));
    const Ref<ui::Table> table = m_03Team->Find<ui::Table>("Table");
    if (!table || !m_KillNumContainer) return;
    DiscardChildren(table->GetNode());
    const int kills = engine::Count(troop.killNunData);
    // Two kills share a row, rounded up: 5 entries make 3 rows, holding 0 and 1, 2 and 3, and 4
    // alone. The left index 2 * r is always within the list.
    for (int r = 0; r < (kills + 1) / 2; ++r) {
        const Ref<Node> row = m_KillNumContainer->Clone(table->GetNode());
        PlaceUnder(row, nullptr);
        row->SetActive(true);
        if (const Ref<Node> left = row->Find("LeftContainer")) setKillContainer(left, troop.killNunData.at(2 * r));
        const Ref<Node> right = row->Find("RightContainer");
        if (!right) continue;
        // An odd count leaves the last right half without an entry, so it is hidden rather than
        // left with the template's text.
        right->SetActive(2 * r + 1 < kills);
        if (2 * r + 1 < kills) setKillContainer(right, troop.killNunData.at(2 * r + 1));
    }
    // The row for the defences comes after the kills and gets just its caption.
    if (m_BuildingContainer) {
        const Ref<Node> building = m_BuildingContainer->Clone(table->GetNode());
        PlaceUnder(building, nullptr);
        building->SetActive(true);
        SetTextAt(building, "Label", Format::GetTextData(kDefences));
    }
    table->Reposition();
}

void PVPBattleDetailScr::showSpaceStation() {
    if (!m_04Home) return;
    SetTextAt(m_04Home, "Label", Format::GetTextData(kStation));
    const Ref<Node> data = m_04Home->Find("Content/Data");
    if (!data) return;
    // These numbers belong to the whole report, not to a troop, so they are the same whichever tab
    // is open.
    const PVPDetailedData& d = m_PVPDetailedData;
    if (const Ref<Node> hull = data->Find("Durability")) {
        SetBar(hull, d.HP, d.maxHp);
        SetTextAt(hull, "Number/Label", std::to_string(d.HP) + "/" + std::to_string(d.maxHp));
        SetTextAt(hull, "Title/Label", Format::GetTextData(kDurability));
    }
    if (const Ref<Node> shield = data->Find("Weapon01")) {
        SetBar(shield, d.Shield, d.maxShield);
        SetTextAt(shield, "Number/Label", std::to_string(d.Shield) + "/" + std::to_string(d.maxShield));
        SetTextAt(shield, "Title/Label", Format::GetTextData(kShield));
    }
    // Both weapon lines show a dash in place of a number.
    for (const auto& [path, text] : {std::pair{"Weapon02", kAttack}, std::pair{"Weapon03", kSupport}}) {
        if (const Ref<Node> weapon = data->Find(path)) {
            SetTextAt(weapon, "Number/Label", "-");
            SetTextAt(weapon, "Title/Label", Format::GetTextData(text));
        }
    }
}

// Bonuses

std::string PvpBuffCtrl::ToString(const UserMapInfo& map) {
    // Map 3 at 120, 45 reads "G:3, X:120, Y:45".
    return "G:" + std::to_string(map.map_id) + ", X:" + std::to_string(map.map_x) + ", Y:" + std::to_string(map.map_y);
}

void PvpBuffCtrl::SetReport(Shared<BattleReportBase> report) {
    if (!report) return;
    UserMapInfo attacker;
    report->GetAtkMap(attacker.map_id, attacker.map_x, attacker.map_y);
    SetData(true, report->AtkPlayerName(), kAttackerLevel, kAttackerVip, attacker);
    UserMapInfo defender;
    report->GetDefMap(defender.map_id, defender.map_x, defender.map_y);
    SetData(false, report->DefPlayerName(), kDefenderLevel, kDefenderVip, defender);
    // The two sides are filled in the same way; the flag picks the side in the mail data as well
    // as the widgets.
    for (const bool atk : {true, false}) {
        std::vector<std::pair<int, int>> buffs;
        const int count = SysPluginMail::GetBattleReportBuffInfoCount(atk, report->ID());
        for (int i = 0; i < count; ++i) {
            int type = 0;
            int value = 0;
            // An entry that cannot be read is left out, so a side may get fewer rows than count.
            if (SysPluginMail::GetBattleReportGetBuffInfo(atk, report->ID(), i, type, value))
                buffs.emplace_back(type, value);
        }
        // The pair 0, 0 stands for no bonus, and SetBuffData shows it as NONE; so a side always
        // has at least one row.
        if (buffs.empty()) buffs.emplace_back(0, 0);
        SetBuff(atk, buffs);
    }
}

void PvpBuffCtrl::SetData(bool IsAtk, std::string_view Name, int Lv, int Vip, const UserMapInfo& Map) {
    SetTextIfPresent(IsAtk ? m_AtkName : m_DefName, Name);
    SetTextIfPresent(IsAtk ? m_AtkLv : m_DefLv, "LV\n" + std::to_string(Lv));
    SetTextIfPresent(IsAtk ? m_AtkPos : m_DefPos, ToString(Map));
    const Ref<ui::Label>& ones = IsAtk ? m_AtkVip1 : m_DefVip1;
    const Ref<ui::Label>& tens = IsAtk ? m_AtkVip10 : m_DefVip10;
    const Ref<ui::Label>& single = IsAtk ? m_AtkVipS : m_DefVipS;
    // A level of two digits uses a label for each, 12 giving 1 and 2, while a level below 10 uses
    // a single label of its own. The labels not in use are hidden.
    const bool two = Vip >= 10;
    ShowIfPresent(ones, two);
    ShowIfPresent(tens, two);
    ShowIfPresent(single, !two);
    if (two) {
        SetTextIfPresent(ones, std::to_string(Vip % 10));
        SetTextIfPresent(tens, std::to_string(Vip / 10));
    } else {
        SetTextIfPresent(single, std::to_string(Vip));
    }
}

void PvpBuffCtrl::SetBuff(bool IsAtk, const std::vector<std::pair<int, int>>& buffs) {
    const Ref<ui::Grid>& grid = IsAtk ? m_AtkGrid : m_DefGrid;
    const Ref<Node>& item = IsAtk ? m_AtkItem : m_DefItem;
    if (!grid || !item) return;
    const std::vector<Ref<Node>> children = grid->GetNode()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Active rows are the copies of an earlier call. An inactive child stays, so a template
        // kept in the grid can be cloned again.
        if ((*child)->IsActive()) Discard(*child);
    }
    for (const std::pair<int, int>& buff : buffs) {
        const Ref<Node> row = item->Clone(grid->GetNode());
        PlaceUnder(row, nullptr);
        row->SetActive(true);
        SetBuffData(row, buff);
    }
    grid->Reposition();
    // The frame grows by one cell height a row: three rows of 40 take 120, plus EXTRA_HEIGHT for
    // what surrounds them.
    if (m_TableFrame) m_TableFrame->SetHeight(static_cast<float>(buffs.size()) * grid->cell.y + EXTRA_HEIGHT);
}

void PvpBuffCtrl::SetBuffData(const Ref<Node>& row, std::pair<int, int> buff) {
    const auto [type, value] = buff;
    if (type == 0 && value == 0) {
        SetTextAt(row, "Content/Name/Label", "NONE");
        SetTextAt(row, "Content/Number/Label", "");
        return;
    }
    SetTextAt(row, "Content/Number/Label", engine::ToText(value, "+#,0"));
    // The lookup goes through the plugin, so it is skipped when there is no instance. Without data
    // the type's number is shown in place of a name, which still tells the rows apart.
    const Maybe<BuffTypeData> data =
        SysPlugin::instance ? SysPluginBuff::FuncGameData_GetBuffTypeData(type) : Maybe<BuffTypeData>();
    SetTextAt(row, "Content/Name/Label", data ? Format::GetTextData(data->m_NameID) : std::to_string(type));
}

// Commanders and damage

void PvpDetailCtrl::SetReport(Shared<BattleReportBase> report, const std::vector<int>& atkIds,
                              const std::vector<int>& defIds) {
    // The commander cells come from the report alone; the unit ids serve the damage rows.
    if (!report) return;
    _SetCmdState(*report);
    _SetDamageState(*report, atkIds, defIds);
}

void PvpDetailCtrl::_SetCmdState(const BattleReportBase& report) {
    if (!m_BlockPvpCmd) return;
    // A negative count is taken as 0, so it cannot shorten the list of the other group.
    const int own = std::max(SysPluginMail::GetBattleReportAtkShipCount(report.ID()), 0);
    const int rally = std::max(SysPluginMail::GetBattleReportRallyMemberCount(report.ID()), 0);
    m_BlockPvpCmd->SetCount(own + rally);
    for (int i = 0; i < own + rally; ++i) {
        // The player's own ships fill the first cells and the rally members follow: with 3 own and
        // 2 rally ships, cells 3 and 4 are partners and read rally entries 0 and 1.
        const bool partner = i >= own;
        const Maybe<BattleReport_ShipTypeInfo> ship =
            partner ? SysPluginMail::GetBattleReportRallyMemberShipInfo(report.ID(), i - own)
                    : SysPluginMail::GetBattleReportAtkShipInfo(report.ID(), i);
        // A ship that cannot be read leaves its cell as the template has it, and the cells after
        // it keep their places.
        if (!ship) continue;
        m_BlockPvpCmd->SetData(i, ship->CaptainId, ship->DataID, kShipPercent, kExperience, partner);
    }
}

void PvpDetailCtrl::_SetDamageState(const BattleReportBase& report, const std::vector<int>& atkIds,
                                    const std::vector<int>& defIds) {
    if (!m_BlockPvpStat) return;
    // Both columns get as many rows as the longer side, so they line up: with 5 attackers and 3
    // defenders, the last two defender rows stay empty.
    const int most = std::max(engine::Count(atkIds), engine::Count(defIds));
    m_BlockPvpStat->SetAtkCount(most, engine::Count(atkIds));
    m_BlockPvpStat->SetDefCount(most, engine::Count(defIds));
    const int ownAtk = SysPluginMail::GetBattleReportAtkShipCount(report.ID());
    const int ownDef = SysPluginMail::GetBattleReportDefShipCount(report.ID());
    for (const bool atk : {true, false}) {
        const std::vector<int>& ids = atk ? atkIds : defIds;
        for (int i = 0; i < engine::Count(ids); ++i) {
            const int unit = ids.at(i);
            // A unit without statistics or data still gets its row, with zeros and an empty name.
            const UnitStatistics stat = SysPluginBattleSingle::FuncBattle_GetUnitStatistics(unit).Or({});
            const Maybe<UnitData> data = SysPluginBattleSingle::FuncBattle_GetUnitData(unit);
            const std::string name = data ? Format::GetTextData(data->m_NameID) : std::string();
            // Both start at 0, and a maximum of 0 makes SetHP show 0 percent instead of dividing
            // by it.
            int cur = 0;
            int max = 0;
            SysPluginBattleSingle::FuncBattle_GetUnitHP(unit, cur, max);
            // Units past the side's own ship count are partners, which needs the ids to list the
            // side's own ships first: with 3 own ships, ids at index 3 and above are partners.
            const bool partner = i >= (atk ? ownAtk : ownDef);
            if (atk) {
                m_BlockPvpStat->SetAtkData(i, name, stat, cur, max, partner);
            } else {
                m_BlockPvpStat->SetDefData(i, name, stat, cur, max, partner);
            }
        }
    }
}

// Following the content's size

void FollowContentSize::OnStarted() {
    m_ScrollView = GetNode()->FindInChildren<ui::ScrollView>(true);
    if (!m_ScrollView) return;
    // The first direct child that has a widget is taken as the content, so the order of the
    // children in the layout matters.
    for (const Ref<Node>& child : m_ScrollView->GetNode()->Children()) {
        if (child->GetComponent<ui::Widget>()) {
            m_Content = child;
            break;
        }
    }
    // Noting the size at the start keeps the first frame from counting as a change.
    if (m_Content) m_Size = m_Content->GetComponent<ui::Widget>()->Size();
}

void FollowContentSize::OnLateFrame() {
    if (!m_Content || !m_ScrollView) return;
    // The widget needs no test, because OnStarted picked this child for having one.
    const Vec2 size = m_Content->GetComponent<ui::Widget>()->Size();
    if (size == m_Size) return;
    // Stored before the layout runs, so one change is handled once; if the layout itself alters
    // the content's size, the next frame notices that and runs again.
    m_Size = size;
    // The scroll position was set for the old size, so it is reset before the table is laid out
    // anew.
    m_ScrollView->ResetPosition();
    if (const Ref<ui::Table> table = GetNode()->FindInChildren<ui::Table>(true)) table->Reposition();
}
