// The plate's parts that change by the second: occupation, a guild star's yield, bookmarks and battle.
#include <array>
#include <charconv>

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/plates/GalaxyUIObjectBattleInfo.h"
#include "client/galaxy/plates/GalaxyUITween.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/text/Markup.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

using core_api::object_type::ObjectType;

// Without a TimeManager no time passes, so the one-second timers stand still.
float FrameTime() {
    const Ref<TimeManager> time = TimeManager::Instance();
    return time ? time->DeltaTime : 0;
}

double RealTime() {
    const Ref<TimeManager> time = TimeManager::Instance();
    return time ? time->RealtimeSinceStartup : 0;
}

// Counts entries from 0: for the list "4, 30,60" index 1 skips one comma, drops the space and
// gives 30. A missing, empty, non-numeric or overflowing entry gives 0.
int ParseEntry(const std::string& list, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = list.find(',', start);
        if (start == std::string::npos) return 0;
        ++start;
    }
    const size_t end = std::min(list.find(',', start), list.size());
    // A view into the caller's string, not a copy. Leading spaces have to go because from_chars
    // does not skip them and would report an error.
    std::string_view entry(list.data() + start, end - start);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    int value = 0;
    const auto [ptr, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return error == std::errc{} ? value : 0;
}

// Occupy_time takes part, so a new remaining time from the core counts as news even when nothing
// else has changed.
bool SameStellarRecord(const StellarInfo& a, const StellarInfo& b) {
    return a.KeyID == b.KeyID && a.DataId == b.DataId && a.OwnerId == b.OwnerId && a.OccupyId == b.OccupyId &&
           a.TableStatus == b.TableStatus && a.DataStatus == b.DataStatus && a.Occupy_time == b.Occupy_time &&
           a.NextStateStartTime == b.NextStateStartTime && a.GuildBuildingFlag == b.GuildBuildingFlag;
}

}  // namespace

// Occupation.

void GalaxyUIObjectInfo::SetStellarModulusTime(int group, int& frequencyTime, int& durationTime, int& occupyTime) {
    static constexpr std::array<std::pair<int, int>, 5> kGroups{{{5, 586}, {7, 581}, {8, 582}, {9, 583}, {10, 584}}};
    // Zeroed first, so a group that is not in the table leaves all three at 0; callers must allow
    // for that before dividing.
    frequencyTime = durationTime = occupyTime = 0;
    for (const auto& [stellarGroup, modulusID] : kGroups) {
        // Group 7, for instance, reads list 581; if that were "1,20,30,40", the results would be
        // 20, 30 and 40, as entry 0 is not used.
        if (stellarGroup != group) continue;
        const std::string list = SysPluginData::GetModulusData(modulusID);
        frequencyTime = ParseEntry(list, 1);
        durationTime = ParseEntry(list, 2);
        occupyTime = ParseEntry(list, 3);
    }
}

void GalaxyUIObjectInfo::ToggleOccupatBar(bool show) {
    // Touches the node only when its state differs, so the update methods may call this every
    // frame.
    if (m_OccupatBarObj && m_OccupatBarObj->IsActive() != show) m_OccupatBarObj->SetActive(show);
}

void GalaxyUIObjectInfo::SetOccupatBarValue(float value, const std::string& label) {
    if (m_OccupatProgressBar) m_OccupatProgressBar->SetValue(value);
    m_OccupatLabel->SetText(label);
}

void GalaxyUIObjectInfo::SetOccupatBarColor(Color color) {
    m_OccupatSprite->SetColor(color);
}

// Meant to be called every frame, but works in steps of a second: it takes over news from the core
// on each call, while the bar and the held countdown move only once timer_f has reached 1.
void GalaxyUIObjectInfo::OccupatProgressUpdate() {
    if (CurrZoomLevel() >= 2) {
        ToggleOccupatBar(false);
        return;
    }
    if (!m_MapObjectData || !m_CurrObjectData) return;
    const int type = m_CurrObjectData->m_Type;
    if (type != ObjectType::STAR_CICLE && type != ObjectType::LEAGUE_GATE) return;

    const int64_t key = CurrentCellKey(m_MapObjectData->map_x, m_MapObjectData->map_y);
    if (const Maybe<StellarInfo> read = SysPluginGalaxy::GetStellarInfoByKey(key)) {
        // The held copy counts down here; only news from the core replaces it.
        const bool news = !m_LastReadStellarInfo || !SameStellarRecord(*m_LastReadStellarInfo, *read);
        if (!m_StellarInfo || news) m_StellarInfo = read;
        // Kept apart from the held copy because that one is decremented below. Comparing the
        // core's record with the decremented copy would find a difference every time and undo the
        // countdown.
        m_LastReadStellarInfo = read;
    }

    timer_f += FrameTime();
    // Without a record the timer is not reset but runs on, so the first record to arrive is shown
    // at once instead of a second later.
    if (timer_f < 1 || !m_StellarInfo) return;

    int frequency = 0;
    int duration = 0;
    int occupy = 0;
    SetStellarModulusTime(m_CurrObjectData->m_Group, frequency, duration, occupy);
    const uint32_t left = m_StellarInfo->Occupy_time;
    if (left > 0) {
        ToggleOccupatBar(true);
        // Changes only the plate's copy. The value is above 0 here, so the unsigned subtraction
        // cannot wrap.
        m_StellarInfo->Occupy_time = left - 1;
        // With occupy 600 and left 150 the bar stands at 450 / 600 = 0.75 and the label shows 149
        // seconds. An occupy of 0, from an unlisted group or an unreadable entry, gives an empty
        // bar instead of a division by zero.
        const float value =
            occupy > 0 ? static_cast<float>(occupy - static_cast<int>(left)) / static_cast<float>(occupy) : 0;
        SetOccupatBarValue(value, Format::SecondsFormat2(static_cast<int>(left) - 1));
        const Maybe<GuildInfo> self = SysPluginGuild::GetSelfGuildData();
        const uint32_t selfGuild = self ? self->guild_id : 0;
        SetOccupatBarColor(m_StellarInfo->OccupyId == selfGuild ? Color_My_Occupy : Color_Enemy_Occupy);
    } else {
        ToggleOccupatBar(false);
    }
    const uint32_t next = m_StellarInfo->NextStateStartTime;
    // Has to come after the block above, as it overrules it: once the next state has begun, the
    // bar is hidden even if time was still left. A start time of 0 means that none is set.
    if (next != 0 && next <= SysPlugin::GetServerTime()) ToggleOccupatBar(false);
    timer_f = 0;
}

// The counterpart for a march that is in the IN_CORE state. It keeps no countdown of its own but
// asks for the remaining time each second, and shares timer_f with OccupatProgressUpdate.
void GalaxyUIObjectInfo::OccupatProgressUpdate_MarchObjectData() {
    if (CurrZoomLevel() >= 2) {
        ToggleOccupatBar(false);
        return;
    }
    if (!m_MarchObjectData || m_MarchObjectData->free_go_state != FreeGoState::IN_CORE) return;
    timer_f += FrameTime();
    if (timer_f < 1) return;

    uint32_t rest = 0;
    uint32_t total = 0;
    uint32_t unused[6]{};
    SysPluginMap::GetMiningInfo(m_MarchObjectData->ID, rest, total, unused[0], unused[1], unused[2], unused[3],
                                unused[4], unused[5]);
    // With total 200 and rest 50 the bar stands at 0.75. A total of 0 counts as finished, which
    // avoids the division and leads to the branch that hides the bar.
    const float value =
        total == 0 ? 1.f : (static_cast<float>(total) - static_cast<float>(rest)) / static_cast<float>(total);
    if (value < 1) {
        ToggleOccupatBar(true);
        SetOccupatBarValue(value, Format::SecondsFormat2(static_cast<int>(rest)));
        SetOccupatBarColor(Color_My_Occupy);
    } else {
        ToggleOccupatBar(false);
        const Ref<GalaxyUnitBeh> target =
            GalaxyMain::instance ? GalaxyMain::instance->GetMapObject(m_MarchObjectData->target_obj_id) : nullptr;
        // The effect needs the target's building data for its table row and the target's model for
        // the position; without either it is left out.
        if (target && target->BuildingData()) {
            const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(target->BuildingData()->id));
            const Ref<Node> model = target->GetModelUnitTransform();
            if (row && model) target->PlayEffect(row->m_Variable.at(5), model->Position());
        }
    }
    timer_f = 0;
}

// A guild star's yield.

void GalaxyUIObjectInfo::RefreshGuildTerritoryObj(const Maybe<::MapObjectData>& data, const Maybe<ObjectData>& row,
                                                  int zoomLevel) {
    // The order matters: data and row are tested before they are dereferenced, and the territory
    // lookup is made last, only for a guild star seen from near.
    const bool belongs = data && row && zoomLevel <= 1 && row->m_Type == ObjectType::LEAGUE_STAR &&
                         GalaxyGuildAreaGridPlane::CheckIfPosInTerritory(data->map_x, data->map_y);
    if (!belongs) {
        if (m_GuildTerritoryInfo) {
            // The node is borrowed from the pool, so it goes back there and is not destroyed.
            ObjectPoolManager::Instance()->RecoveryObject(m_GuildTerritoryInfo, ICON_GUILD_TERRITORY_INFO_PATH, true);
        }
        // The parts belong to the returned node, which the pool may hand to another plate; keeping
        // them would let this plate write on that one.
        m_GuildTerritoryInfo = nullptr;
        m_GuildTerritoryAlphaTween = nullptr;
        m_GuildTerritoryPosTween = nullptr;
        m_GuildTerritoryLabel = nullptr;
        m_GuildTerritorySprite = nullptr;
        return;
    }
    if (!m_GuildTerritoryInfo) {
        // Fetched only once; later refreshes keep the node and merely restart the wait below.
        m_GuildTerritoryInfo = ObjectPoolManager::Instance()->GetSceneNodeFromPool(ICON_GUILD_TERRITORY_INFO_PATH,
                                                                                   m_GuildTerritoryParent, true, true);
        if (!m_GuildTerritoryInfo) return;
        m_GuildTerritoryLabel = m_GuildTerritoryInfo->Child<ui::Label>("Label");
        m_GuildTerritorySprite = m_GuildTerritoryInfo->Child<ui::Picture>("Icon");
        m_GuildTerritoryAlphaTween = m_GuildTerritoryInfo->GetOrAddComponent<ui::TweenAlpha>();
        m_GuildTerritoryPosTween = m_GuildTerritoryInfo->GetOrAddComponent<ui::TweenPosition>();
        // Stays hidden until the first pop-up is due, when TweenGuildTerritory activates it.
        m_GuildTerritoryInfo->SetActive(false);
    }
    const float period = GUILD_TERRITORY_TWEEN_TIME;
    m_GuildTerritoryRealtime = RealTime();
    // Lines the first pop-up up with multiples of the period in server time: with a period of 60
    // and a server time of 130, 10 seconds have gone and 50 remain.
    m_GuildTerritoryTime =
        period > 0 ? period - static_cast<float>(SysPlugin::GetServerTime() % static_cast<uint32_t>(period)) : 0;
}

// Rescales the pop-up on every call but fills and plays it only when the wait has run out. It
// relies on RefreshGuildTerritoryObj to have fetched the node and set the first wait.
void GalaxyUIObjectInfo::GuildTerritoryUpdate() {
    if (!m_GuildTerritoryInfo || !m_CurrObjectData || m_CurrObjectData->m_Type != ObjectType::LEAGUE_STAR) return;
    const float scale = ZoomValue(1.5f, 0.8f, 0, 2);
    m_GuildTerritoryInfo->SetLocalScale(Vec3{scale, scale, scale});
    const double now = RealTime();
    if (now - m_GuildTerritoryRealtime < m_GuildTerritoryTime) return;
    m_GuildTerritoryRealtime = now;
    // Only the first wait is shortened to fit the server's clock; from here on a full period
    // passes between pop-ups.
    m_GuildTerritoryTime = GUILD_TERRITORY_TWEEN_TIME;

    const int period = static_cast<int>(GUILD_TERRITORY_TWEEN_TIME);
    // A table value of 7200 with a period of 60 gives 2 * 60 = 120, shown as "+120".
    const int gain = m_CurrObjectData->m_Variable.at(1) / 3600 * period;
    const int itemID = m_CurrObjectData->m_Variable.at(0);
    SetGuildTerritoryInfo(Format::Fill("+{0}", gain),
                          DataTableManager::GetItemData(static_cast<uint32_t>(itemID)).IconName);

    m_GuildTerritoryParent->SetLocalPosition({0, ZoomValue(180, 60, 0, 2), 0});
    // The path is set before the tween is started below, so each pop-up moves along the path for
    // the zoom of that moment.
    m_GuildTerritoryPosTween->from = {0, ZoomValue(0, 20, 0, 2), 0};
    m_GuildTerritoryPosTween->to = {0, ZoomValue(60, 40, 0, 2), 0};
    TweenGuildTerritory(m_GuildTerritoryInfo);
}

void GalaxyUIObjectInfo::SetGuildTerritoryInfo(const std::string& text, const std::string& spriteName) {
    if (m_GuildTerritoryLabel) m_GuildTerritoryLabel->SetText(text);
    // An item without an icon name leaves the picture as it was.
    if (m_GuildTerritorySprite && !spriteName.empty()) m_GuildTerritorySprite->LoadTexture("Icons/Item/" + spriteName);
}

// Rewinds both tweens before playing them, because the same pair is used for every pop-up and
// would otherwise still stand where the last run left it.
void GalaxyUIObjectInfo::TweenGuildTerritory(const Ref<Node>& popUp) {
    if (!popUp->IsActive()) popUp->SetActive(true);
    for (const Ref<ui::Tweener> tween :
         {m_GuildTerritoryAlphaTween.As<ui::Tweener>(), m_GuildTerritoryPosTween.As<ui::Tweener>()}) {
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->Rewind();
        tween->PlayForward();
    }
}

// Bookmarks.

Maybe<BookMarkInfo> GalaxyUIObjectInfo::GetIndividualBookMarkInfo() const {
    int x = 0;
    int y = 0;
    GetCell(x, y);
    return GetIndividualBookMarkInfo(MapId, x, y);
}

// Searches the bookmarks one by one and returns the first on this map and cell, skipping indexes
// without a record; the cost grows with the number of bookmarks.
Maybe<BookMarkInfo> GalaxyUIObjectInfo::GetIndividualBookMarkInfo(int mapID, int x, int y) {
    const int count = SysPluginGalaxy::GetGetBookMarkCount();
    for (int i = 0; i < count; ++i) {
        const Maybe<BookMarkInfo> mark = SysPluginGalaxy::GetBookMarkInfo(i);
        if (mark && mark->map_id == mapID && mark->map_x == x && mark->map_y == y) return mark;
    }
    return {};
}

bool GalaxyUIObjectInfo::IsShowIndividualBookMark(int zoomLevel) const {
    // Of the levels 1 to 4 only 2 and 3 can show the mark. The level is tested first, which spares
    // the search at the others.
    return zoomLevel != 1 && zoomLevel != 4 && GetIndividualBookMarkInfo();
}

// Borrows the type badge for the mark, so the badge's own contents are hidden while it shows.
void GalaxyUIObjectInfo::ShowIndividualBookMarkInfo(int zoomLevel) {
    const Maybe<BookMarkInfo> mark = GetIndividualBookMarkInfo();
    if (!mark || zoomLevel == 1 || zoomLevel == 4 || !m_TypeObj) return;
    if (CheckShowSingleInfo(true, m_TypeObj, m_TypeTween) && !m_TypeObj->IsActive()) {
        GalaxyUITween::ShowSingleInfo(true, m_TypeObj, m_TypeTween, true);
        // Its scale for the zoom is set by the frame hook, which may sleep.
        ScaleAgain();
    }
    static constexpr std::array<std::string_view, 4> kMarks{"Icon_BookMark_Mark", "Icon_BookMark_Ally",
                                                            "Icon_BookMark_Enemy", "Icon_BookMark_Defensey"};
    // Only "Mark" and "Bg" stay active; every other child is switched off, whatever the badge
    // showed before.
    for (const Ref<Node>& child : m_TypeObj->Children()) {
        if (child->Name() == "Mark") {
            child->SetActive(true);
            const Ref<ui::Sprite> sprite = child->GetComponent<ui::Sprite>();
            // The page is the index into kMarks: page 1 gives "Icon_BookMark_Ally". A page beyond
            // the table keeps the sprite that is there.
            if (sprite && mark->page < kMarks.size()) sprite->SetSprite(kMarks.at(mark->page));
        } else {
            child->SetActive(child->Name() == "Bg");
        }
    }
}

// Creates the hint on first need, reuses it while the cell has a guild bookmark and destroys it
// when there is none. OnLateUpdate then keeps it in place.
void GalaxyUIObjectInfo::ShowGuildBookMarkInfo(int /*zoomLevel*/) {
    int x = 0;
    int y = 0;
    int index = 0;
    const Maybe<BookMarkInfo> mark =
        GetCell(x, y) ? SysPluginGuild::GetGuildBookMarkInfo(MapId, x, y, index) : Maybe<BookMarkInfo>{};
    if (!mark) {
        if (m_MarkHint) m_MarkHint->Destroy();
        m_MarkHint = nullptr;
        // Dropped with the hint, so that a later hint looks its target up again.
        m_GuildBookMarkBindTarget = nullptr;
        return;
    }
    if (!m_MarkHint) {
        const Ref<Node> hintTemplate = ResourcesLoader::Instance()->GetAssetObject<Node>(ICON_COMMON_HINT_MARKHINT);
        if (!hintTemplate) return;
        // Each plate gets its own clone, since the loaded asset only serves as a template. Without
        // a parent of its own the hint hangs under the plate's node.
        m_MarkHint = hintTemplate->Clone(m_MarkHintParent ? m_MarkHintParent : GetNode());
        m_MarkHint->SetLocalPosition({});
        m_MarkHint->SetLocalScale(Vec3::One());
        m_MarkHint->SetLocalRotation({});
        const Ref<ui::Label> label = m_MarkHint->Child<ui::Label>("Table/1_Container/Table/Label");
        m_MarkHint->Child<Node>("Table/1_Container/Table/Transfor")
            ->GetOrAddComponent<ButtonEvent>()
            ->RegisterOnClickBtn(Action<>(m_MarkHint, [label] {
                if (label && VYXGameSDK::instance) VYXGameSDK::instance->Translator({label});
            }));
    }
    m_MarkHint->SetActive(true);
    // The description is escaped so that markup characters in it appear as plain text instead of
    // being read as formatting.
    m_MarkHint->Child<ui::Label>("Table/1_Container/Table/Label")->SetText(ui::EscapeMarkup(mark->desc.str()));
    // OnLateUpdate pauses itself while there is no hint, so without this call a new hint would
    // stay where it was created.
    ResumeLateUpdate();
}

void GalaxyUIObjectInfo::OnLateUpdate() {
    // Only a guild bookmark's hint follows its target; a plate without one sleeps until a hint is made.
    if (!m_MarkHint) {
        PauseLateUpdate();
        return;
    }
    const Ref<GalaxyMain> main = GalaxyMain::instance;
    if (!main || !MainUIMgr::instance) return;
    // Looked up on the first frame that needs it and then kept; while none is found, the search is
    // repeated each frame.
    if (!m_GuildBookMarkBindTarget && m_GalaxyUnitBeh) {
        m_GuildBookMarkBindTarget = m_GalaxyUnitBeh->FindGuildBookMarkBindTarget();
    }
    if (!m_GuildBookMarkBindTarget) return;
    const Ref<engine::Camera> camera = main->GetGalaxyCamera();
    const Ref<engine::Camera> uiCamera = MainUIMgr::instance->GetMainUICamera();
    if (!camera || !uiCamera) return;
    // The target lives in the galaxy camera's space and the hint in the UI camera's, so the
    // position goes through screen coordinates from one to the other.
    const Vec3 screen = camera->WorldToScreen(m_GuildBookMarkBindTarget->Position());
    Vec3 world = uiCamera->ScreenToWorld(screen);
    // The depth that comes out of the conversion means nothing to the UI, so the hint is put on
    // the plane z = 0.
    world.z = 0;
    m_MarkHint->SetPosition(world);
}

// Battle.

void GalaxyUIObjectInfo::RefreshBattle(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                                       uint32_t originalArmor, const std::vector<uint32_t>& captainDataIDs) {
    // Guards only the fade-in; the figures below are passed on at every call, so a block that is
    // already visible is updated too.
    if (CheckShowSingleInfo(true, m_BattleObj, m_BattleTween)) {
        GalaxyUITween::ShowSingleInfo(true, m_BattleObj, m_BattleTween, true);
    }
    m_BattleInfo->RefreshUI(currentEnergy, currentShield, currentArmor, originalArmor, captainDataIDs);
}

// Only fades the block out; the figures in m_BattleInfo stay until the next RefreshBattle.
void GalaxyUIObjectInfo::StopBattle() {
    if (CheckShowSingleInfo(false, m_BattleObj, m_BattleTween)) {
        GalaxyUITween::ShowSingleInfo(false, m_BattleObj, m_BattleTween, true);
    }
}

// Passed straight to the battle block without showing it, so RefreshBattle should have brought it
// up before.
void GalaxyUIObjectInfo::PlayFirstSkillEffect() {
    m_BattleInfo->PlayFirstSkillEffect();
}

void GalaxyUIObjectInfo::PlaySecondSkillEffect() {
    m_BattleInfo->PlaySecondSkillEffect();
}
