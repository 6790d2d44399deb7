/*
 * Shows the war at one target: powers, waiting troops and moving arrows for three areas, the
 * target's model, and the marks of the troops the player has placed. QueryWarInfo asks the core,
 * and OnRefreshWarInfo writes the answer and starts a countdown; OnFrame runs it down and asks
 * again at zero. The panel component on the same node supplies the target and receives mark
 * clicks. FindObjects must have run before the kept nodes are used, so the entry points that need
 * them call it first.
 */
#include "client/galaxy/tools/GalaxyUIPlayerBattleChart.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/guild/GuildManager.h"
#include "client/startup/helpers/Extension.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Time.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(GalaxyUIPlayerBattleChart);

namespace {

using Main = GalaxyUIPlayerBattleMain;

constexpr int kClickSound = 1003;
// A full answer has 21 values; the three blocks of six read numbers 0 to 17.
constexpr int kWarInfoValues = 21;
constexpr int kBlock = 6;
// Up to five waiting troops are not reported: with 8 waiting the label shows 3, with 5 it is
// hidden.
constexpr int kHiddenWaiting = 5;
constexpr float kStrongerScale = 1.3f;
constexpr TextId kAreaTitles[] = {TextId{900802}, TextId{900803}, TextId{900804}};
constexpr TextId kCountdownTitle{900811};
constexpr TextId kNoPower{503000004};
constexpr TextId kAttackHint{900805};
constexpr TextId kDefenceHint{900806};
constexpr std::string_view kSides[] = {"AtkInfo", "DefInfo"};
constexpr std::string_view kWaiting[] = {"attack", "defence"};
constexpr std::string_view kArrows[] = {"Path01", "Path02"};
// The selected ring stands at full depth, the others are pressed to a tenth of it.
constexpr Vec3 kRaised{1, 1, 1};
constexpr Vec3 kFlat{1, 1, 0.1f};

int ColourByte(float channel) {
    return static_cast<int>(std::ceil(channel * 255));
}

}  // namespace

// Looks up the nodes and binds the listeners once. The flag is what keeps later calls from adding
// a second handler to the screen's resize event.
void GalaxyUIPlayerBattleChart::FindObjects() {
    if (m_Found) return;
    m_Found = true;
    const Ref<Node> areas = Child("UI Root/UI/Right/Area");
    for (int a = 0; a < kNUM; ++a) {
        const Ref<Node> area = areas->Child(engine::Compose("Area{0:D1}", a + 1));
        const Ref<Node> info = area->Child("BattleInfo");
        listBattleInfo.at(a) = info;
        info->Child<ui::Label>("Label_Title")->SetText(Format::GetTextData(kAreaTitles[a]));
        for (int side = 0; side < 2; ++side) {
            const Ref<Node> figures = info->Child(kSides[side]);
            listLabelValue.at(a).at(side) = figures->Child<ui::Label>("Label");
            listIconValue.at(a).at(side) = figures->Child<ui::Sprite>("Icon_");
            listObjMovingPower.at(a).at(side) = area->Child(engine::Compose("TroopNum/{0}", kArrows[side]));
            listTroopNum.at(a).at(side) = area->Child<ui::Label>(engine::Compose("TroopNum/{0}/Lable", kWaiting[side]));
            // One handler serves all six labels, so it has to tell the side from the name of the
            // label's parent.
            ui::Listener& listener = ui::Listen(listLabelValue.at(a).at(side)->GetNode());
            listener.press = {this, &GalaxyUIPlayerBattleChart::OnPressPower};
            listener.click = Action<Ref<Node>>::Ownerless([](Ref<Node>) { SoundMgr::SoundPlay(kClickSound); });
        }
        listMarkSlot.at(a) = area->Child("DropMark")->Children();
    }
    origMark = Child("UI Root/UI/Right/Area/Orig/Mark");
    const Ref<Node> centre = Child("UI Root/UI/Right/3D");
    ui::Listen(centre).click = {this, [this] {
                                    SoundMgr::SoundPlay(kClickSound);
                                    ShowBattleInfo();
                                }};
    m_Name = Child<ui::Label>("UI Root/UI/Right/ID/Name");
    m_NameBg = Child("UI Root/UI/Right/ID/BG");
    m_TimeValue = Child<ui::Label>("UI Root/UI/Right/Label_Time_Value");
    m_TimeTitle = Child<ui::Label>("UI Root/UI/Right/Label_Time_Title");
    m_TimeTitle->SetText(Format::GetTextData(kCountdownTitle));

    m_ZoneRoot = Child("UI_tactic_zone");
    conflictPoint = Child("UI_tactic_zone/conflict_ponit/Particle System");
    m_Edit = Child("UI_tactic_zone/edit");
    m_Step1 = Child("UI_tactic_zone/zone/step1");
    m_Step2 = Child("UI_tactic_zone/zone/step2");
    for (int a = 0; a < kNUM; ++a)
        m_Rings.at(a) = Child<engine::ModelView>(engine::Compose("UI_tactic_zone/zone/step1/outside/{0}", a + 1));
    FitZoneCamera();
    engine::Screen::Resized() += {this, &GalaxyUIPlayerBattleChart::FitZoneCamera};
}

// When the square cannot be found, the last known centre is returned.
Vec2 GalaxyUIPlayerBattleChart::DragCentre() {
    if (const Ref<Node> centre = Find("UI Root/UI/Right/3D")) posDragMark = ui::Root::WorldToScreen(centre->Position());
    return posDragMark;
}

// The target and its rings are drawn by their own camera into the square of the chart.
void GalaxyUIPlayerBattleChart::FitZoneCamera() {
    // Called for its side effect: posDragMark has to follow the square after a resize too.
    DragCentre();
    FitCameraTo(Find<engine::Camera>("UI_tactic_zone/Camera"), Find<ui::Widget>("UI Root/UI/Right/3D"));
}

// The viewport is given in fractions of the screen, from the square's lower corner. On a 2000 by
// 1000 screen, a 400 pixel square centred at (1500, 500) gives x 0.65, y 0.3, width 0.2 and height
// 0.4.
void GalaxyUIPlayerBattleChart::FitCameraTo(const Ref<engine::Camera>& camera, const Ref<ui::Widget>& square) {
    if (!camera || !square) return;
    const Vec2 screen = engine::Screen::Size();
    const Vec2 size = square->Size() * ui::Root::PixelsPerUnit();
    const Vec2 centre = ui::Root::WorldToScreen(square->GetNode()->Position());
    // A screen without area would mean a division by zero, so the camera keeps its viewport.
    if (screen.x <= 0 || screen.y <= 0) return;
    camera->viewport = {(centre.x - size.x / 2) / screen.x, (centre.y - size.y / 2) / screen.y, size.x / screen.x,
                        size.y / screen.y};
}

// Player and target

bool GalaxyUIPlayerBattleChart::IsAlly() const {
    return GuildManager::IsSelfGuildInfoExist() && GuildManager::IsSameGuild(_currPlayerID);
}

void GalaxyUIPlayerBattleChart::SetPlayer(int64_t playerID, const std::string& playerName) {
    FindObjects();
    _currPlayerID = playerID;
    // Stops the countdown for the previous target; it starts again with the next war info. The -1
    // matches no second, so the time text is sure to be rewritten.
    _timeCnt = 0;
    m_ShownSeconds = -1;
    // An id below 1 means the target has no player, and the whole name plate is hidden.
    if (playerID < 1) {
        m_Name->GetNode()->Parent()->SetActive(false);
    } else {
        m_Name->GetNode()->Parent()->SetActive(true);
        m_Name->SetText(playerName);
        // Needs the new text in place, since the plate takes its width from the label: a name 100
        // wide gets a plate of 148.
        if (const Ref<ui::Widget> bg = m_NameBg->GetComponent<ui::Widget>())
            bg->SetSize(m_Name->Size().x + 48, bg->Size().y);
    }
    SetUIColor(IsAlly());
}

// The colours follow the target's side. When an ally is the target, the defenders take the ally
// colour and the attackers the enemy colour; otherwise they swap.
void GalaxyUIPlayerBattleChart::SetUIColor(bool ally) {
    const Color attack = ally ? Main::COLOR_ENEMY : Main::COLOR_ALLY;
    const Color defence = ally ? Main::COLOR_ALLY : Main::COLOR_ENEMY;
    for (int a = 0; a < kNUM; ++a) {
        listLabelValue.at(a).at(0)->SetColor(attack);
        listIconValue.at(a).at(0)->SetColor(attack);
        listLabelValue.at(a).at(1)->SetColor(defence);
        listIconValue.at(a).at(1)->SetColor(defence);
    }
}

// Without data the present model stays. With data it is removed at once, before the new one has
// loaded.
void GalaxyUIPlayerBattleChart::SetTargetRes(const Maybe<ObjectData>& objData) {
    if (!objData) return;
    FindObjects();
    if (m_Target) m_Target->Destroy();
    m_Target = nullptr;
    // A row without a detailed model has nothing to show here.
    if (objData->m_PrefabResPathHigh.str().empty()) return;
    const Ref<ResourcesLoader> loader = ResourcesLoader::Instance();
    if (!loader) return;
    loader->GetAssetObjectAsync(objData->GetResPathHigh(),
                                {this, [this](Ref<engine::Object> asset) {
                                     const Ref<Node> source = asset.As<Node>();
                                     if (!source || !m_ZoneRoot) return;
                                     // Another load may have finished since this one was asked
                                     // for; its model is removed so that only one stands in the
                                     // zone.
                                     if (m_Target) m_Target->Destroy();
                                     m_Target = source->Clone(m_ZoneRoot);
                                     m_Target->SetLayerRecursively(engine::LayerNamed("Home"));
                                 }});
}

// War info

void GalaxyUIPlayerBattleChart::QueryWarInfo() {
    // The panel knows the target. One with a player is asked for by player id, any other by its
    // map point.
    const Ref<GalaxyUIPlayerBattleMain> panel = GetComponent<GalaxyUIPlayerBattleMain>();
    if (!panel) return;
    const UserMapInfo point = panel->GetCurrPos();
    if (panel->GetCurrPlayer() > 0) return SysPluginGalaxy::QueryPlayerBaseWarInfo(panel->GetCurrPlayer());
    SysPluginGalaxy::QueryHuntingPointWarInfo(point.map_id, point.map_x, point.map_y);
}

void GalaxyUIPlayerBattleChart::OnRefreshWarInfo(std::span<const int> values) {
    // A short answer is dropped whole: figures, countdown and conflict mark stay as they are.
    if (std::ssize(values) < kWarInfoValues) return;
    FindObjects();
    _timeCnt = Main::REFRESH_DATA_TIME;
    m_ShownSeconds = -1;
    SetUIColor(IsAlly());
    bool conflict = false;
    // One area with attack power above 0 is enough, which means value 0, 6 or 12. Without a
    // conflict the time is hidden, though the countdown goes on and still triggers the next query.
    for (int a = 0; a < kNUM; ++a) conflict = conflict || values[a * kBlock] > 0;
    SetConflictPoint(conflict);
    m_TimeValue->GetNode()->SetActive(conflict);
    m_TimeTitle->GetNode()->SetActive(conflict);
    for (int a = 0; a < kNUM; ++a) {
        // Each block holds pairs of attack and defence: power, then moving power, then waiting
        // troops. The third area's block starts at value 12.
        const std::span<const int> block = values.subspan(a * kBlock, kBlock);
        SetLabelPower(a, block[0], block[1]);
        listObjMovingPower.at(a).at(0)->SetActive(block[2] > 0);
        listObjMovingPower.at(a).at(1)->SetActive(block[3] > 0);
        SetWaiting(listTroopNum.at(a).at(0), std::max(0, block[4] - kHiddenWaiting));
        SetWaiting(listTroopNum.at(a).at(1), std::max(0, block[5] - kHiddenWaiting));
    }
    m_Step1->SetActive(true);
    m_Step2->SetActive(false);
}

void GalaxyUIPlayerBattleChart::SetLabelPower(int area, int attackPower, int defencePower) {
    const int powers[] = {attackPower, defencePower};
    for (int side = 0; side < 2; ++side) {
        // With 300 against 200 the attack side grows to 1.3; with equal powers both stay at 1.
        const bool stronger = powers[side] > powers[1 - side];
        const float scale = stronger ? kStrongerScale : 1;
        listIconValue.at(area).at(side)->GetNode()->SetLocalScale(scale);
        listLabelValue.at(area).at(side)->GetNode()->SetLocalScale(scale);
        listLabelValue.at(area).at(side)->SetText(powers[side] == 0 ? Format::GetTextData(kNoPower)
                                                                    : Format::ValueFormat(powers[side]));
    }
}

// The label's parent is switched, so that whatever surrounds the number disappears with it.
void GalaxyUIPlayerBattleChart::SetWaiting(const Ref<ui::Label>& label, int count) {
    const Ref<Node> holder = label->GetNode()->Parent();
    holder->SetActive(count >= 1);
    if (count >= 1) label->SetText(std::to_string(count));
}

void GalaxyUIPlayerBattleChart::SetConflictPoint(bool show) {
    if (conflictPoint) conflictPoint->SetActive(show);
}

void GalaxyUIPlayerBattleChart::OnPressPower(Ref<Node> label, bool pressed) {
    if (!pressed || !label) return;
    const bool attack = label->Parent() && label->Parent()->Name() == kSides[0];
    // SetUIColor gives a side the same colour in all areas, so the first area can stand for the
    // one pressed.
    const Color colour = listLabelValue.at(0).at(attack ? 0 : 1)->GetColor();
    const std::string text =
        engine::Compose("[{0:X}{1:X}{2:X}]{3}[-]", ColourByte(colour.r), ColourByte(colour.g), ColourByte(colour.b),
                        Format::GetTextData(attack ? kAttackHint : kDefenceHint));
    if (const Ref<UI_Hint> hint = UI_Hint::Instance()) hint->ShowDesc(text, HintWindowDirection::VERTICAL, label);
}

// The countdown; when it runs out the war is asked for again.
void GalaxyUIPlayerBattleChart::OnFrame() {
    // A count of 0 means stopped, so after the query is sent nothing more happens here until an
    // answer restarts it.
    if (!m_Found || _timeCnt <= 0) return;
    _timeCnt = std::max(0.0f, _timeCnt - engine::Time::Delta());
    // The fraction is cut off, so 9.9 shows as 9 and the text is rewritten only when the whole
    // second changes.
    const int seconds = static_cast<int>(_timeCnt);
    if (seconds != m_ShownSeconds) {
        m_ShownSeconds = seconds;
        m_TimeValue->SetText(Format::SecondsFormat_WithString(seconds));
    }
    if (_timeCnt <= 0) QueryWarInfo();
}

// Marks and highlight

void GalaxyUIPlayerBattleChart::RefreshDropStatus(const std::vector<Main::TroopDropStatus>& drops) {
    FindObjects();
    // The list only grows. A mark belongs to the troop with the same index and is kept for reuse
    // when that troop leaves its area.
    if (listDropMark.size() < drops.size()) listDropMark.resize(drops.size());
    for (int i = 0; i < std::ssize(drops); ++i) {
        Ref<Node>& mark = listDropMark.at(i);
        const int area = drops.at(i).dropIndex;
        if (area < 0 || area >= kNUM) {
            if (mark) mark->SetActive(false);
            continue;
        }
        const std::vector<Ref<Node>>& slots = listMarkSlot.at(area);
        if (slots.empty()) continue;
        const int count = static_cast<int>(slots.size());
        int slot = -1;
        // A visible mark stays where it is as long as its name still fits. For troop 2 in area 1,
        // the name "2,1,4" keeps slot 4; a change of area makes it look for a new one.
        if (mark && mark->IsActive()) {
            const std::vector<int> key = Main::NumbersInName(mark->Name());
            if (key.size() == 3 && key[0] == i && key[1] == area && key[2] >= 0 && key[2] < count) slot = key[2];
        }
        if (slot < 0) {
            // The search begins behind a random slot and goes once round. With 4 slots and start 2
            // it tries 3, 0 and 1 and takes the first empty one; if none is empty, slot 2 is used.
            const int start = engine::Random::Global().Range(0, count);
            slot = start;
            for (int probe = (start + 1) % count; probe != start; probe = (probe + 1) % count) {
                if (slots.at(probe)->ChildCount() == 0) {
                    slot = probe;
                    break;
                }
            }
        }
        if (!mark) {
            mark = origMark->Clone(slots.at(slot));
            // Bound only when the mark is cloned, because later refreshes reuse the same node.
            ui::Listen(mark).click = {this, &GalaxyUIPlayerBattleChart::OnClickMark};
        }
        mark->SetParent(slots.at(slot), engine::Keep::Local);
        // The slot alone decides the place, so whatever offset, scale or turn the mark carried is
        // cleared.
        mark->SetLocalPosition({});
        mark->SetLocalScale(1);
        mark->SetLocalRotation({});
        // The name is the mark's only record of troop, area and slot. The slot check above and
        // OnClickMark read it back, so the order of the three numbers must not change.
        mark->SetName(engine::Compose("{0},{1},{2}", i, area, slot));
        // Players count from 1: troop 0 shows "1".
        if (const Ref<ui::Label> label = mark->Find<ui::Label>("Label")) label->SetText(std::to_string(i + 1));
        if (const Ref<Node> war = mark->Find("war")) war->SetActive(false);
        mark->SetActive(true);
    }
}

// Takes the troop back. The area -1 lies outside the range, which RefreshDropStatus answers by
// hiding the mark.
void GalaxyUIPlayerBattleChart::OnClickMark(Ref<Node> mark) {
    const std::vector<int> key = mark ? Main::NumbersInName(mark->Name()) : std::vector<int>{};
    if (key.size() != 3) return;
    SoundMgr::SoundPlay(kClickSound);
    if (const Ref<GalaxyUIPlayerBattleMain> panel = GetComponent<GalaxyUIPlayerBattleMain>())
        panel->UpdateTroopDropStatus(key[0], -1);
}

// An area outside 0 to 2 means none is selected: the edit node is hidden and all rings lie flat.
void GalaxyUIPlayerBattleChart::SetCurrSelectArea(int area, const std::vector<Main::TroopDropStatus>& drops) {
    FindObjects();
    if (m_Edit) m_Edit->SetActive(area >= 0 && area < kNUM);
    const Ref<GalaxyUIPlayerBattleMain> panel = GetComponent<GalaxyUIPlayerBattleMain>();
    for (int k = 0; k < kNUM; ++k) {
        const Ref<engine::ModelView> ring = m_Rings.at(k);
        if (!ring) continue;
        const bool held =
            std::ranges::any_of(drops, [k](const Main::TroopDropStatus& drop) { return drop.dropIndex == k; });
        // Selection goes before occupation: a selected ring that also holds a troop gets material
        // 1, not 2. An empty, unselected one gets 0.
        const int look = k == area ? 1 : held ? 2 : 0;
        ring->GetNode()->SetLocalScale(k == area ? kRaised : kFlat);
        if (panel && panel->rssRingMaterial.at(look)) ring->SetMaterial(panel->rssRingMaterial.at(look));
    }
}

// Info boxes

void GalaxyUIPlayerBattleChart::ShowBattleInfo() {
    FindObjects();
    // A run still waiting would otherwise hide the boxes in the middle of the new showing.
    anim.Stop();
    anim = Start(PlayBattleInfo());
}

Task GalaxyUIPlayerBattleChart::PlayBattleInfo() {
    float longest = 0;
    for (const Ref<Node>& box : listBattleInfo) {
        box->SetActive(true);
        // The boxes close together, after the longest animation: with 0.5, 0.8 and 0.6 seconds the
        // wait is 0.8.
        longest = std::max(longest, Extension::ReTween(box));
    }
    co_await Wait::Seconds(longest);
    for (const Ref<Node>& box : listBattleInfo) box->SetActive(false);
}

void GalaxyUIPlayerBattleChart::OnEnabled() {
    // Before FindObjects has run there are no boxes to show.
    if (m_Found) ShowBattleInfo();
}

void GalaxyUIPlayerBattleChart::OnDisabled() {
    anim.Stop();
    StopAllTasks();
    // The stopped task can no longer hide its boxes, so that is done here. An entry is still null
    // if FindObjects has not run.
    for (const Ref<Node>& box : listBattleInfo)
        if (box) box->SetActive(false);
}
