/*
 * Fills two report sections, a battle's score and a station's condition. For a score, SetUp either
 * reads the counts held by a stellar war report or, for an ordinary battle, rebuilds the fight in
 * the battle simulator with Simulate and turns the attackers' losses into numbers with SetReport.
 * Both ways end in the overload that writes the labels found by OnCreated. The simulator is
 * reached through static calls, so its setup is shared state, and Simulate starts by initialising
 * it. The station section looks up its inner nodes anew on each call.
 */
#include "client/mail/report_views/ScoreBlockScr.h"

#include "client/battle/regional/BattleReportBase.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockBattleTitle.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/MailEnums.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(ScoreBlockScr);
REGISTER_COMPONENT(SpaceStationStatusBlockScr);

namespace {

constexpr TextId kTitle = 901211;
constexpr TextId kStation = 901313;
constexpr TextId kHull = 903000;
constexpr TextId kShield = 903001;
constexpr TextId kDps = 903006;
constexpr int kSeconds = 120;
constexpr int kWhole = 10000;
constexpr int kModules = 7;

void Caption(const Ref<Node>& container, TextId text) {
    if (container) SetTextAt(container, "NameLabel", SysPlugin::Sys_GetTextData(text));
}

/// A ship entry of a report as a unit of the simulator, with its modules in slot order.
int AddShip(bool attacking, const BattleReport_ShipTypeInfo& ship) {
    const int unit = SysPluginBattleSingle::AddUnitByID(attacking, ship.DataID, true, 0, 0, kWhole, kWhole);
    // The first empty slot ends the list, so modules {5, 0, 7} add only module 5 in slot 0. A full
    // ship stops at kModules.
    for (int slot = 0; slot < kModules && ship.ModuleDataId.at(slot) != 0; ++slot) {
        SysPluginBattleSingle::AddWeaponByID(unit, ship.ModuleDataId.at(slot), slot);
    }
    return unit;
}

std::string Grouped(int value) {
    return Format::LongValueFormat(int64_t{value});
}

}  // namespace

void ScoreBlockScr::OnCreated() {
    m_Titel = Find("Titel");
    m_Container = Find("Container");
    // Without the container every number label stays null, and later code has to cope with that.
    if (!m_Container) return;
    m_Co0 = m_Container->Find("Container0");
    m_Co1 = m_Container->Find("Container1");
    m_Co2 = m_Container->Find("Container2");
    m_Co3 = m_Container->Find("Container3");
    m_Co4 = m_Container->Find("Container4");
    Caption(m_Co0, 901301);
    Caption(m_Co1, 901302);
    Caption(m_Co2, 901304);
    Caption(m_Co3, 901212);
    Caption(m_Co4, 901303);
    if (m_Co0) totalText = m_Co0->Find<ui::Label>("NumLabel");
    if (m_Co1) DMGText = m_Co1->Find<ui::Label>("NumLabel");
    if (m_Co2) liveNumText = m_Co2->Find<ui::Label>("NumLabel");
    // This container carries three numbers, one under each sprite, instead of the single NumLabel
    // of the others.
    if (m_Co3) {
        killNumType0Text = m_Co3->Find<ui::Label>("Sprite0/Label");
        killNumType1Text = m_Co3->Find<ui::Label>("Sprite1/Label");
        killNumType2Text = m_Co3->Find<ui::Label>("Sprite2/Label");
    }
    if (m_Co4) killedNumText = m_Co4->Find<ui::Label>("NumLabel");
}

// Replays a reported battle in the simulator and hands back the unit ids of both sides, by which
// the result can be looked up afterwards. The order matters: Init first, then the buffs and
// captains of each side, then the units, and the battle run last. Returns false when the defending
// NPC fleet cannot be found; the battle has then not been run, although atkIds is already filled.
bool ScoreBlockScr::Simulate(const BattleReportBase& report, std::vector<int>& atkIds, std::vector<int>& defIds) {
    const uint32_t id = report.ID();
    SysPluginBattleSingle::Init(true, report.IsNpcBattle() ? 1 : 0, kSeconds);
    for (const bool attacking : {true, false}) {
        const int64_t player = 0;
        const int buffs = SysPluginMail::GetBattleReportBuffInfoCount(attacking, id);
        for (int i = 0; i < buffs; ++i) {
            int group = 0;
            int value = 0;
            // A buff that cannot be read is left out, so the zeros set above never reach the
            // simulator for it.
            if (SysPluginMail::GetBattleReportGetBuffInfo(attacking, id, i, group, value)) {
                SysPluginBattleSingle::SetBuffByUsingType(player, attacking, group, value);
            }
        }
        for (int i = 0; i < SysPluginMail::GetBattleReportCaptainCount(attacking, id); ++i) {
            SysPluginBattleSingle::AddCaptain(attacking, SysPluginMail::GetBattleReportCaptain(attacking, id, i),
                                              player);
        }
    }
    // Callers may reuse their vectors; ids left from an earlier simulation would be counted as
    // units of this one.
    atkIds.clear();
    defIds.clear();
    for (int i = 0; i < SysPluginMail::GetBattleReportAtkShipCount(id); ++i) {
        if (const auto ship = SysPluginMail::GetBattleReportAtkShipInfo(id, i)) atkIds.push_back(AddShip(true, *ship));
    }
    // Ships of rally members go into the same list as the attacker's own, so the losses counted
    // from atkIds cover the whole rally.
    for (int i = 0; i < SysPluginMail::GetBattleReportRallyMemberCount(id); ++i) {
        if (const auto ship = SysPluginMail::GetBattleReportRallyMemberShipInfo(id, i))
            atkIds.push_back(AddShip(true, *ship));
    }
    if (report.IsNpcBattle()) {
        // In an NPC battle the defender's player id is used as the id of a galaxy object, whose
        // first variable names the level that lists the NPC units.
        const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(static_cast<int>(report.DefPlayerID()));
        const Maybe<LevelData> level =
            object ? SysPluginData::GetLevelData(object->m_Variable.at(0)) : Maybe<LevelData>();
        if (!level) return false;
        for (const int npc : level->m_NpcDataID) {
            // A zero marks the end of the level's unit list; entries after it are not read.
            if (npc == 0) break;
            // NPC units start with the hull share the report gives, where the other units of
            // either side are added with kWhole.
            defIds.push_back(
                SysPluginBattleSingle::AddUnitByIDWithDeafaultModule(false, npc, false, 0, 0, report.DefHPPercent()));
        }
    } else {
        for (int i = 0; i < SysPluginMail::GetBattleReportDefShipCount(id); ++i) {
            if (const auto ship = SysPluginMail::GetBattleReportDefShipInfo(id, i))
                defIds.push_back(AddShip(false, *ship));
        }
        // A data id of 0 means that no centre ship took part. One that did gets default modules,
        // since the report supplies only its id here, and it comes after the defender's own ships
        // and before the supporting ones. A unit id of 0 is not recorded.
        if (const int centre = report.DefCenterShipDataID(); centre != 0) {
            const int unit = SysPluginBattleSingle::AddUnitByIDWithDeafaultModule(false, centre, true, 0, 0, kWhole);
            if (unit != 0) defIds.push_back(unit);
        }
        for (int i = 0; i < SysPluginMail::GetBattleReportSupportDefShipCount(id); ++i) {
            if (const auto ship = SysPluginMail::GetBattleReportSupportDefShipInfo(id, i)) {
                defIds.push_back(AddShip(false, *ship));
            }
        }
    }
    // Runs the fight to its end in one call, so every unit must have been added by now.
    SysPluginBattleSingle::UpdateWholeBattle();
    return true;
}

// Derives the score from the attackers' ids alone; the report and the defenders' ids are not used.
// The three kill counts by kind are left untouched, which is why SetUp hides their container for
// this type of battle. Simulate must have succeeded first, as the ids refer to its units.
void ScoreBlockScr::SetReport(const BattleReportBase&, const std::vector<int>& atkIds, const std::vector<int>&,
                              ScoreData& score) {
    const BlockBattleTitle::Losses losses = BlockBattleTitle::CountLosses(atkIds);
    score.killedNum = losses.dead;
    score.DMG = losses.damaged;
    score.liveNum = losses.left;
    score.total = losses.power;
}

void ScoreBlockScr::SetUp(int reportType, Shared<ReportBase> report) {
    using ReportType = core_api::ReportType;
    const Shared<BattleReportBase> battle = report.As<BattleReportBase>();
    const auto type = static_cast<ReportType>(reportType);
    // Only a battle and a star's war have a score; for any other report the card stays away rather than show its
    // template's zeros as though the battle had gone so.
    const bool scored = battle && (type == ReportType::STELLAR_WAR || type == ReportType::BATTLE);
    GetNode()->SetActive(scored);
    if (!scored) return;
    ScoreData score;
    if (type == ReportType::STELLAR_WAR) {
        // The figures are taken from the viewer's side: atk is true when the current user is among
        // the attackers, and false for anyone else.
        const bool atk = battle->IsAtker(SysPluginPlayer::GetUserID());
        score.total = battle->GetKilledPower(atk);
        score.DMG = battle->GetOutputDamage(atk);
        score.liveNum = battle->GetAliveShipCount(atk);
        // The total adds up kinds 0 to 2 for the viewer's side, while the three separate counts
        // below ask for the opposite side. For an attacker the sum is queried with true and the
        // separate counts with false.
        for (int kind = 0; kind < 3; ++kind) score.killedNum += battle->GetKillShipCount(kind, atk);
        score.killNumType0 = battle->GetKillShipCount(0, !atk);
        score.killNumType1 = battle->GetKillShipCount(1, !atk);
        score.killNumType2 = battle->GetKillShipCount(2, !atk);
    } else if (type == ReportType::BATTLE) {
        std::vector<int> atkIds;
        std::vector<int> defIds;
        // If the replay could not be built, the score keeps its initial values and the card is
        // still filled from them.
        if (Simulate(*battle, atkIds, defIds)) SetReport(*battle, atkIds, defIds, score);
        ShowIfPresent(m_Co3, false);
    }
    SetUp(Format::GetTextData(kTitle), score);
}

// Both kinds of report end here, and so can a caller that already has its numbers. The table pairs
// each label with its value, so a new figure needs a label found in OnCreated and a row here.
void ScoreBlockScr::SetUp(std::string_view title, const ScoreData& score) {
    if (m_Titel) SetTextAt(m_Titel, "TitleLabel", title);
    const std::pair<Ref<ui::Label>, int> values[] = {{totalText, score.total},
                                                     {liveNumText, score.liveNum},
                                                     {killedNumText, score.killedNum},
                                                     {DMGText, score.DMG},
                                                     {killNumType0Text, score.killNumType0},
                                                     {killNumType1Text, score.killNumType1},
                                                     {killNumType2Text, score.killNumType2}};
    for (const auto& [label, value] : values) SetTextIfPresent(label, Format::ValueFormat(value));
}

// A station

void SpaceStationStatusBlockScr::OnCreated() {
    m_Titel = Find("Titel");
    m_Container = Find("Content");
}

// Writes the hull, shield and damage rate of a station; the four batteries are accepted but not
// used. Each part is looked up separately, so a template that lacks one still shows the others.
// Without the Data node only the title is written.
void SpaceStationStatusBlockScr::showSpaceStation(Battery, Battery, Battery, Battery, int hp, int shield, int maxHp,
                                                  int maxShield, std::string_view name, int dps) {
    if (m_Titel) SetTextAt(m_Titel, "TitleLabel", Format::GetTextData(kStation));
    const Ref<Node> data = m_Container ? m_Container->Find("Data") : Ref<Node>();
    if (!data) return;
    SetTextAt(data, "Name/Title/Label", name);
    if (const Ref<Node> hull = data->Find("Hp")) {
        if (const Ref<ui::ProgressBar> bar = hull->Find<ui::ProgressBar>("Progress")) {
            // The cast comes before the division because whole numbers would give 0 for any hull
            // below its maximum: 300 of 1200 fills the bar to 0.25. A maximum of 0 gives an empty
            // bar instead of a division by zero.
            bar->SetValue(maxHp == 0 ? 0 : static_cast<float>(hp) / static_cast<float>(maxHp));
        }
        SetTextAt(hull, "Number/Label", Grouped(hp) + "/" + Grouped(maxHp));
        SetTextAt(hull, "Title/Label", Format::GetTextData(kHull));
    }
    if (const Ref<Node> guard = data->Find("Shield")) {
        if (const Ref<ui::ProgressBar> bar = guard->Find<ui::ProgressBar>("Progress")) {
            bar->SetValue(maxShield == 0 ? 0 : static_cast<float>(shield) / static_cast<float>(maxShield));
        }
        // Unlike the hull, the shield shows only its current value as text; its maximum affects
        // just the bar.
        SetTextAt(guard, "Number/Label", Grouped(shield));
        SetTextAt(guard, "Title/Label", Format::GetTextData(kShield));
    }
    if (const Ref<Node> rate = data->Find("DPS")) {
        SetTextAt(rate, "Number/Label", Grouped(dps));
        SetTextAt(rate, "Title/Label", Format::GetTextData(kDps));
    }
}

// Puts each corner back to its empty look: sprite and label hidden, the substitute shown. The
// three lists run in parallel by index and m_Sprites sets the length, so the others may be
// shorter, but their entries beyond its end are not reset.
void SpaceStationStatusBlockScr::ResetCorners() {
    for (std::size_t i = 0; i < m_Sprites.size(); ++i) {
        if (m_Sprites.at(i)) m_Sprites.at(i)->SetActive(false);
        if (i < m_NoSprites.size() && m_NoSprites.at(i)) m_NoSprites.at(i)->SetActive(true);
        if (i < m_Labels.size() && m_Labels.at(i)) m_Labels.at(i)->SetActive(false);
    }
}
