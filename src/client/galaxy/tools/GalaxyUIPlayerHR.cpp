/*
 * Lets the player choose a kind of object and a level, sends the search to the core and moves the
 * map to the answer. Each opening plays an animation whose end calls PlaySelectInfo, which
 * restores the last choice or applies a quest's. Icon clicks, the step buttons and the slider all
 * meet in SetAmount, which keeps the level in range and redraws it. The answer arrives in a static
 * method that works from PlayerData and GalaxyMain, not from the window. Starting a search or
 * closing clears SearchTargetPoint, and a hit fills it.
 */
#include "client/galaxy/tools/GalaxyUIPlayerHR.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/UI_TargetPoint.h"
#include "client/research/TechnologyManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/effects/SpriteGrayScale.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(GalaxyUIPlayerHR);

GalaxyUIPlayerHR::TargetPoint GalaxyUIPlayerHR::SearchTargetPoint;

namespace {

constexpr TextId kSearch = 202030007;
constexpr TextId kNothingFound = 202030010;
constexpr TextId kNoPirateLevels = 199000025;
constexpr TextId kLevel = 100006008;
constexpr TextId kOfMax = 100002003;
constexpr int kPirates = 101;
constexpr int kPlayerBases = 5;
constexpr int kHits = 6;
constexpr float kFirstDelay = 0.5f;
// Node names of the icons in the order of the kind index. The object, resource and name tables use
// the same order, so a change here must be made there too.
constexpr std::array<std::string_view, 5> kIcons{"Barbarian", "Iron", "Gold", "Dark", "He3"};

}  // namespace

void GalaxyUIPlayerHR::SetSearchTargetPoint(int type, int mapid, int x, int y) {
    SearchTargetPoint = {type, mapid, x, y};
}

int GalaxyUIPlayerHR::StaticGetSearchType(int idx) {
    // Holds the same values as listObjType, which a static method cannot reach. If the two
    // differed, a hit would be recorded under another type than the one searched for.
    constexpr std::array<int, 6> types{101, 9, 9, 9, 9, 1};
    return idx >= 0 && idx < static_cast<int>(types.size()) ? types.at(idx) : types.front();
}

bool GalaxyUIPlayerHR::TchCheck(int type, bool msg) {
    return TechnologyManager::Instance().MayGather(type, msg);
}

// Set-up

void GalaxyUIPlayerHR::OnCreated() {
    SetUp();
    AddClickBackgroundEvent({this, &GalaxyUIPlayerHR::OnClickCloseView});
    AddStartDragBackgroundEvent({this, &GalaxyUIPlayerHR::OnClickCloseView});
    FindParts();
}

// Runs on creation and again at each enabling. A part is looked up only while its reference is
// empty, and the buttons and icons only until bInit is set, so handlers are attached once.
void GalaxyUIPlayerHR::FindParts() {
    if (!objCurrSelectType) {
        objCurrSelectType = Child("Content/Animation/Selected");
        objCurrSelectType->SetActive(false);
    }
    if (!Selected_Info) {
        Selected_Info = Child("Selected_Info");
        Selected_Info->SetActive(false);
    }
    if (!currSlider) {
        currSlider = Child<ui::Slider>("Selected_Info/Animation/SelectNum/Slider");
        currSlider->onChange += {this, [this](float) { DragSilderThumb(); }};
        currSlider->onReleased += {this, &GalaxyUIPlayerHR::UnDragSilderThumb};
    }
    if (!labelResName) labelResName = Child<ui::Label>("Selected_Info/Animation/Label_Name");
    if (!labelCurrLv) labelCurrLv = Child<ui::Label>("Selected_Info/Animation/Label_Level");
    if (!labelMaxlimit) labelMaxlimit = Child<ui::Label>("Selected_Info/Animation/Label_Max");

    if (!bInit) {
        okBtn = Child<UniversalButton>("Selected_Info/Animation/OK/UniversalButton");
        okBtn->SetUp(ButtonEnum::BLUE, {this, &GalaxyUIPlayerHR::OnClickOK});
        okBtn->ShowText(Format::GetTextData(kSearch));
        ui::Listen(Child("Selected_Info/Animation/SelectNum/BtnPlus/BtnPlus")).click = {this,
                                                                                        &GalaxyUIPlayerHR::OnClickAdd};
        ui::Listen(Child("Selected_Info/Animation/SelectNum/BtnMinus/BtnMinus")).click = {
            this, &GalaxyUIPlayerHR::OnClickSub};
        // Stepping through the levels takes repeated clicks, so the multi-click block is turned
        // off for both buttons.
        for (const std::string_view step : {"BtnPlus/BtnPlus", "BtnMinus/BtnMinus"})
            ui::Listen(Child("Selected_Info/Animation/SelectNum")->Child(step)).bBlockMultiClick = false;
        for (int i = 0; i < static_cast<int>(kIcons.size()); ++i) {
            const Ref<Node> icon = Child(engine::Concat("Content/Animation/Grid/", kIcons.at(i)));
            listTypeIcon.at(i) = icon->FindInChildren<ui::Sprite>(true);
            if (const auto grey = icon->FindInChildren<SpriteGrayScale>(true)) grey->SetUp();
            if (const auto label = icon->Find<ui::Label>("Label")) {
                std::string name;
                // Index 0 is the pirates, named by the object type table. Indices 1 to 4 serve
                // directly as resource types. If the table has no row, the label is left empty.
                if (i == 0) {
                    if (const Maybe<ObjectTypeData> row = SysPluginGalaxy::GetObjectTypeData(kPirates)) {
                        name = Format::GetTextData(row->m_NameID);
                    }
                } else if (const Maybe<ResTypeData> row = SysPluginData::GetResourceTypeData(i)) {
                    name = Format::GetTextData(row->m_NameID);
                }
                label->SetText(name);
            }
            ui::Listen(icon).click = {this, [this, i] { OnClickType(i); }};
        }
        // Entry 0 is left out because the pirates' limit depends on the map and comes from
        // ProcessUniverseMapInfo and PirateLevels.
        for (int i = 1; i < static_cast<int>(listMaxCnt.size()); ++i) {
            listMaxCnt.at(i) = SysPluginGalaxy::GetObjectDataMaxLV(listObjType.at(i), listResType.at(i));
        }
        LoadServerData();
    }
    if (!TweenContent) {
        TweenContent = Find<ui::Tweener>("Content/Animation");
        if (TweenContent) TweenContent->onFinished += {this, &GalaxyUIPlayerHR::PlaySelectInfo};
    }
    bInit = true;
    // Stands outside the one-time part, since the player's technology may have changed since the
    // last opening.
    SetTypeIcon();
}

void GalaxyUIPlayerHR::OnClose() {
    TweenWindow::OnClose();
    OnClickCloseView();
}

void GalaxyUIPlayerHR::OnEnabled() {
    FindParts();
    // Has to come before PlayTweenContent, which calls PlaySelectInfo at once when there is no
    // tween and would then miss the quest's choice.
    TakeQuestChoice();
    bForceChangeSliderValue = false;
    PlayTweenWindow();
    objCurrSelectType->SetActive(false);
    // Hidden at each opening, which also makes OnClickType play the block's animation when the
    // restored kind equals the current one.
    Selected_Info->SetActive(false);
    PlayTweenContent();
}

void GalaxyUIPlayerHR::SetTypeIcon() {
    TechnologyManager::Instance().RefreshMyTech();
    // Starts at 1, so the pirates' icon is not greyed by technology.
    for (int i = 1; i < static_cast<int>(kIcons.size()); ++i) {
        const Ref<ui::Sprite>& icon = listTypeIcon.at(i);
        if (!icon) continue;
        if (const auto grey = icon->GetNode()->GetComponent<SpriteGrayScale>()) {
            // True turns the grey on, hence the negated check. It runs without a message, because
            // nobody has asked for this kind yet.
            grey->m_IsActive = !TchCheck(listResType.at(i), false);
            grey->RefreshGrayScale();
        } else {
            icon->SetGrey(!TchCheck(listResType.at(i), false));
        }
    }
}

void GalaxyUIPlayerHR::PlayTweenContent() {
    if (TweenContent) {
        TweenContent->delay = bFirstShow ? kFirstDelay : 0;
        TweenContent->Replay();
    } else {
        // Without a tween no finish event will come, so the choice is shown right away.
        PlaySelectInfo();
    }
    bFirstShow = false;
}

void GalaxyUIPlayerHR::LoadServerData() {
    GalaxyMain::LoadUniverseMapInfo({this, &GalaxyUIPlayerHR::ProcessUniverseMapInfo});
}

// The pirates' limit belongs to the player's own map, so only that map's entry counts. When the
// home map is unknown or not in the list, the limit stays as it was.
void GalaxyUIPlayerHR::ProcessUniverseMapInfo(const std::vector<Maybe<UniverseMapInfo>>& list) {
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    if (!home) return;
    for (const Maybe<UniverseMapInfo>& map : list) {
        if (map && map->m_MapID == home->map_id) {
            listMaxCnt.at(0) = map->m_NpcSearchLv;
            return;
        }
    }
}

// Choosing

// The quest's choice is this opening's: left with the flow until the icons were in, a search closed before that was
// opened again, unasked, by the next start of the map, over whatever the player had opened by then.
void GalaxyUIPlayerHR::TakeQuestChoice() {
    m_QuestChoice = {};
    // Jumps of other types are left with the flow, since clearing them here would lose them for
    // whoever they are meant for.
    if (FlowMgr::QuestGotoType != FlowMgr::GotoGalaxySearch &&
        FlowMgr::QuestGotoType != FlowMgr::GotoGalaxySearch_Pirate)
        return;
    m_QuestChoice = {FlowMgr::QuestGotoType, FlowMgr::QuestGotoRef};
    FlowMgr::ClearGoToPara();
}

void GalaxyUIPlayerHR::PlaySelectInfo() {
    if (m_QuestChoice.type == FlowMgr::GotoGalaxySearch_Pirate) {
        currTypeIndex = 0;
        PlayerData::searchTypeIndex = 0;
        // A pirate quest gives a level counted from 1: reference 3 becomes searchLevel 2. In the
        // branch below the reference is the kind's index, and the level stays the last one used.
        PlayerData::searchLevel = m_QuestChoice.reference - 1;
    } else if (m_QuestChoice.type == FlowMgr::GotoGalaxySearch) {
        currTypeIndex = m_QuestChoice.reference;
        PlayerData::searchTypeIndex = m_QuestChoice.reference;
    }
    m_QuestChoice = {};
    // Set before OnClickType, which passes currLV on to SetAmount.
    currLV = PlayerData::searchLevel;
    OnClickType(PlayerData::searchTypeIndex);
}

// Gives 0 when the home map or its details are unknown, the same as for a map without pirate
// levels.
int GalaxyUIPlayerHR::PirateLevels() const {
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    const Maybe<UniverseMapInfo> map = home ? SysPluginMap::GetMapDetail(home->map_id) : Maybe<UniverseMapInfo>();
    return map ? map->m_NpcSearchLv : 0;
}

void GalaxyUIPlayerHR::OnClickTypeAnim() {
    ui::Tweener::PlayGroup(objCurrSelectType);
    Selected_Info->SetActive(true);
    ui::Tweener::PlayGroup(Selected_Info, 0, true, true);
}

void GalaxyUIPlayerHR::OnClickType(int typeIdx) {
    // Index 5 has entries in the type tables but no icon here, so only 0 to 4 can be chosen.
    if (typeIdx >= kPlayerBases || typeIdx < 0) return;
    Taps::PlayConfirm();
    // Compared before currTypeIndex is overwritten. Tapping the kind that is already shown does
    // not restart the animation.
    if (typeIdx != currTypeIndex || !Selected_Info->IsActive()) OnClickTypeAnim();
    currTypeIndex = typeIdx;
    labelMaxlimit->SetText("");
    const Ref<ui::Sprite>& icon = listTypeIcon.at(typeIdx);
    if (icon) {
        objCurrSelectType->SetActive(true);
        objCurrSelectType->SetPosition(icon->GetNode()->Position());
        const Vec3 at = Selected_Info->Position();
        Selected_Info->SetPosition({UnderWindow(icon->GetNode()->Position().x), at.y, at.z});
    }
    listMaxCnt.at(0) = PirateLevels();
    if (listMaxCnt.at(0) == 0) Msg::Show(kNoPirateLevels);
    currSlider->steps = GetCurrMaxCnt();
    // Fits the level kept from the previous kind to the new limit: currLV 7 with a limit of 5
    // becomes 4, shown as level 5.
    SetAmount(currLV);
    PlayerData::searchTypeIndex = currTypeIndex;
    labelResName->SetText(Format::GetTextData(listStrID.at(currTypeIndex)));
}

// Limits the x so that the block does not stick out of the window. Both widths are scaled to world
// units first. With a window of 1000 around 0 and a block of 400, room is 300: an icon at 450
// gives 300, and one at -100 keeps its place.
float GalaxyUIPlayerHR::UnderWindow(float x) const {
    const Ref<ui::Element> window = BaseTweenContent ? BaseTweenContent->GetComponent<ui::Element>() : nullptr;
    const Ref<ui::Element> block = Selected_Info->GetComponent<ui::Element>();
    if (!window || !block) return x;
    const float room =
        (window->Width() * window->GetNode()->WorldScale().x - block->Width() * Selected_Info->WorldScale().x) / 2;
    const float middle = window->GetNode()->Position().x;
    // A block as wide as the window or wider is centred. This also spares std::clamp a lower bound
    // above its upper one, which it does not allow.
    return room <= 0 ? middle : std::clamp(x, middle - room, middle + room);
}

int GalaxyUIPlayerHR::GetCurrMaxCnt() const {
    // Before the first choice currTypeIndex is -1, which the clamp turns into entry 0.
    return listMaxCnt.at(std::clamp(currTypeIndex, 0, 5));
}

// Sets the level, counted from 0, and moves the slider to match. With a limit of 5, a request for
// 7 ends at 4 with the slider at 1, while 2 puts the slider at 2000 / 4000 = 0.5.
void GalaxyUIPlayerHR::SetAmount(int setCnt) {
    currLV = std::max(setCnt, 0);
    const int count = GetCurrMaxCnt();
    if (currLV >= count) currLV = count - 1;
    // With one level the slider has no length to move along, and stays at its start.
    const float place = count > 1 ? static_cast<float>(currLV * 1000) / static_cast<float>((count - 1) * 1000) : 0;
    // Setting the slider can raise its change event, which would lead through DragSilderThumb and
    // CalSlider back into this method. The flag cuts that circle.
    bForceChangeSliderValue = true;
    currSlider->SetValue(place);
    bForceChangeSliderValue = false;
    SetCount();
}

void GalaxyUIPlayerHR::SetCount() {
    // The level's ends grey the step that would pass them.
    const auto greyAt = [this](std::string_view step, bool atEnd) {
        Child<ui::Widget>(engine::Concat("Selected_Info/Animation/SelectNum/", step))->SetGrey(atEnd);
    };
    greyAt("BtnMinus/BtnMinus", currLV <= 0);
    greyAt("BtnPlus/BtnPlus", currLV >= GetCurrMaxCnt() - 1);
    // The level counts from 0 inside and from 1 on screen: currLV 2 with a limit of 5 shows 3 and
    // 5. The bracketed codes colour the two parts.
    labelCurrLv->SetText(engine::Compose("[E1F7F7]{0}[-] [F9B005]{1}[-]", Format::GetTextData(kLevel),
                                         Format::Text(kOfMax, currLV + 1, GetCurrMaxCnt())));
}

void GalaxyUIPlayerHR::OnClickAdd() {
    Taps::PlayConfirm();
    SetAmount(currLV + 1);
}

void GalaxyUIPlayerHR::OnClickSub() {
    Taps::PlayConfirm();
    SetAmount(currLV - 1);
}

void GalaxyUIPlayerHR::DragSilderThumb() {
    if (!bForceChangeSliderValue) CalSlider();
}

// Releasing needs no work of its own, as each change during the drag has already been applied.
void GalaxyUIPlayerHR::UnDragSilderThumb() {}

// Reverses the slider calculation of SetAmount and snaps to a whole level. With a limit of 5 a
// value of 0.6 gives 2.4, which rounds to 2, and SetAmount then puts the thumb at 0.5.
void GalaxyUIPlayerHR::CalSlider() {
    const float level = static_cast<float>(GetCurrMaxCnt() - 1) * currSlider->Value();
    SetAmount(static_cast<int>(std::nearbyint(level)));
}

// Searching

void GalaxyUIPlayerHR::OnClickOK() {
    // Cleared before anything is sent, so no earlier hit stays on record while the answer is
    // awaited or when the checks below fail.
    SetSearchTargetPoint(0, 0, 0, 0);
    Taps::PlayConfirm();
    // The kind index can stand in for the resource type, as listResType holds the same numbers for
    // 0 to 4.
    if (!TchCheck(currTypeIndex, true) || !GalaxyMain::instance || !SysPlugin::instance ||
        !SysPlugin::instance->Galaxy) {
        OnClickCloseView();
        return;
    }
    const int index = std::clamp(currTypeIndex, 0, 5);
    SentOrTold(SysPluginGalaxy::SearchObj(listObjType.at(index), listResType.at(index), currLV + 1,
                                          CoreCallback<&GalaxyUIPlayerHR::OnRespSearchObj>));
    // Reached only after the checks have passed, so stepping through levels without searching does
    // not change the level the next opening starts with.
    PlayerData::searchLevel = currLV;
}

void GalaxyUIPlayerHR::OnRespSearchObj(std::span<const int> hits) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return;
    // Comes before the answer is read, so that a search without a usable hit is ended as well.
    galaxy->ResSearch(false);
    // The core sends its values as 64-bit numbers and counts them so.
    const size_t count = hits.size();
    if (count < kHits || !hits.data()) return;
    std::vector<int64_t> values(count);
    std::memcpy(values.data(), hits.data(), count * sizeof(int64_t));
    const int64_t x = values.at(0);
    const int64_t y = values.at(1);
    // A negative coordinate means no hit. SearchTargetPoint then stays as OnClickOK left it,
    // cleared.
    if (x < 0 || y < 0) {
        Msg::Show(kNothingFound);
        return;
    }
    // Taken from PlayerData because a static method has no window to ask; OnClickType stores the
    // index there at each choice.
    const int type = StaticGetSearchType(PlayerData::searchTypeIndex);
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    const int mapID = home ? home->map_id : 0;
    // Recorded before the view moves, so that whatever reads the point during the change already
    // finds the new hit.
    SetSearchTargetPoint(type, mapID, static_cast<int>(x), static_cast<int>(y));
    galaxy->ChangeView(UserMapInfo(static_cast<int16_t>(mapID), static_cast<int16_t>(x), static_cast<int16_t>(y)),
                       false);
    galaxy->SetCamToZoomDist(galaxy->DefaultZoom);
    if (galaxy->TargetPoint) {
        galaxy->TargetPoint->Show(type == kPirates ? UI_TargetPoint::TARGET_MODE_ARMY : UI_TargetPoint::TARGET_MODE_RES,
                                  values.at(5));
    }
}

void GalaxyUIPlayerHR::OnClickCloseView() {
    SetSearchTargetPoint(0, 0, 0, 0);
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->ResSearch(false);
}
