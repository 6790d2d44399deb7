/*
 * Fills the two-sided statistics block of a battle report: lord, captains, ship counts and losses
 * for the player and the enemy. SetUp stores both reports, lets Initialise work out the shared
 * flags and the crash count by ship, and then fills each side from them. The flags for a win and a
 * valid attack decide whether the enemy's numbers and the buff button are shown at all. Ship sums
 * go through GetTotalShipInfo, which also leaves the fortress counts in fields that FillStatistics
 * reads right after the call. Taps open the troop window, the buff window or a hint, and OnFrame
 * closes the hint on the next press.
 */
#include "client/mail/report_views/BlockBattleStatistics.h"

#include <cmath>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/IconHeroCreator.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockCtrl.h"
#include "client/mail/report_views/CaptainSlots.h"
#include "client/mail/report_views/ReportPlaces.h"
#include "client/mail/report_views/UIMailBuffWindow.h"
#include "client/mail/report_views/UI_MailTroopDetailsWindow.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMailMember.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(BlockBattleStatistics);

namespace {

using Report = BaseWarBattleReportPlayerMail;

// Text ids. kLevelOf and kExperience are formatted with one argument, the level and the gained
// experience; the others in this group are fetched as plain text.
constexpr TextId kBuffs = 204002014;
constexpr TextId kPowerLost = 101000025;
constexpr TextId kNeedsStars = 204002004;
constexpr TextId kEmptySlot = 204002005;
constexpr TextId kLevelOf = 100006009;
constexpr TextId kExperience = 204002006;
constexpr TextId kUnconfirmed = 204002017;
constexpr TextId kRemainingShare = 204002013;
constexpr TextId kSeverelyHint = 204002015;
constexpr TextId kSlightlyHint = 204002016;
// Keys of the two limits that CheckVaildAttack reads from the modulus table; they are not the
// limits themselves.
constexpr int kValidAttackShips = 851;
constexpr int kValidAttackLosses = 852;
constexpr float kHintWidth = 380;
constexpr std::string_view kLordTemplate = "UI/IconLord/IconLord";

// One line of the statistics: the name of its node under "Type1" and the text id of its title.
struct Row {
    std::string_view name;
    TextId title;
};
// The order is fixed: FillStatistics pairs these rows by index with its values, and treats rows 2
// and 3 as the wounded ones that carry a hint button.
constexpr Row kRows[] = {{"Troops", 204002007},          {"Dead", 204002008},      {"SeverelyWounded", 204002009},
                         {"SlightlyWounded", 204002010}, {"Remaining", 204002011}, {"BaseDamage", 204002012}};

bool IsOneOf(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// Map objects that fought for themselves show their own name and icon.
bool IsMapObject(int type) {
    return IsOneOf(type,
                   {ObjectType::BARBARIAN, ObjectType::BARBARIAN_BASE, ObjectType::USE_MONSTER, ObjectType::STAR_CICLE,
                    ObjectType::LEAGUE_GATE, ObjectType::CORE, ObjectType::LEAGUE_BASE, ObjectType::LEAGUE_SATELLITE});
}

std::string Grouped(int64_t value) {
    return Format::LongValueFormat(value);
}

// Accepts an empty parent, so callers need not test it first.
void Show(const Ref<Node>& under, std::string_view path, bool shown) {
    if (under) ShowAt(under, path, shown);
}

/// Rounds to three places, a tie to the even digit.
float RoundThree(float value) {
    // For example, 0.0625 gives 62.5, which ties down to 62 and returns 0.062, while 0.1875 gives
    // 187.5, which ties up to 188 and returns 0.188.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000) / 1000);
}

}  // namespace

// A ship without a table row counts as an ordinary ship.
bool BlockBattleStatistics::IsShipFortress(int shipId) {
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipId);
    return row && row->m_ShipType == kFortress;
}

// Sums the ships of one report. It has a side effect: a fortress row is always copied to
// m_FotressCount and m_FotressCrashCount, even when `includeFotress` is false and the row stays
// out of the sums. FillStatistics relies on this to add the fortress back for a player base.
BlockBattleStatistics::Totals BlockBattleStatistics::GetTotalShipInfo(const Report& report, float damagePecent,
                                                                      bool includeFotress) {
    Totals totals;
    // A factor of 0 returns before any ship is read, so the fortress fields stay as they were.
    if (damagePecent == 0) return totals;
    for (uint32_t i = 0; i < report.GetNumShip(); ++i) {
        uint16_t id = 0;
        uint32_t before = 0;
        uint32_t damage = 0;
        uint32_t broken = 0;
        uint32_t crash = 0;
        report.GetShipInfo(static_cast<int>(i), id, before, damage, broken, crash);
        if (IsShipFortress(id)) {
            m_FotressCount = before;
            m_FotressCrashCount = crash;
            if (!includeFotress) continue;
        }
        totals.shipCount += before;
        totals.shipDamageCount += damage;
        totals.shipBrokenCount += broken;
        totals.shipCrashCount += crash;
    }
    // Only a factor below 1 scales; from 1 upwards the sums stay as reported. Each sum is rounded
    // down by itself: at 0.5, 101 ships with 11 damaged, 11 broken and 11 crashed become 50, 5, 5
    // and 5.
    if (damagePecent < 1) {
        for (uint32_t* sum :
             {&totals.shipCount, &totals.shipDamageCount, &totals.shipBrokenCount, &totals.shipCrashCount}) {
            *sum = engine::ToInt<uint32_t>(std::floor(static_cast<float>(*sum) * damagePecent));
        }
    }
    // Taken after the scaling so that the parts add up to the shown count; in the example above 50
    // - 5 - 5 - 5 leaves 35. The sums are unsigned, so the losses must not exceed the count.
    totals.shipRemaining = totals.shipCount - totals.shipDamageCount - totals.shipBrokenCount - totals.shipCrashCount;
    return totals;
}

// Decides whether an attack counts as a real one, which unlocks the enemy's numbers even after a
// defeat. Sides other than a troop always pass. A troop passes with more ships than the first
// limit, or with broken and crashed ships below the second; ships that are only damaged do not
// count, nor does a fortress.
bool BlockBattleStatistics::CheckVaildAttack(const Report& report) {
    if (report.GetObjType() != ObjectType::TROOP) return true;
    const Totals totals = GetTotalShipInfo(report, 1, false);
    const float most = SysPluginData::GetModulusValue(kValidAttackShips);
    const float losses = SysPluginData::GetModulusValue(kValidAttackLosses);
    // Both comparisons are strict. With limits of 1000 and 100, a troop of 1000 ships is not large
    // enough by size alone, so it passes with 99 ships lost but not with 100.
    if (static_cast<float>(totals.shipCount) > most) return true;
    return static_cast<float>(totals.shipBrokenCount + totals.shipCrashCount) < losses;
}

// Returns the share of ships left, from 0 to 1 and without the fortress: 2 left of 3 gives 0.667.
float BlockBattleStatistics::GetRemaingShipProgress(const Report& report) {
    const Totals totals = GetTotalShipInfo(report, 1, false);
    // A side with no ordinary ships reads as nothing left; this also keeps the division below from
    // dividing by zero.
    if (totals.shipCount == 0) return 0;
    return RoundThree(static_cast<float>(totals.shipRemaining) / static_cast<float>(totals.shipCount));
}

// Tells whether the enemy side gets the full rows or only a percentage. Bases, troops and league
// buildings always get the rows; a STAR_CICLE or a LEAGUE_GATE gets them only when a guild is on
// its side.
bool BlockBattleStatistics::IsShowTroopDetail(const Report& report) const {
    const int type = report.GetObjType();
    if (IsOneOf(type,
                {ObjectType::PLAYER_BASE, ObjectType::TROOP, ObjectType::LEAGUE_BASE, ObjectType::LEAGUE_SATELLITE})) {
        return true;
    }
    if (IsOneOf(type, {ObjectType::STAR_CICLE, ObjectType::LEAGUE_GATE})) return report.HasGuild();
    return false;
}

// Returns the crash count of the first fortress in the side's list, or 0 without one. The lists
// are built by Initialise, so the result is valid only after it has run.
int BlockBattleStatistics::GetBaseDefenseDamage(bool IsPlayer) const {
    for (const auto& [ship, crashed] : IsPlayer ? m_PlayerShipDict : m_EnemyShipDict) {
        if (IsShipFortress(ship)) return static_cast<int>(crashed);
    }
    return 0;
}

// Filling

void BlockBattleStatistics::SetUp(int, Shared<Report> PlayerReport, Shared<Report> EnemyReport) {
    // Both reports are stored before Initialise, which reads them from the fields. The sides come
    // last because they need the flags and ship lists that it sets; a side without a report is
    // left untouched.
    m_PlayerReport = std::move(PlayerReport);
    m_EnemyReport = std::move(EnemyReport);
    Initialise();
    if (m_PlayerReport) FillSide(m_Player, m_PlayerReport, true);
    if (m_EnemyReport) FillSide(m_Enemy, m_EnemyReport, false);
}

// Rebuilds the state that both sides share. Filling the enemy depends on the win and validity
// flags from the player's report, and filling the player's captains depends on m_bShowExp from the
// enemy's report, so all of it must be done before either side is filled.
void BlockBattleStatistics::Initialise() {
    m_PlayerShipDict.clear();
    m_EnemyShipDict.clear();
    const auto fill = [](std::vector<std::pair<uint16_t, uint32_t>>& dict, const Report& report) {
        for (uint32_t i = 0; i < report.GetNumShip(); ++i) {
            uint16_t id = 0;
            uint32_t before = 0;
            uint32_t damage = 0;
            uint32_t broken = 0;
            uint32_t crash = 0;
            report.GetShipInfo(static_cast<int>(i), id, before, damage, broken, crash);
            // The first row of a ship id wins: rows (7, 3) and (7, 5) leave 7 with a crash count
            // of 3.
            if (std::ranges::find(dict, id, &std::pair<uint16_t, uint32_t>::first) == dict.end())
                dict.emplace_back(id, crash);
        }
    };
    if (m_PlayerReport) {
        m_IsVaildAttack = CheckVaildAttack(*m_PlayerReport);
        m_IsWin = m_PlayerReport->IsBattleWin();
        if (m_BuffButton) {
            // The same condition uncovers the enemy's numbers, so the buffs are offered only when
            // those are visible too.
            const bool shown = m_IsWin || m_IsVaildAttack;
            m_BuffButton->SetActive(shown);
            if (shown) {
                m_BuffButton->SetUp(ButtonEnum::BLUE, {this, &BlockBattleStatistics::ShowBuffDetail});
                m_BuffButton->ShowText(Format::GetTextData(kBuffs));
            }
        }
        fill(m_PlayerShipDict, *m_PlayerReport);
    }
    if (m_EnemyReport) {
        const int type = m_EnemyReport->GetObjType();
        // Captains show experience only for a fight against something other than a player's base
        // or troop, and then only if the level row found through the object's first variable
        // grants captain experience.
        m_bShowExp = type != ObjectType::PLAYER_BASE && type != ObjectType::TROOP;
        if (m_bShowExp) {
            const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(m_EnemyReport->GetObjDataId());
            const Maybe<LevelData> level =
                object ? SysPluginData::GetLevelData(object->m_Variable.at(0)) : Maybe<LevelData>();
            // A missing object or level row also ends here as false.
            m_bShowExp = level && level->m_EXPCaptain > 0;
        }
        fill(m_EnemyShipDict, *m_EnemyReport);
    }
}

void BlockBattleStatistics::FillSide(const Ref<Node>& panel, const Shared<Report>& report, bool isPlayer) {
    if (!panel) return;
    if (const Ref<Node> lord = panel->Find("Lord")) FillLord(lord, *report);
    // The main captain goes first: this call stores MainCaptainStar, which the call for the second
    // slot may read to choose its text.
    if (const Ref<Node> main = panel->Find("Hero/MainHero")) FillCaptain(main, *report, 0);
    if (const Ref<Node> sub = panel->Find("Hero/SubHero")) FillCaptain(sub, *report, 1);
    Show(panel, "Defeat", report->IsBattleLose());
    const Ref<Node> detail = panel->Find("Detail");
    const Ref<ui::Label> info = panel->Find<ui::Label>("Info");
    // The player's own side always gets the full rows; the enemy's depends on its kind.
    if (isPlayer || IsShowTroopDetail(*report)) {
        if (detail) FillStatistics(isPlayer, detail, 0, report);
        if (!isPlayer && info) {
            const bool hidden = !m_IsVaildAttack && !m_IsWin;
            info->SetActive(hidden);
            if (hidden) info->SetText(Format::GetTextData(kUnconfirmed));
        }
    } else {
        if (detail) FillStatistics(isPlayer, detail, 1, report);
        // The percentage is shown whatever the outcome, so no note is needed.
        if (info) info->SetActive(false);
    }
}

void BlockBattleStatistics::FillLord(const Ref<Node>& lord, const Report& report) {
    const int type = report.GetObjType();
    Ref<Lord_Head> head;
    if (const Ref<Node> holder = lord->Find("LordIcon")) {
        // A portrait made by an earlier call is used again; without this check each new report
        // would add another under the holder.
        head = holder->ChildCount() > 0 ? holder->FindInChildren<Lord_Head>(true) : Ref<Lord_Head>();
        if (!head) {
            if (const Ref<Node> source = LoadPart(kLordTemplate)) {
                const Ref<Node> made = source->Clone(holder);
                PlaceUnder(made, nullptr);
                head = made->GetComponent<Lord_Head>();
            }
        }
    }
    const Ref<Node> building = lord->Find("Building");
    if (building) building->SetActive(type != ObjectType::TROOP && type != ObjectType::PLAYER_BASE);
    const Ref<ui::Label> name = lord->Find<ui::Label>("Name");
    if (IsMapObject(type)) {
        const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(report.GetObjDataId());
        if (object && building) {
            SetSpriteAt(building, "Icon", std::string(object->m_IconName));
            const std::string objectName = Format::Text(object->m_NameID, object->m_LV);
            std::string prefix;
            if (IsOneOf(type, {ObjectType::STAR_CICLE, ObjectType::LEAGUE_GATE, ObjectType::LEAGUE_BASE,
                               ObjectType::LEAGUE_SATELLITE})) {
                // Guild-held kinds put an owner before the object's text. With the object text
                // "Gate 5", an empty name becomes "[Abc]Gate 5" if the current base-war report
                // lists this mail and its target is "Abc", and the name "ID0" is dropped to leave
                // "Gate 5".
                prefix = report.PlayerName();
                // Shared state of BlockCtrl that may be empty, hence the test before it is used.
                const Shared<BaseWarBattleReportReport>& battle = BlockCtrl::CurrentBattleReportReprt;
                if (prefix.empty() && battle && battle->HasReportId(report.ID())) {
                    prefix = "[" + battle->TargetName() + "]";
                } else if (prefix == "ID0") {
                    prefix.clear();
                }
            }
            SetTextIfPresent(name, prefix + objectName);
        }
        // Map objects have no lord, so a portrait left from another report is switched off.
        if (head) head->SetActive(false);
    } else {
        SetTextIfPresent(name, report.PlayerName());
        if (head) {
            head->SetActive(true);
            head->SetUp();
            head->SetImgHead(report.GetPlayerId(), static_cast<int>(report.GetLordId()), false);
        }
    }
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    report.GetMap(map, x, y);
    SetTextAt(lord, "Map", ReportUtil::GetMapCoordStr(map, x, y));
    // The place, written as a link, shows on the map, as the report's title's places do.
    if (const Ref<Node> place = lord->Find("Map")) {
        // The place is copied into the handler, which has no owner, so a tap needs neither the
        // report nor this block.
        const UserMapInfo at(map, x, y);
        ui::Listen(place).click = Action<Ref<Node>>::Ownerless([at](Ref<Node>) {
            SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
            ReportPlaces::ShowOnMap(at);
        });
    }
    SetTextAt(lord, "PowerTitle", Format::GetTextData(kPowerLost));
    // A side that lost nothing reads 0, not a loss of -0.
    const auto damage = report.GetPowerDamage();
    SetTextAt(lord, "PowerValue", damage > 0 ? "-" + Grouped(damage) : Grouped(0));
    const Ref<ui::ProgressBar> bar = lord->Find<ui::ProgressBar>("ProgressBar");
    if (!bar) return;
    // Either the lost power or the bar of remaining ships is shown, never both. League bases and
    // satellites count as map objects for their name above, yet show power here.
    const bool byShips = IsOneOf(
        type, {ObjectType::TROOP, ObjectType::PLAYER_BASE, ObjectType::LEAGUE_BASE, ObjectType::LEAGUE_SATELLITE});
    bar->SetActive(!byShips);
    Show(lord, "PowerTitle", byShips);
    Show(lord, "PowerValue", byShips);
    if (byShips) return;
    const float share = GetRemaingShipProgress(report);
    bar->SetValue(share);
    // The bar takes the share and the label the percentage: 0.667 fills two thirds and reads
    // 66.7%.
    SetTextAt(bar->GetNode(), "ressLabelabel", Format::Percent(share * 100, 1));
}

// Fills one captain slot, 0 for the main captain and 1 for the second. The slot may hold an
// earlier report's captain, so both the empty and the filled path write all three labels.
void BlockBattleStatistics::FillCaptain(const Ref<Node>& slot, const Report& report, int index) {
    uint16_t id = 0;
    uint32_t experience = 0;
    uint32_t star = 0;
    report.GetCaptaionInfo(index, id, experience, star);
    // Kept for the following call with index 1, where the star decides the text of an empty slot.
    if (index == 0) MainCaptainStar = star;
    const Ref<Node> place = slot->Find("IconHeroLoc");
    // The icon is created once and given a fixed name, so that later calls find it here instead of
    // adding a second one. It is created even for id 0, since an empty slot still shows a grey
    // icon.
    if (place && !engine::FindOptional(place, "IconHero")) {
        if (const Ref<Node> made = IconHeroCreator::Create(id, place, 1)) made->SetName("IconHero");
    }
    const Ref<UITroopInfoIconHero> icon = place ? place->Find<UITroopInfoIconHero>("IconHero") : nullptr;
    const Ref<ui::Label> levelName = slot->Find<ui::Label>("LevelName");
    const Ref<ui::Label> gain = slot->Find<ui::Label>("EXP");
    const Ref<ui::Label> noCaptain = slot->Find<ui::Label>("NoHeroLabel");
    // Id 0 marks an empty slot. The picture is cleared because the icon may still show the captain
    // of an earlier report.
    if (id == 0) {
        if (icon) {
            if (const Ref<ui::Picture> picture = icon->GetNode()->Find<ui::Picture>("Icon")) picture->SetTexture({});
            icon->SetUp();
            icon->SetBgSpirte(static_cast<int>(UITroopInfoIconHero::BgType::GRAY));
            icon->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::YELLOW));
            icon->SetActive(true);
        }
        SetTextIfPresent(levelName, "");
        SetTextIfPresent(gain, "");
        // Only a troop's second slot can ask for more stars: with a main captain of 2 stars it
        // does, with 3 it reads as simply empty.
        const bool needsStars = index == 1 && report.GetObjType() == ObjectType::TROOP && MainCaptainStar <= 2;
        SetTextIfPresent(noCaptain, Format::GetTextData(needsStars ? kNeedsStars : kEmptySlot));
        return;
    }
    // These defaults stay when HeroInfoMgr has no data for the captain: the icon takes quality 3,
    // and level 0 makes the name below appear without a level.
    int quality = 3;
    int level = 0;
    if (const Shared<HeroInfoHeroData> own = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(id)) {
        quality = own->m_CaptainTypeData.m_Quality;
        level = SysPluginCaptain::CalculateCaptainLevel(id, quality, static_cast<int>(experience));
    }
    // Shown when the captain has no type row; the icon is then left as it is.
    std::string name = "hero";
    if (const Maybe<CaptainTypeData> row = FormatInfoMgr::GetHeroTypeData(id)) {
        if (icon) {
            icon->SetUp();
            icon->SetBgSpirte(quality);
            icon->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::YELLOW));
            icon->SetIcon(std::string(row->m_Portrait));
            icon->SetActive(true);
        }
        name = level >= 1 ? Format::Text(kLevelOf, level) + " " + Format::GetTextData(row->m_NameID)
                          : Format::GetTextData(row->m_NameID);
    }
    const uint32_t gained = report.GetAddCaptinExp();
    // With experience to show, the name and the gain take a label each. Otherwise the name moves
    // to the label that an empty slot uses for its text, and the other two are cleared.
    if (m_bShowExp && gained != 0) {
        SetTextIfPresent(gain, Format::Text(kExperience, gained));
        SetTextIfPresent(levelName, name);
        SetTextIfPresent(noCaptain, "");
    } else {
        SetTextIfPresent(gain, "");
        SetTextIfPresent(levelName, "");
        SetTextIfPresent(noCaptain, name);
    }
}

void BlockBattleStatistics::FillStatistics(bool isPlayer, const Ref<Node>& detail, int type,
                                           const Shared<Report>& report) {
    const uint32_t rate = report->GetDamageRate();
    // The rate is in hundredths of a percent: 2500 gives 25. A rate of 0 is read as full, the same
    // as 10000.
    const float damagePercent = rate != 0 && rate != 10000 ? static_cast<float>(rate) / 100 : 100;
    // Must run before the values are built, as it also sets the fortress fields they use.
    const Totals totals = GetTotalShipInfo(*report, damagePercent, false);
    // The player's own numbers are never hidden.
    const bool visible = isPlayer || m_IsVaildAttack || m_IsWin;
    // Type 1 shows only the share of ships lost: with 0.667 left it reads -33.3%. It returns
    // early, so none of the tap handlers below are set for it.
    if (type == 1) {
        Show(detail, "Type1", false);
        Show(detail, "Type2", true);
        SetTextAt(detail, "Type2/Title", Format::GetTextData(kRemainingShare));
        const float lost = (1 - GetRemaingShipProgress(*report)) * 100;
        // Less than a twentieth of a percent reads 0.0%, without the sign of a loss.
        SetTextAt(detail, "Type2/Percent", Format::Percent(lost >= 0.05f ? -lost : 0.0f, 1));
        return;
    }
    Show(detail, "Type1", true);
    Show(detail, "Type2", false);
    const bool base = report->GetObjType() == ObjectType::PLAYER_BASE;
    const auto scaled = [damagePercent](uint32_t count) {
        return engine::ToInt<int64_t>(static_cast<float>(count) * damagePercent / 100);
    };
    // In the order of kRows. For a player base the fortress, which the totals leave out, is added
    // back: 100 ships and a fortress count of 10 with 4 crashed show 110 troops and 6 more
    // remaining. The widening to 64 bits keeps the fortress difference signed.
    const int64_t values[] = {
        int64_t{totals.shipCount} + (base ? m_FotressCount : 0),
        scaled(totals.shipCrashCount),
        scaled(totals.shipBrokenCount),
        totals.shipDamageCount,
        int64_t{totals.shipRemaining} + (base ? int64_t{m_FotressCount} - m_FotressCrashCount : 0),
        GetBaseDefenseDamage(isPlayer)};
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        // A layout may lack a row; its value is then skipped without shifting the others.
        const Ref<Node> row = detail->Find(std::string("Type1/") + std::string(kRows[i].name));
        if (!row) continue;
        SetTextAt(row, "Title", Format::GetTextData(kRows[i].title));
        SetTextAt(row, "Value", visible ? Grouped(values[i]) : "????");
        const bool wounded = i == 2 || i == 3;
        Show(row, "BtnQuestion", wounded);
        if (wounded) {
            if (const Ref<Node> tap = row->Find("BtnQuestion/Bg")) {
                // The hint's number is the one ShowDetailHint expects: 0 for the severely wounded,
                // any other for the slightly wounded.
                const int hint = i == 2 ? 0 : 1;
                ui::Listen(tap).click =
                    Action<Ref<Node>>(this, [this, hint](Ref<Node> btn) { ShowDetailHint(btn, hint); });
            }
        }
    }
    if (const Ref<Node> troops = detail->Find("Type1/Troops")) {
        if (const Ref<Node> value = troops->Find("Value")) {
            // Beside the people button the count stands in the column of the rows below, clear of the button.
            value->SetLocalPosition(visible ? Vec3{100, 0, 0} : Vec3{142, 0, 0});
        }
        if (const Ref<Node> button = troops->Find("BtnDetail")) {
            button->SetActive(visible);
            // The handler holds its own share of the report, which therefore lives until the tap
            // even if the block has moved on to another one.
            const Shared<Report> side = report;
            ui::Listen(button).click = Action<Ref<Node>>(
                this, [this, side, type, damagePercent](Ref<Node>) { ShowTroopInfo(side, type, damagePercent); });
        }
    }
    if (const Ref<Node> damage = detail->Find("Type1/BaseDamage")) {
        // A base damage of 0 hides the title and value that the loop above has filled.
        const bool shown = values[5] >= 1;
        Show(damage, "Title", shown);
        Show(damage, "Value", shown);
    }
    // A report's layout may have a loot and a reward line, which this block does not fill.
    ShowIfPresent(engine::FindOptional(detail, "Loot"), false);
    ShowIfPresent(engine::FindOptional(detail, "Reward"), false);
}

// The buttons

void BlockBattleStatistics::ShowTroopInfo(Shared<Report> report, int type, float damagePercent) {
    // The troop window belongs to the mail window, so nothing can open without it.
    if (!report || !UIMailMainMgr2::instance) return;
    const Ref<UI_MailTroopDetailsWindow> window = UIMailMainMgr2::instance->ShowTroopDetailsWindow(true);
    if (!window || type != 0) return;
    const int troops = report->TroopNum();
    // Without member mails the report itself supplies a single card, already expanded. With them,
    // each mail is loaded by its id and may supply several cards.
    if (troops < 1) {
        // Here the fortress is counted in, because it also appears among the card's ships below.
        const Totals totals = GetTotalShipInfo(*report, damagePercent, true);
        uint16_t captain = 0;
        uint32_t experience = 0;
        uint32_t star = 0;
        report->GetCaptaionInfo(0, captain, experience, star);
        UIMailTroopDetailExpandItem::Data data;
        data.playerName = report->PlayerName();
        const Maybe<CaptainTypeData> row = FormatInfoMgr::GetHeroTypeData(captain);
        // A side without a player name, empty or "ID0", takes the name of its main captain if that
        // has a type row.
        if ((data.playerName.empty() || data.playerName == "ID0") && row)
            data.playerName = Format::GetTextData(row->m_NameID);
        data.isLeader = captain != 0;
        data.heroID = captain;
        data.power = totals.shipCount;
        data.dead = totals.shipCrashCount;
        data.severelyWounded = totals.shipBrokenCount;
        data.slightlyWounded = totals.shipDamageCount;
        data.remaining = totals.shipRemaining;
        data.isExpand = true;
        std::vector<UIMailTroopDetailSubItem::Data> ships;
        for (uint32_t i = 0; i < report->GetNumShip(); ++i) {
            UIMailTroopDetailSubItem::Data ship;
            report->GetShipInfo(static_cast<int>(i), ship.shipID, ship.power, ship.slightlyWounded,
                                ship.severelyWounded, ship.dead);
            if (ship.shipID == 0) continue;
            UIMailTroopDetailSubItem::Complete(ship);
            // A fortress goes to the front and other ships to the end, so A, B and then a fortress
            // F are listed as F, A, B. The type is read only after Complete has run.
            ships.insert(ship.shipType == kFortress ? ships.begin() : ships.end(), ship);
        }
        window->GenerateItem(data, ships);
        return;
    }
    // Names already given a card, gathered across all member mails: for A, B, A the third entry is
    // skipped, whichever mail it comes from.
    std::vector<std::string> shown;
    bool leaderSeen = false;
    for (int i = 0; i < troops; ++i) {
        const Shared<BaseWarBattleReportPlayerMailMember> member =
            SysPluginMail::GetBaseWarBattleReportPlayerMailMember(report->GetTroopID(i));
        // A member mail that cannot be had is passed over and the rest are still listed.
        if (!member) continue;
        for (int j = 0; j < member->TroopNum(); ++j) {
            const std::string name = member->GetPlayerName(j);
            if (std::ranges::find(shown, name) != shown.end()) continue;
            shown.push_back(name);
            UIMailTroopDetailExpandItem::Data data;
            uint32_t count = 0;
            uint32_t damaged = 0;
            uint32_t broken = 0;
            uint32_t crashed = 0;
            member->GetTotalShipInfo(j, count, damaged, broken, crashed);
            data.playerName = name;
            // Only the first leader found is marked; once one is seen, later members are not even
            // asked.
            data.isLeader = leaderSeen ? false : member->IsLeader(j);
            leaderSeen = leaderSeen || data.isLeader;
            data.heroID = member->GetCaptainID(j, 0);
            data.power = count;
            data.dead = crashed;
            data.severelyWounded = broken;
            data.slightlyWounded = damaged;
            // Unsigned, so a member's losses must not add up to more than its ships.
            data.remaining = count - damaged - broken - crashed;
            data.isExpand = true;
            std::vector<UIMailTroopDetailSubItem::Data> ships;
            for (int k = 0; k < member->GetNumShip(j); ++k) {
                UIMailTroopDetailSubItem::Data ship;
                member->GetShipInfo(j, k, ship.shipID, ship.power, ship.slightlyWounded, ship.severelyWounded,
                                    ship.dead);
                UIMailTroopDetailSubItem::Complete(ship);
                ships.insert(ship.shipType == kFortress ? ships.begin() : ships.end(), ship);
            }
            window->GenerateItem(data, ships);
        }
    }
}

// Works as a switch: a tap opens the hint, and a tap while it is open closes it.
void BlockBattleStatistics::ShowDetailHint(Ref<Node> btn, int type) {
    const Ref<PopWindowManager> pops = PopWindowManager::instance;
    // The press of this very tap may have closed the hint already: then the tap only closes it.
    if (m_bShowHint || std::exchange(m_bClosedByPress, false)) {
        if (pops && pops->hintWindow) pops->hintWindow->Close();
        m_bShowHint = false;
        return;
    }
    if (!pops || !pops->hintWindow || !btn) return;
    const Ref<HintLabelItem> item =
        HintLabelItem::Create(Format::GetTextData(type == 0 ? kSeverelyHint : kSlightlyHint), kHintWidth);
    if (!item) return;
    m_hintObj = {item->GetNode()};
    // Set only once a hint really exists; OnFrame watches this flag to close it at the next press.
    m_bShowHint = true;
    pops->hintWindow->PopUp(btn->Position(), m_hintObj, ui::Pivot::Left, false);
}

// Opens the buff window for both sides. Each side is handed over before CompareBuff, which has
// nothing to compare until then.
void BlockBattleStatistics::ShowBuffDetail() {
    if (!UIMailMainMgr2::instance) return;
    const Ref<UIMailBuffWindow> window = UIMailMainMgr2::instance->ShowBuffWindow(true);
    if (!window) return;
    window->SetUp();
    window->SetPlayerBuffInfo(m_PlayerReport, m_Player);
    window->SetEnemyBuffInfo(m_EnemyReport, m_Enemy);
    window->CompareBuff();
    window->Show();
    window->OnCloseCallback = {this, &BlockBattleStatistics::OnCloseBuffWindow};
}

void BlockBattleStatistics::OnCloseBuffWindow() {
    // Switched off and on again at once, so the block ends up active whatever its state was.
    GetNode()->SetActive(false);
    GetNode()->SetActive(true);
}

// Writes to the label that FillCaptain uses for an empty slot, so a later fill replaces the text.
void BlockBattleStatistics::SetHeroDesc(const Ref<Node>& heroInfoObj, std::string_view text) {
    if (heroInfoObj) SetTextAt(heroInfoObj, "NoHeroLabel", text);
}

// Closes the hint on any press. If the press was on the hint's own button, its click would reopen
// the hint, so m_bClosedByPress remembers the closing until ShowDetailHint uses it up or the first
// frame without a press clears it.
void BlockBattleStatistics::OnFrame() {
    const bool held = CaptainSlots::PointerHeld();
    if (!held) m_bClosedByPress = false;
    if (!m_bShowHint || !held) return;
    m_bShowHint = false;
    m_bClosedByPress = true;
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
}

// Drops what was gathered from the last reports' ships. The fortress counts are reset by hand
// because GetTotalShipInfo writes them only when it meets a fortress.
void BlockBattleStatistics::Release() {
    m_PlayerShipDict.clear();
    m_EnemyShipDict.clear();
    m_FotressCount = 0;
    m_FotressCrashCount = 0;
}
