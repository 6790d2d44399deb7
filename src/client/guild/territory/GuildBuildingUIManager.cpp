/*
 * Gathers what the map's menu says about one guild object and carries out the menu's actions on
 * it. SetUp binds a cell and an object on the single instance and asks for the object's details.
 * The answer reaches a static callback, which stores it, works out the status and then tells
 * whoever called SetUp. The methods for lines, times and progress turn the stored figures into
 * text, carrying some of them forward to the present second. Extinguishing and removal act on
 * whichever object is bound when they run.
 */
#include "client/guild/territory/GuildBuildingUIManager.h"

#include <algorithm>
#include <cmath>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildObjectIds.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"

namespace {

constexpr TextId kStored{202003001};
constexpr TextId kOwner{202003002};
constexpr TextId kTimeLeft{202003004};
constexpr TextId kProgress{202003005};
constexpr TextId kConstructionTime{202003006};
constexpr TextId kShips{202003007};
constexpr TextId kMinedOf{202003008};
constexpr TextId kDurability{101000027};
constexpr TextId kStatus{100006014};
constexpr TextId kTerritoryYield{208040001};
constexpr TextId kStarYield{100002005};
constexpr TextId kClock{100000004};
constexpr TextId kNotice{100005002};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
constexpr TextId kConfirmRemoval{208040022};
constexpr TextId kUnavailable{199000099};
constexpr TextId ERR_CODE_NOT_IN_GUILD_REMOVE{502};
constexpr TextId ERR_CODE_BUILDING_DISAPPEAR{199000003};

// Designer constants
constexpr int kExtinguishPrice = 636;
constexpr int kExtinguishCoolDown = 652;
constexpr int kBaseBuildTime = 2423;
constexpr int kSatelliteBuildTime = 2424;
constexpr int kPlanetBuildTime = 2425;

// Both ends belong to the range: GetGuildBuildingType takes 1510 as a resource point, but not
// 1511.
constexpr int kFirstResourcePoint = 1001;
constexpr int kLastResourcePoint = 1510;
// Added to a star's resource number to name its sprite, so resource 2 gives res_icon_1003. It has
// the same value as kFirstResourcePoint but is independent of it.
constexpr int kFirstResourceIcon = 1001;

using EStatus = GuildBuildingUIManager::EStatus;

int Constant(int id) {
    return engine::ToInt(SysPluginData::GetModulusValue(id));
}

int64_t Now() {
    return GuildManager::GetCurrentTimeSecond();
}

// An object that is neither base, satellite nor resource planet has a build time of 0, which
// ProcessProgressString turns into a progress of 0 instead of dividing by it.
int BuildTimeOf(int64_t objID) {
    if (guild_object::IsBase(objID)) return Constant(kBaseBuildTime);
    if (objID == guild_object::kSatellite) return Constant(kSatelliteBuildTime);
    return guild_object::ResourceOf(guild_object::kResourcePlanets, objID) >= 0 ? Constant(kPlanetBuildTime) : 0;
}

// The clamp has to come before the cast: -5 as an unsigned number would be 4294967291, a span of
// some 136 years.
std::string TimeText(int64_t seconds) {
    return Format::ProcessDataTimeString(static_cast<uint32_t>(std::max<int64_t>(seconds, 0)));
}

// Other states give an empty text. A building under construction is among them, and has lines of
// its own for progress and time.
std::string StatusText(EStatus status) {
    switch (status) {
        case EStatus::Normal: return Format::GetTextData(202002001);
        case EStatus::Fired: return Format::GetTextData(202002003);
        case EStatus::Repair: return Format::GetTextData(203170001);
        case EStatus::UnConnected: return Format::GetTextData(202002004);
        default: return {};
    }
}

uint32_t GuildAt(int x, int y) {
    return GalaxyGuildAreaManager::Instance().CheckPositionInGuildTerritory(x, y, false);
}

// A dash stands both for no owner and for a guild whose record is not at hand.
std::string OwnerText(uint32_t guildID) {
    const Maybe<GuildInfo> guild = GalaxyGuildAreaGridPlane::GetGuildInfo(guildID);
    return guild ? Format::GuildTaggedName(guild->short_name, guild->name) : "-";
}

/// How long an amount lasts at a rate; with no rate, a second for each unit.
int64_t SecondsFor(int amount, float rate) {
    // The sign of the rate is dropped, since a store may shrink and a load may grow: 600 at -2.5
    // lasts 240 seconds.
    return rate == 0 ? amount : engine::ToInt<uint32_t>(static_cast<float>(amount) / std::abs(rate));
}

void CloseMapMenu() {
    if (GalaxyMain::instance) GalaxyMain::instance->ShowPopUpTool(false);
}

}  // namespace

GuildBuildingUIManager& GuildBuildingUIManager::Instance() {
    static GuildBuildingUIManager m_Instance;
    return m_Instance;
}

void GuildBuildingUIManager::Init() {
    SysPluginGuild::RegisterGuildMinerProgressCallback(CoreCallback<&OnRecvGuildMinerProgressCallback>);
}

// The call from the core carries no figures, so they are fetched here and kept for
// CheckIfInGuildResMining.
void GuildBuildingUIManager::OnRecvGuildMinerProgressCallback() {
    Instance().m_GuildMinerProgress = SysPluginGuild::GetGuildMinerProgress();
}

// Stops listening, then puts the instance's fields back to their defaults.
// OnQueryDataCompleteCallback is static, so it is not reset by this.
void GuildBuildingUIManager::Clear() {
    GuildManager::RegisterOnRecvQueryGuildBuildingClickInfo(nullptr);
    *this = {};
}

// The range of resource points is tested last, so an id that also counts as a building, planet or
// star keeps that kind. An id that passes no test, such as 0, is None.
GuildBuildingUIManager::Kind GuildBuildingUIManager::GetGuildBuildingType(int64_t objID) {
    if (guild_object::IsBase(objID) || objID == guild_object::kSatellite) return Kind::Building;
    if (guild_object::ResourceOf(guild_object::kResourcePlanets, objID) >= 0) return Kind::ResourcePlanet;
    if (guild_object::ResourceOf(guild_object::kResourceStars, objID) >= 0) return Kind::ResourceStar;
    return objID >= kFirstResourcePoint && objID <= kLastResourcePoint ? Kind::ResourcePoint : Kind::None;
}

void GuildBuildingUIManager::SetUp(const Maybe<UserMapInfo>& cell, int64_t objID, Action<> onComplete) {
    Clear();
    // Clear has already run, so a refused call leaves nothing bound rather than the previous
    // object.
    if (!cell || cell->map_id == 0 || objID == 0 || !onComplete) return;
    Init();  // Each time, since a reconnect drops the core's listeners.
    m_MapID = cell->map_id;
    m_MapX = cell->map_x;
    m_MapY = cell->map_y;
    m_ObjID = objID;
    m_ObjData = SysPluginGalaxy::GetObjectData(static_cast<int>(objID));
    OnQueryDataCompleteCallback.Set(std::move(onComplete));
    m_key = SysPluginGalaxy::MakeStaticMapObjId(cell->map_id, cell->map_x, cell->map_y);
    m_Type = GetGuildBuildingType(objID);
    // Comes last because the query sends m_key and the answer is compared with it. Without object
    // data nothing is asked, and the same holds for resource points, so onComplete is not called
    // from here for them.
    if (m_ObjData) ReadData();
}

void GuildBuildingUIManager::ReadData() {
    switch (m_Type) {
        case Kind::Building: return QueryGuildBuildingData();
        case Kind::ResourcePlanet: return QueryGuildResourcePlanetData();
        case Kind::ResourceStar: return QueryGuildResourceStarData();
        default: return;
    }
}

void GuildBuildingUIManager::QueryGuildBuildingData() const {
    // The listener is set before the question goes out, so that an immediate answer is not lost.
    GuildManager::RegisterOnRecvQueryGuildBuildingClickInfo(&QueryGuildBuildingData_Callback);
    GuildManager::QueryGuildBuildingClickInfo(m_key);
}

void GuildBuildingUIManager::QueryGuildResourcePlanetData() {
    GuildManager::RegisterOnRecvQueryGuildBuildingClickInfo(&QueryGuildResourcePlanetData_Callback);
    GuildManager::QueryGuildBuildingClickInfo(m_key);
    // With no progress stored, CheckIfInGuildResMining returns false until the core reports again,
    // so figures of an earlier planet are not shown for this one.
    m_GuildMinerProgress.Reset();
}

void GuildBuildingUIManager::QueryGuildBuildingData_Callback(int64_t key) {
    GuildBuildingUIManager& self = Instance();
    const Maybe<GuildBuildingClickInfo> details = SysPluginGuild::GetGuildBuildingClickInfo(key);
    // The answer may be about the object that was bound before.
    if (!details || key != self.m_key) return;
    // The order matters: SetStatus reads the stored details without a test, and the listener reads
    // the status and figures that SetStatus leaves behind.
    self.m_GuildBuildingData = details;
    self.SetStatus();
    OnQueryDataCompleteCallback();
}

// Needs m_GuildBuildingData to be set. Construction outranks the rest and returns early, leaving
// the durability fields as they were. Otherwise the rate decides before the connection does: -3 is
// Fired and 5 is Repair even for an unconnected building, and at 0 IsConnected chooses between
// Normal and UnConnected.
void GuildBuildingUIManager::SetStatus() {
    const GuildBuildingClickInfo& details = *m_GuildBuildingData;
    m_GuildID = details.GuildId;
    if (details.IsUnderConstruction) {
        m_Status = EStatus::UnderConstruction;
        m_startTime = details.ConstructionStartTime;
        m_reduceTime = details.ConstructionReducedTime;
        return;
    }
    m_currentHP = details.Hp;
    m_HPrate = details.HpChangePerSec;
    m_maxHP = details.MaxHp;
    if (m_HPrate != 0) {
        m_Status = m_HPrate < 0 ? EStatus::Fired : EStatus::Repair;
    } else {
        m_Status = details.IsConnected ? EStatus::Normal : EStatus::UnConnected;
    }
}

// Construction is tested before the kind, so a resource planet being built shows its progress and
// not its store. A kind without a line leaves both texts empty. The method is not const because
// ReadDurability moves the stored durability on.
void GuildBuildingUIManager::GetFirstLineString(std::string& title, std::string& value) {
    title = value = "";
    if (HasDetailLines() && CheckIsGuildBuildingUnderConstruct()) {
        std::string time;
        title = Format::GetTextData(kProgress);
        // CaculateProgress fills both progress and time. This line keeps the progress and drops
        // the time; GetSecondLineString does the reverse.
        CaculateProgress(value, time, m_ObjID, m_startTime, m_reduceTime);
    } else if (m_Type == Kind::Building) {
        title = Format::GetTextData(kDurability);
        value = ReadDurability();
    } else if (m_Type == Kind::ResourcePlanet) {
        title = Format::GetTextData(kStored);
        if (m_GuildBuildingData) value = std::to_string(CalculateRemainResource());
    } else if (m_Type == Kind::ResourceStar) {
        title = Format::GetTextData(kOwner);
        value = OwnerText(GuildAt(m_MapX, m_MapY));
    }
}

void GuildBuildingUIManager::GetSecondLineString(std::string& title, std::string& value) const {
    title = value = "";
    if (HasDetailLines() && CheckIsGuildBuildingUnderConstruct()) {
        std::string progress;
        title = Format::GetTextData(kConstructionTime);
        CaculateProgress(progress, value, m_ObjID, m_startTime, m_reduceTime);
    } else if (m_Type == Kind::Building) {
        title = Format::GetTextData(kStatus);
        value = StatusText(m_Status);
    } else if (m_Type == Kind::ResourcePlanet) {
        title = Format::GetTextData(kShips);
        if (m_GuildBuildingData) value = std::to_string(m_GuildBuildingData->TroopCount);
    } else if (m_Type == Kind::ResourceStar) {
        title = Format::GetTextData(kTerritoryYield);
    }
}

// The owner here is the guild named in the details. For a star, GetFirstLineString looks the owner
// up by map position instead.
void GuildBuildingUIManager::GetThirdLineString(std::string& title, std::string& value) const {
    title = value = "";
    if (!HasDetailLines()) return;
    title = Format::GetTextData(kOwner);
    value = OwnerText(m_GuildID);
}

// Reading has a side effect: the stored value moves on by one second's change, so it keeps pace
// with time if read once a second. The text is made before the step. From 995 of 1000 at a rate of
// 3, successive reads show 995, 998 and 1000, held between 0 and the maximum.
std::string GuildBuildingUIManager::ReadDurability() {
    std::string text = Format::ValueFormat(m_currentHP) + "/" + Format::ValueFormat(m_maxHP);
    m_currentHP = std::max(std::min(m_maxHP, m_currentHP + m_HPrate), 0);
    return text;
}

// Answers for the bound object alone; another id, or missing object data, gives an empty text.
std::string GuildBuildingUIManager::GetObjectName(int64_t objID) const {
    return objID == m_ObjID && m_ObjData ? Format::GetTextData(m_ObjData->m_NameID) : std::string();
}

std::string GuildBuildingUIManager::GetObjectIconName(int64_t objID) const {
    return objID == m_ObjID && m_ObjData ? std::string(m_ObjData->m_IconName) : std::string();
}

bool GuildBuildingUIManager::CheckIsSameGalaxy() const {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    return galaxy && galaxy->currPlayerPos && galaxy->currPlayerPos->map_id == m_MapID;
}

// Empty until the details are in. Once DeadTime has passed, TimeText holds the result at zero.
std::string GuildBuildingUIManager::GetRemainderTime() const {
    return m_GuildBuildingData ? TimeText(m_GuildBuildingData->DeadTime - Now()) : std::string();
}

std::string GuildBuildingUIManager::GetStarBenefit() const {
    return m_ObjData ? Format::Text(kStarYield, m_ObjData->m_Variable[1]) : Format::GetTextData(kStarYield);
}

bool GuildBuildingUIManager::CheckStarHavingBuff() const {
    return m_ObjData && m_ObjData->m_Variable[5] != 0;
}

std::string GuildBuildingUIManager::GetResIconName() const {
    const int resource = guild_object::ResourceOf(guild_object::kResourceStars, m_ObjID);
    return resource >= 0 ? "res_icon_" + std::to_string(kFirstResourceIcon + resource) : std::string();
}

uint32_t GuildBuildingUIManager::GetCurrentTimeSecond() {
    return GuildManager::GetCurrentTimeSecond();
}

// The reduction shortens the whole and leaves the start as it is. With a build time of 3600 and
// 600 taken off, 1500 seconds after the start give 50 percent and 1500 seconds left.
void GuildBuildingUIManager::CaculateProgress(std::string& progressText, std::string& timeText, int64_t objID,
                                              int startTime, int reducedTime) {
    const int64_t total = int64_t{BuildTimeOf(objID)} - reducedTime;
    progressText = Format::Percent(engine::Parse<int>(ProcessProgressString(startTime, total)));
    timeText = ProcessDataTimeString(startTime, total);
}

// Whole percent, rounded down and capped at 100. The distance to the start is taken without its
// sign, so a start slightly ahead of the clock gives no negative number.
std::string GuildBuildingUIManager::ProcessProgressString(int64_t startTime, int64_t totalTime) {
    return std::to_string(totalTime > 0 ? std::min<int64_t>(std::abs(Now() - startTime) * 100 / totalTime, 100) : 0);
}

std::string GuildBuildingUIManager::ProcessDataTimeString(int64_t startTime, int64_t totalTime) {
    return TimeText(totalTime - std::abs(Now() - startTime));
}

// The stored amount belongs to the moment DataTime, so it is carried forward at the rate: 1000 at
// -2.5 is 850 after 60 seconds. The result does not fall below 0.
int GuildBuildingUIManager::CalculateRemainResource() const {
    const GuildBuildingClickInfo details = m_GuildBuildingData.Or({});
    const double change = static_cast<double>(Now() - details.DataTime) * details.ResourceChangeRate;
    return std::max(engine::ToInt(details.RemainResource + change), 0);
}

bool GuildBuildingUIManager::CheckIfInGuildResMining(std::string& amountText, std::string& timeText,
                                                     float& ratio) const {
    amountText = timeText = "";
    ratio = 0;
    // The miner's progress and the planet's details arrive separately. Until both are in, the
    // caller gets false, empty texts and a ratio of 0.
    if (!m_GuildMinerProgress || !m_GuildBuildingData) return false;
    const GuildMinerProgress& miner = *m_GuildMinerProgress;
    const GuildBuildingClickInfo& planet = *m_GuildBuildingData;

    // Unsigned, so that an end that has passed counts as far off.
    const auto until = [](int64_t end) { return static_cast<uint32_t>(end - Now()); };
    // Mining ends at the first of three moments: the miner's limit, the planet's store or the
    // planet's DeadTime. Ends 300, 500 and 200 seconds away give 200.
    const engine::TimeSpan left(
        0, 0,
        std::min({until(miner.DataTime + SecondsFor(miner.MaxMining, miner.MiningRate)),
                  until(planet.DataTime + SecondsFor(planet.RemainResource, planet.ResourceChangeRate)),
                  until(planet.DeadTime)}));
    // Whole days are folded into the hours, so 90061 seconds read as 25 hours, 01 minute and 01
    // second.
    timeText = Format::GetTextData(kTimeLeft) + ":" +
               Format::Text(kClock, engine::ToInt(std::floor(left.TotalHours())),
                            Format::Fill("{0:D2}", left.Minutes()), Format::Fill("{0:D2}", left.Seconds()));

    // CurrentMining is the load at DataTime and is carried forward at the rate. A load of 200 at
    // 1.5 is 260 after 40 seconds, which with a limit of 1000 makes a ratio of 0.26.
    const float mined =
        static_cast<float>(miner.CurrentMining) + static_cast<float>(Now() - miner.DataTime) * miner.MiningRate;
    amountText = Format::Text(kMinedOf, engine::ToInt(mined), miner.MaxMining);
    if (miner.MaxMining != 0) ratio = mined / static_cast<float>(miner.MaxMining);
    return true;
}

// With checkPosition the guild is the one whose territory holds the cell. Without it, the guild is
// the one in the details, so an answer must have arrived.
void GuildBuildingUIManager::ShowGuildInfoPopWindow(bool checkPosition) const {
    checkPosition ? ShowGuildInfoPopWindow(m_MapX, m_MapY)
                  : PopWindowManager::instance->SetAllianceInfoWindow(static_cast<int>(m_GuildID));
}

void GuildBuildingUIManager::ShowGuildInfoPopWindow(int x, int y) {
    const uint32_t guildID = GuildAt(x, y);
    if (!GalaxyGuildAreaGridPlane::GetGuildInfo(guildID)) return Msg::Show(kUnavailable);
    PopWindowManager::instance->SetAllianceInfoWindow(static_cast<int>(guildID));
}

// Seconds until the next repair may begin, or -1 if none is on record. With a cool-down of 600, a
// repair 100 seconds ago leaves 500, and one 601 seconds ago gives -1.
int64_t GuildBuildingUIManager::CoolDownLeft(int64_t lastRepairTime) {
    return lastRepairTime < 1 ? -1 : lastRepairTime + Constant(kExtinguishCoolDown) - Now();
}

// Zero still counts as cooling down, so this turns true one second after GetExtinguishingCDTime
// first shows 0. Without details it is false.
bool GuildBuildingUIManager::CheckCanExtinguishing() const {
    return m_GuildBuildingData && CoolDownLeft(m_GuildBuildingData->LastTimeRepair) < 0;
}

int GuildBuildingUIManager::GetExtinguishingCDTime() const {
    return static_cast<int>(std::max<int64_t>(CoolDownLeft(m_GuildBuildingData.Or({}).LastTimeRepair), 0));
}

// The menu closes right after the request, without waiting for the core's answer.
void GuildBuildingUIManager::Extinguish(bool useGem) const {
    SentOrTold(SysPluginGuild::RepairGuildBuilding(m_key, useGem));
    CloseMapMenu();
}

void GuildBuildingUIManager::OnClickExtinguishingByGuildCreditBtn(Ref<Node>) {
    Instance().Extinguish(false);
}

void GuildBuildingUIManager::OnClickExtinguishingByCreditBtn(Ref<Node>) {
    // The callback fetches the instance when the player confirms, so it acts on the object bound
    // at that moment. The same goes for the removal window below.
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, Constant(kExtinguishPrice),
                                    [](int) { Instance().Extinguish(true); });
}

void GuildBuildingUIManager::ClickRemoveGuildBuildingBtn(Ref<Node>) {
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kNotice), {Format::GetTextData(kConfirmRemoval)},
        [] { Instance().Remove(); }, nullptr, Format::GetTextData(kYes), Format::GetTextData(kNo));
}

// The checks run from the player's right to remove, through the building's owner, to whether an
// object still stands there. A refusal shows its message and returns before CloseMapMenu, so the
// menu stays open.
void GuildBuildingUIManager::Remove() const {
    GalaxyGuildAreaManager& territory = GalaxyGuildAreaManager::Instance();
    if (TextId refusal = 0; !territory.CheckGuildPermission(refusal)) return Msg::Show(refusal);
    const Maybe<GuildInfo> guild = GuildManager::GetSelfGuildInfo();
    if (!guild || guild->guild_id != m_GuildID) return Msg::Show(ERR_CODE_NOT_IN_GUILD_REMOVE);
    // The object may have gone while the confirmation window was open.
    if (!GalaxyMain::instance || !GalaxyMain::instance->HasExistMapObject(m_MapID, m_MapX, m_MapY))
        return Msg::Show(ERR_CODE_BUILDING_DISAPPEAR);
    territory.DestroyGuildBuilding(m_MapX, m_MapY);
    CloseMapMenu();
}

void GuildBuildingUIManager::ClickCollectGuildResourceBtn(Ref<Node>) {
    Msg::Show(kUnavailable);
    CloseMapMenu();
}
