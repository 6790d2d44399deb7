/*
 * Shows a whole galaxy map as one picture, with markers for landmarks, the player's base and the
 * current view, and moves the main view to the point that is clicked. ShowPage picks the map,
 * rebuilds the landmarks if it changed and places the other two markers afresh. Place turns map
 * coordinates into picture positions and MapPointAt turns a click back; both work from the same
 * cached map settings. Clicks on markers and on the bare picture meet in OnClickCoord. A further
 * button loads the universe scene and hides this map until that page calls ShowUI.
 */
#include "client/galaxy/starmap/GalaxyUIStarMap.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(GalaxyUIStarMap, {"ShowUI", &GalaxyUIStarMap::ShowUI}, {"HideUI", &GalaxyUIStarMap::HideUI},
                   {"OnClickCloseView", &GalaxyUIStarMap::OnClickCloseView});

namespace {

constexpr TextId kTitle{202010001};
constexpr TextId kUniverse{202010002};
constexpr TextId kZone{901107};
constexpr TextId kMyBase{100006004};
constexpr TextId kShowLandmarks{208010002};
constexpr TextId kShowResources{202040002};

constexpr int kFirstMap = 1;
constexpr int kStellarRoom = 1000;

/// The marker template of a landmark kind: small, medium or large; none for the others.
int TemplateOf(int type) {
    switch (type) {
        case ObjectType::UNIVERSE_SPECTACLE_L: return 2;
        case ObjectType::UNIVERSE_SPECTACLE_M: return 1;
        case ObjectType::UNIVERSE_SPECTACLE_S: return 0;
        default: return -1;
    }
}

}  // namespace

void GalaxyUIStarMap::OnCreated() {
    SetUp();
}

void GalaxyUIStarMap::SetUp() {
    // Both OnCreated and ShowPage come here, in whichever order they run; the guard lets the
    // handlers and texts be set only once.
    if (bInit) return;
    bInit = true;
    titleObj->RegisterOnBack({});
    titleObj->RegisterOnClose({this, &GalaxyUIStarMap::OnClickCloseView});
    titleObj->RegisterOnPromit({});
    titleObj->SetUp(false);
    titleObj->SetBackButtonEnable(false);
    titleObj->SetTitleText(Format::GetTextData(kTitle));
    for (size_t i = 0; i < listLabelResource.size(); ++i) {
        listLabelResource[i]->SetText(Format::Fill("{0} {1}", Format::GetTextData(kZone), i + 1));
    }
    ui::Listen(objArea).click = {this, &GalaxyUIStarMap::OnClickMap};
    ui::Listen(Child("Main/Btn_Universe")).click = {this, &GalaxyUIStarMap::OnClickUniverse};
    Child<ui::Label>("Main/Btn_Universe/Label")->SetText(Format::GetTextData(kUniverse));
    resourcesBtn = Child<SingleLineButton>("Main/Button/SingleLineButton");
    resourcesBtn->SetUp();
    resourcesBtn->OnClickBtn = {this, &GalaxyUIStarMap::OnClickResource};
    resourcesBtn->SetMode(ButtonEnum::TEXT);
    resourcesBtn->SetStatus(ButtonEnum::BLACK);
    // Only a first text: ShowPage ends with RefreshResourceText, which replaces it.
    resourcesBtn->SetCenterText(Format::GetTextData(kUniverse));
}

void GalaxyUIStarMap::ShowPage() {
    SetUp();
    if (SysPlugin::instance) {
        const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
        int mapID = kFirstMap;
        // The map being looked at comes before the player's home map, and the first map serves
        // when neither is known.
        if (GalaxyMain::instance && GalaxyMain::instance->currViewPos) {
            mapID = GalaxyMain::instance->currViewPos->map_id;
        } else if (home) {
            mapID = home->map_id;
        }
        if (mapID != currMapID) {
            // Must change before the rebuild, since RebuildStellars and Place both read currMapID.
            // Landmarks are kept while the map stays the same; the base and the view may have
            // moved, so they are placed at each call.
            currMapID = mapID;
            RebuildStellars();
        }
        PlacePlayer(home);
        PlaceView();
    }
    RefreshResourceText();
}

void GalaxyUIStarMap::RebuildStellars() {
    // From the last to the first, so that removing a child does not shift the ones still to come.
    for (int i = rootStellar->ChildCount() - 1; i >= 0; --i) rootStellar->ChildAt(i)->DestroyNow();
    int count = 0;
    const std::vector<int> values = SysPluginGalaxy::GetStellarObjectsOfMap(currMapID, count, kStellarRoom);
    // The count comes back separately from the values, so it is cut to what the vector holds
    // before it is used for indexing.
    count = std::min<int>(count, static_cast<int>(values.size()));
    // The values are triples of object id, x and y. A count such as 7 does not split into triples,
    // and then no landmark is made at all.
    if (engine::Remainder(count, 3) != 0) return;
    for (int i = 0; i + 2 < count; i += 3) {
        const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(values[i]);
        // An object without a data row, or of a kind without a template, is left out and the
        // others go on.
        if (!row) continue;
        const int kind = TemplateOf(row->m_Type);
        if (kind < 0) continue;
        const Point point = Format::GetMapDetailPoint(currMapID, values[i + 1], values[i + 2]);
        const Ref<Node> marker = origObjStellar.at(kind)->Clone(rootStellar);
        marker->SetLocalScale(Vec3::One());
        if (!Place(marker, point.x, point.y)) continue;
        Bind(marker, SysPlugin::Sys_GetTextData(TextId{row->m_NameID}), point.x, point.y);
        marker->SetActive(true);
    }
}

bool GalaxyUIStarMap::Place(Ref<Node> object, int x, int y) {
    // The settings are kept between calls and fetched again only when the map has changed.
    // OnClickMap relies on them too.
    if (!currMapsetting || currMapsetting->m_ID != currMapID) {
        if (SysPlugin::instance) currMapsetting = SysPlugin::instance->Galaxy->GetMapSettingData(currMapID);
    }
    // A size of zero would divide by zero below. False means the object was not moved, so the
    // caller must not show it.
    if (!currMapsetting || currMapsetting->m_MapSizeX <= 0 || currMapsetting->m_MapSizeY <= 0) return false;
    const Vec2 size = textureArea->Size();
    // Positions count from the middle of the picture: x 125 on a map 500 wide, in a picture 800
    // wide, gives (0.25 - 0.5) * 800 = -200.
    object->SetLocalPosition({(static_cast<float>(x) / currMapsetting->m_MapSizeX - 0.5f) * size.x,
                              (static_cast<float>(y) / currMapsetting->m_MapSizeY - 0.5f) * size.y, 0});
    return true;
}

void GalaxyUIStarMap::Bind(Ref<Node> marker, const std::string& name, int x, int y) {
    if (const Ref<ui::Label> label = marker->Find<ui::Label>("Label")) label->SetText(name);
    // The coordinates are captured by value, so each marker keeps its own point after this call
    // returns.
    ui::Listen(marker).click = {this, [this, x, y] { OnClickCoord(x, y); }};
}

void GalaxyUIStarMap::PlacePlayer(const Maybe<UserMapInfo>& home) {
    // Hidden first, so that each early return, for no home, a home on another map or a failed
    // placing, leaves no marker at an old position.
    objPlayer->SetActive(false);
    if (!home || home->map_id != currMapID || !Place(objPlayer, home->map_x, home->map_y)) return;
    Bind(objPlayer, Format::GetTextData(kMyBase), home->map_x, home->map_y);
    objPlayer->SetActive(true);
}

void GalaxyUIStarMap::PlaceView() {
    objView->SetActive(false);
    if (!GalaxyMain::instance || !GalaxyMain::instance->currViewPos) return;
    const UserMapInfo& view = *GalaxyMain::instance->currViewPos;
    // The view's map id needs no check, because ShowPage has taken currMapID from this same view.
    if (Place(objView, view.map_x, view.map_y)) objView->SetActive(true);
}

Maybe<std::pair<int, int>> GalaxyUIStarMap::MapPointAt(float u, float v, const MapSettingData& setting) {
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    // Both edges count as inside: on a map 500 wide u = 1 gives 500.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return {};
    return std::pair{engine::ToInt(u * static_cast<float>(setting.m_MapSizeX)),
                     engine::ToInt(v * static_cast<float>(setting.m_MapSizeY))};
}

void GalaxyUIStarMap::OnClickMap(Ref<Node>) {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The picture's own space already allows for the panel's scale and the scroll.
    const Vec3 local = textureArea->GetNode()->ToLocal(ui::Root::ScreenToWorld(ui::Events::LastPosition()));
    const Vec2 size = textureArea->Size();
    // The size is divided by next, and the settings are still null if no placing has fetched them
    // yet.
    if (size.x <= 0 || size.y <= 0 || !currMapsetting) return;
    // Adding a half moves the origin from the middle to the corner, the reverse of Place: -200 /
    // 800 + 0.5 = 0.25, which is x 125 on a map 500 wide.
    const Maybe<std::pair<int, int>> point =
        MapPointAt(local.x / size.x + 0.5f, local.y / size.y + 0.5f, *currMapsetting);
    if (!point) return;
    engine::Log::Info(" OnClickMap = {},{}", point->first, point->second);
    OnClickCoord(point->first, point->second);
}

void GalaxyUIStarMap::OnClickCoord(int mapX, int mapY) {
    OnClickCloseView();
    if (!GalaxyMain::instance) return;
    UserMapInfo target;
    // The target is on the map shown here, which need not be the player's home map.
    target.map_id = static_cast<decltype(target.map_id)>(currMapID);
    target.map_x = static_cast<decltype(target.map_x)>(mapX);
    target.map_y = static_cast<decltype(target.map_y)>(mapY);
    GalaxyMain::instance->ChangeView(target, true);
}

void GalaxyUIStarMap::OnClickResource() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // Both are flipped and not set, so they take turns only as long as they start in opposite
    // states.
    objResource->SetActive(!objResource->IsActive());
    rootStellar->SetActive(!rootStellar->IsActive());
    RefreshResourceText();
}

void GalaxyUIStarMap::RefreshResourceText() {
    if (resourcesBtn) {
        // The button names what the next click will show, not what is on show now.
        resourcesBtn->SetCenterText(Format::GetTextData(objResource->IsActive() ? kShowLandmarks : kShowResources));
    }
}

void GalaxyUIStarMap::OnClickUniverse() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    GotoUniverse(true);
}

void GalaxyUIStarMap::GotoUniverse(bool enableBackBtn) {
    // Kept in a member because the callback below reads it once the scene is there; a later call
    // before that would change the value it sees.
    m_bEnableBackBtn = enableBackBtn;
    if (FlowMgr::instance) {
        FlowMgr::instance->LoadScene(
            Scene::Universe, nullptr,
            {this, [this](Ref<engine::Scene> scene) {
                 if (!scene) return;
                 for (const Ref<Node>& root : scene->Roots()) {
                     if (const Ref<UI_Universe_Page> page = root->FindInChildren<UI_Universe_Page>(true)) {
                         // HideUI switches this map off below; this handler is how the universe
                         // page brings it back.
                         page->RegisterOpenCam({this, &GalaxyUIStarMap::ShowUI});
                         page->Init(m_bEnableBackBtn);
                         // Only the first page found is set up.
                         return;
                     }
                 }
             }});
    }
    HideUI();
}

void GalaxyUIStarMap::ShowUI() {
    uiMain->SetActive(true);
}

void GalaxyUIStarMap::HideUI() {
    uiMain->SetActive(false);
}

void GalaxyUIStarMap::OnClickCloseView() {
    // Serves the title's close button and OnClickCoord alike; without a FlowMgr nothing is closed.
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}
