/*
 * Runs the attack panel around one shared list, listAttackTroop, in which a troop's position is
 * its row index and dropIndex its area. Taps, drags and tutorial calls all end in SetDropStatus,
 * which changes that list and has the troop list and the chart redrawn from it. A press starts a
 * drag, OnFrame carries and ends it, and confirming turns the placed entries into one request
 * whose successful answer closes the page. ShowPage has to come first, because its FindObjects
 * creates the two helpers that the other methods test for. War info and ship changes arrive
 * through callbacks held while the component is enabled.
 */
#include "client/galaxy/tools/GalaxyUIPlayerBattleMain.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleChart.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleShip.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"

REGISTER_COMPONENT(GalaxyUIPlayerBattleMain);

namespace {

constexpr int kAttackTroops = 0;
constexpr int kPlayerBaseRow = 1;
constexpr int kClickSound = 1003;
constexpr TextId kTitle{900800};
constexpr TextId kConfirm{900815};
constexpr TextId kNoTroopPlaced{900816};
// Degrees in one radian, 180 / pi.
constexpr float kDegrees = 57.29578f;

/// Index and troop id from a row named "{0},{1}"; nothing for another name.
Maybe<std::pair<int, int>> RowKey(const Ref<Node>& row) {
    const std::vector<int> numbers = row ? GalaxyUIPlayerBattleMain::NumbersInName(row->Name()) : std::vector<int>{};
    if (numbers.size() != 2) return {};
    return std::pair{numbers[0], numbers[1]};
}

}  // namespace

// A touch that is already over does not count, so the frame in which the last finger lifts reads
// as no finger, and that ends a drag in OnFrame. While a second finger stays down the drag goes
// on, and FirstFinger then follows that one.
bool GalaxyUIPlayerBattleMain::AnyFingerDown() {
    return std::ranges::any_of(engine::Input::Touches(),
                               [](const engine::Touch& touch) { return !touch.IsOver() && !touch.fromWheel; });
}

Vec2 GalaxyUIPlayerBattleMain::FirstFinger() {
    for (const engine::Touch& touch : engine::Input::Touches())
        if (!touch.IsOver() && !touch.fromWheel) return touch.position;
    // Without a finger the result is the zero vector, which looks like a touch at the origin;
    // OnFrame therefore asks AnyFingerDown first.
    return {};
}

// The vector runs from the point to the centre, and the added 90 puts zero degrees at a point
// straight up, with y growing upwards. A point to the left gives (1, 0), so 0 + 90 = 90 and area
// 0; one below gives 90 + 90 = 180 and area 2; one to the right gives 180 + 90 = 270 and area 1.
int GalaxyUIPlayerBattleMain::AreaTowards(Vec2 centre, Vec2 point) {
    const Vec2 v = (centre - point).Normalized();
    float angle = std::atan2(v.y, v.x) * kDegrees + 90;
    // atan2 yields -180 to 180, so the shifted angle can fall as low as -90; wrapping it keeps
    // points up and slightly to the right in area 1 instead of area 0. For example, -30 becomes
    // 330.
    if (angle < 0) angle += 360;
    if (angle < 120) return 0;
    if (angle < 240) return 2;
    return 1;
}

std::vector<int> GalaxyUIPlayerBattleMain::NumbersInName(std::string_view name) {
    std::vector<int> numbers;
    for (const auto part : std::views::split(name, ',')) {
        const std::optional<int> number = engine::TryParse<int>(std::string_view(part.begin(), part.end()));
        // One bad part voids the whole name: "2,x" gives an empty list, not {2}, so a caller never
        // works with half a key.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

UserMapInfo GalaxyUIPlayerBattleMain::GetCurrPos() const {
    return UserMapInfo(static_cast<int16_t>(_mapID), static_cast<int16_t>(_mapX), static_cast<int16_t>(_mapY));
}

// The body stays hidden while it is filled. The target fields are set before QueryWarInfo, because
// the answer is accepted only if it matches them.
void GalaxyUIPlayerBattleMain::ShowPage(int64_t playerID, const std::string& playerName, int mapID, int mapX,
                                        int mapY) {
    _currPlayerID = playerID;
    _currPlayerName = playerName;
    const Ref<Node> body = Child("UI Root/UI");
    body->SetActive(false);
    FindObjects();
    _instance = this;

    // assign wipes every earlier placement, so each opening starts with all troops unplaced,
    // unlike the resize in OnShipUpdate. The clamp matters because a negative count would convert
    // to a huge unsigned size.
    listAttackTroop.assign(std::max(0, SysPluginShip::GetTroopTypeCount(kAttackTroops)), {});
    _mapID = mapID;
    _mapX = mapX;
    _mapY = mapY;
    chartMgr->SetPlayer(playerID, playerName);
    if (playerID > 0) chartMgr->SetTargetRes(SysPluginGalaxy::GetObjectData(kPlayerBaseRow));
    RefreshPage();
    body->SetActive(true);
    chartMgr->QueryWarInfo();
}

// Player id 0 marks the page as a hunting point: it makes the call below skip the player's model,
// selects which war info is accepted, and lets confirming skip the shield question.
void GalaxyUIPlayerBattleMain::ShowPage(const ObjectData& objData, int mapID, int mapX, int mapY) {
    ShowPage(0, "", mapID, mapX, mapY);
    chartMgr->SetTargetRes(objData);
}

void GalaxyUIPlayerBattleMain::FindObjects() {
    // shipMgr doubles as the mark that the lookup is done, so a second ShowPage reuses the helpers
    // and handlers.
    if (shipMgr) return;
    shipMgr = GetOrAddComponent<GalaxyUIPlayerBattleShip>();
    chartMgr = GetOrAddComponent<GalaxyUIPlayerBattleChart>();
    objTop = Child<UI_TitleController>("UI Root/BG/Top03");
    objTop->SetUp(false);
    objTop->RegisterOnClose({this, &GalaxyUIPlayerBattleMain::OnclickCloseView});
    objTop->RegisterOnBack(nullptr);
    objTop->RegisterOnPromit(nullptr);
    objTop->SetTitleText(Format::GetTextData(kTitle));

    btnConfirm.touch = Child("UI Root/UI/Bottom/BtnConfirm");
    btnConfirm.labelTitle = btnConfirm.touch->Child<ui::Label>("Label");
    btnConfirm.spriteBG = btnConfirm.touch->Child<ui::Sprite>("Img");
    btnConfirm.labelTitle->SetText("");
    ui::Listen(btnConfirm.touch).click = {this, &GalaxyUIPlayerBattleMain::OnClickConfirm};
    objUICamera = Find<ui::UiCamera>("UI Root/Camera");
}

void GalaxyUIPlayerBattleMain::RefreshPage() {
    if (!shipMgr) return;
    shipMgr->RefreshData();
    RefreshConfirmButton();
}

void GalaxyUIPlayerBattleMain::RefreshPlayerWarInfo(int64_t playerID, std::span<const int> values) {
    if (chartMgr && playerID == _currPlayerID) chartMgr->OnRefreshWarInfo(values);
}

void GalaxyUIPlayerBattleMain::RefreshHuntingWarInfo(int mapID, int mapX, int mapY, std::span<const int> values) {
    if (chartMgr && mapID == _mapID && mapX == _mapX && mapY == _mapY) chartMgr->OnRefreshWarInfo(values);
}

// The two war info callbacks are split by the kind of page, so a hunting answer for the same map
// position cannot overwrite the figures of a player's base.
void GalaxyUIPlayerBattleMain::OnPlayerWarInfo(int64_t playerID, std::span<const int> values) {
    if (_currPlayerID > 0) RefreshPlayerWarInfo(playerID, values);
}

void GalaxyUIPlayerBattleMain::OnHuntingWarInfo(int mapID, int mapX, int mapY, std::span<const int> values) {
    if (_currPlayerID < 1) RefreshHuntingWarInfo(mapID, mapX, mapY, values);
}

// Assignment

void GalaxyUIPlayerBattleMain::SetCurrSelectedTroop(int troopIndex, int troopID) {
    if (chartMgr) chartMgr->ShowBattleInfo();
    if (troopIndex >= 0 && troopIndex < std::ssize(listAttackTroop)) listAttackTroop.at(troopIndex).troopID = troopID;
    currSelectedTroop = troopIndex;
    if (objPressing || !chartMgr || !chartMgr->GetMarkOrig()) return;
    objPressing = chartMgr->GetMarkOrig()->Clone(Child("UI Root/UI"));
    objPressing->SetLocalScale(1);
    objPressing->SetLocalRotation({});
    objPressing->SetActive(true);
    ui::Listen(objPressing).click = nullptr;
    // The marker travels under the finger, so its hit box is switched off to keep it from catching
    // touches meant for what lies beneath.
    if (const Ref<ui::HitBox> hit = objPressing->GetComponent<ui::HitBox>()) hit->SetEnabled(false);
    if (const Ref<ui::Label> label = objPressing->Find<ui::Label>("Label"))
        label->SetText(std::to_string(troopIndex + 1));
    if (const Ref<Node> war = objPressing->Find("war")) war->SetActive(false);
    // Placed at once, so the marker does not show at the clone's old position until the next
    // OnFrame.
    objPressing->SetPosition(ui::Root::ScreenToWorld(FirstFinger()));
}

void GalaxyUIPlayerBattleMain::UpdateTroopData(int troopIndex, int troopID, int area) {
    if (troopIndex >= 0 && troopIndex < std::ssize(listAttackTroop)) {
        listAttackTroop.at(troopIndex).troopID = troopID;
        listAttackTroop.at(troopIndex).dropIndex = area;
    }
    SetDropStatus(troopIndex, area, true);
}

void GalaxyUIPlayerBattleMain::UpdateTroopDropStatus(int troopIndex, int area) {
    SetDropStatus(troopIndex, area, true);
}

void GalaxyUIPlayerBattleMain::TutorialUpdateTroopDropStatus(int troopIndex, int area) {
    SetDropStatus(troopIndex, area, false);
}

// An area of 3 or more returns before anything changes, and any negative one is stored as -1. An
// index outside the list changes no entry but still redraws.
void GalaxyUIPlayerBattleMain::SetDropStatus(int troopIndex, int area, bool refreshButton) {
    if (area >= NUM_AREA) return;
    if (troopIndex >= 0 && troopIndex < std::ssize(listAttackTroop)) {
        listAttackTroop.at(troopIndex).dropIndex = std::max(area, -1);
    }
    RefreshDrops(refreshButton);
}

// The list and the chart are both redrawn from listAttackTroop, and the chart gets the current
// highlight again, so a change made during a drag keeps the aimed area marked.
void GalaxyUIPlayerBattleMain::RefreshDrops(bool refreshButton) {
    if (shipMgr) shipMgr->RefreshDropStatus(listAttackTroop);
    if (chartMgr) {
        chartMgr->RefreshDropStatus(listAttackTroop);
        chartMgr->SetCurrSelectArea(currSelectedArea, listAttackTroop);
    }
    if (refreshButton) RefreshConfirmButton();
}

// Unplaced troops are not counted. Areas {0, 0, 1, -1} give counts {2, 1, 0} and so area 2; with
// nothing placed all counts are 0 and min_element returns the first, area 0.
int GalaxyUIPlayerBattleMain::EmptiestArea() const {
    std::array<int, NUM_AREA> counts{};
    for (const TroopDropStatus& status : listAttackTroop)
        if (status.dropIndex >= 0 && status.dropIndex < NUM_AREA) ++counts.at(status.dropIndex);
    return static_cast<int>(std::ranges::min_element(counts) - counts.begin());
}

void GalaxyUIPlayerBattleMain::AutoSetDropStatus(int troopIndex) {
    if (troopIndex < 0 || troopIndex >= std::ssize(listAttackTroop)) return;
    if (listAttackTroop.at(troopIndex).dropIndex < 0) UpdateTroopDropStatus(troopIndex, EmptiestArea());
}

// Same choice as AutoSetDropStatus, but by the path that leaves the confirm button untouched.
void GalaxyUIPlayerBattleMain::TutorialAutoSetDropStatus(int troopIndex) {
    if (troopIndex < 0 || troopIndex >= std::ssize(listAttackTroop)) return;
    if (listAttackTroop.at(troopIndex).dropIndex < 0) TutorialUpdateTroopDropStatus(troopIndex, EmptiestArea());
}

// Passing -1 tells whether some troop is still unplaced, since that is the stored value for no
// area.
bool GalaxyUIPlayerBattleMain::GetIsAreaHasTroop(int area) const {
    return std::ranges::any_of(listAttackTroop,
                               [area](const TroopDropStatus& status) { return status.dropIndex == area; });
}

// Taps, presses and the drag

void GalaxyUIPlayerBattleMain::OnClickShipObj(Ref<Node> row) {
    const Maybe<std::pair<int, int>> key = RowKey(row);
    if (!key) return;
    if (const Ref<Node> lock = row->Find("Lock"); lock && lock->IsActive()) return;
    // A tap also begins with a press, so a drag may still be pending. Clearing it here keeps
    // OnFrame from placing the troop by the finger's direction as well.
    if (objPressing) objPressing->Destroy();
    objPressing = nullptr;
    currSelectedTroop = -1;
    currSelectedArea = -1;
    AutoSetDropStatus(key->first);
    if (chartMgr) chartMgr->SetCurrSelectArea(-1, listAttackTroop);
}

void GalaxyUIPlayerBattleMain::OnPressShipObj(Ref<Node> row, bool pressed) {
    if (!pressed) return;
    const Maybe<std::pair<int, int>> key = RowKey(row);
    if (!key) return;
    if (const Ref<Node> lock = row->Find("Lock"); lock && lock->IsActive()) return;
    SoundMgr::SoundPlay(kClickSound);
    SetCurrSelectedTroop(key->first, key->second);
}

// Needs chartMgr to be set; OnFrame checks it before calling.
int GalaxyUIPlayerBattleMain::AreaAt(Vec2 screenPoint) const {
    return AreaTowards(chartMgr->DragCentre(), screenPoint);
}

void GalaxyUIPlayerBattleMain::OnFrame() {
    if (currSelectedTroop < 0 || !chartMgr) return;
    if (AnyFingerDown()) {
        const Vec2 finger = FirstFinger();
        // The chart is told only when the aimed area changes, not on every frame of the drag.
        if (const int area = AreaAt(finger); area != currSelectedArea) {
            currSelectedArea = area;
            chartMgr->SetCurrSelectArea(area, listAttackTroop);
        }
        if (objPressing) objPressing->SetPosition(ui::Root::ScreenToWorld(finger));
        return;
    }
    if (objPressing) objPressing->Destroy();
    objPressing = nullptr;
    // Both selections are reset before the troop is placed, because RefreshDrops reads
    // currSelectedArea and would otherwise draw the highlight again after the release.
    const int troop = std::exchange(currSelectedTroop, -1);
    const int area = std::exchange(currSelectedArea, -1);
    // The list can shrink during a drag through OnShipUpdate, hence the check on the index. The
    // area is still -1 if the finger lifted before any frame saw it, and then nothing is placed.
    if (troop < std::ssize(listAttackTroop) && area >= 0 && listAttackTroop.at(troop).dropIndex != area) {
        UpdateTroopDropStatus(troop, area);
    }
    chartMgr->SetCurrSelectArea(-1, listAttackTroop);
}

// Confirm and close

void GalaxyUIPlayerBattleMain::RefreshConfirmButton() {
    if (!btnConfirm.labelTitle) return;
    btnConfirm.labelTitle->SetText(Format::GetTextData(kConfirm));
    SetBtnEnable(false);
}

// The button keeps its grey look; a tap is judged by whether any troop has an area.
void GalaxyUIPlayerBattleMain::SetBtnEnable(bool enable) {
    if (btnConfirm.spriteBG) btnConfirm.spriteBG->SetSprite(enable ? "btn_green" : "btn_gray");
}

// With no troop placed only a message appears. Against a player the request waits for the shield
// question and is sent from its callback; a hunting point, or a missing GalaxyMain, goes straight
// to sending.
void GalaxyUIPlayerBattleMain::OnClickConfirm() {
    SoundMgr::SoundPlay(kClickSound);
    if (!std::ranges::any_of(listAttackTroop, [](const TroopDropStatus& status) { return status.dropIndex >= 0; })) {
        return Msg::Show(kNoTroopPlaced);
    }
    if (_currPlayerID < 1) return OnEnterPointDone();
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) {
        galaxy->AskRemoveShield({this, &GalaxyUIPlayerBattleMain::OnEnterPointDone});
    } else {
        OnEnterPointDone();
    }
}

// Builds two parallel lists in which equal positions belong together. Troops 4, 5 and 9 with areas
// 2, -1 and 0 give troops {4, 9} and areas {2, 0}. The placements stay in listAttackTroop, so a
// refused request leaves the page open with them in place.
void GalaxyUIPlayerBattleMain::OnEnterPointDone() {
    std::vector<uint8_t> troops;
    std::vector<int> areas;
    for (const TroopDropStatus& status : listAttackTroop) {
        if (status.dropIndex < 0) continue;
        troops.push_back(static_cast<uint8_t>(status.troopID));
        areas.push_back(status.dropIndex);
    }
    SentOrTold(SysPluginGalaxy::GamePlayer_MultiEnterPoint(
        _mapID, _mapX, _mapY, troops, areas, CoreCallback<&GalaxyUIPlayerBattleMain::OnRespMultiEnterPoint>));
    if (shipMgr) shipMgr->RefreshData();
    RefreshDrops(true);
}

void GalaxyUIPlayerBattleMain::OnRespMultiEnterPoint(int result) {
    if (result != GameResult::BASIC_SUCCESS) return Msg::ShowResult(result);
    // The callback is static and finds the page through _instance, which is empty if the player
    // closed it before the answer. The local reference holds the page while OnclickCloseView
    // clears _instance.
    if (const Ref<GalaxyUIPlayerBattleMain> page = _instance) page->OnclickCloseView();
}

void GalaxyUIPlayerBattleMain::OnclickCloseView() {
    _instance = nullptr;
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

// Notifications

void GalaxyUIPlayerBattleMain::OnEnabled() {
    const Ref<SysPlugin> hub = SysPlugin::instance;
    if (!hub) return;
    if (hub->Format) {
        hub->Format->RegistReloadShip({this, &GalaxyUIPlayerBattleMain::OnReloadShip});
        hub->Format->RegistShipUpdateCallBack({this, &GalaxyUIPlayerBattleMain::OnShipUpdate});
    }
    if (hub->Galaxy) {
        hub->Galaxy->PlayerBaseWarInfoCallback({this, &GalaxyUIPlayerBattleMain::OnPlayerWarInfo});
        hub->Galaxy->HuntingPointWarInfoCallback({this, &GalaxyUIPlayerBattleMain::OnHuntingWarInfo});
    }
}

void GalaxyUIPlayerBattleMain::OnDisabled() {
    const Ref<SysPlugin> hub = SysPlugin::instance;
    if (!hub) return;
    if (hub->Format) {
        hub->Format->UnRegistReloadShip({this, &GalaxyUIPlayerBattleMain::OnReloadShip});
        hub->Format->UnRegistShipUpdateCallBack({this, &GalaxyUIPlayerBattleMain::OnShipUpdate});
    }
    if (hub->Galaxy) {
        hub->Galaxy->RemovePlayerBaseWarInfo({this, &GalaxyUIPlayerBattleMain::OnPlayerWarInfo});
        hub->Galaxy->RemoveHuntingPointWarInfoCallback({this, &GalaxyUIPlayerBattleMain::OnHuntingWarInfo});
    }
}

// The troops may have changed in number: new ones start without an area, and the core says where the others are.
void GalaxyUIPlayerBattleMain::OnReloadShip(int, int) {
    OnShipUpdate(0);
}

void GalaxyUIPlayerBattleMain::OnShipUpdate(int) {
    // The callbacks are registered on enabling, which can precede ShowPage; until the helpers
    // exist there is nothing to refresh.
    if (!shipMgr) return;
    // Surviving entries keep their id and area, and a smaller count drops entries from the end.
    // Growing from 2 to 3 leaves troops 0 and 1 as placed and adds a third with dropIndex -1.
    listAttackTroop.resize(std::max(0, SysPluginShip::GetTroopTypeCount(kAttackTroops)));
    RefreshPage();
}

// Tutorial hooks

Ref<Node> GalaxyUIPlayerBattleMain::GetBtnEditTroopObj() const {
    return shipMgr ? shipMgr->BtnEditTroop() : nullptr;
}

void GalaxyUIPlayerBattleMain::ClickBtnEditTroop() {
    if (shipMgr) shipMgr->OnClickBtnEditTroop();
}

Ref<Node> GalaxyUIPlayerBattleMain::GetlistShipFirstTeamItemObj() const {
    return shipMgr ? shipMgr->GetListShipFirstTeamItemObj() : nullptr;
}

// Stands in for a tap on the first row, without the lock check or the reset of a drag that
// OnClickShipObj does.
void GalaxyUIPlayerBattleMain::ClickShipObj() {
    TutorialAutoSetDropStatus(0);
}
