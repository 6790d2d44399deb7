/*
 * Shows one captain in full: it reads the captain's records by id, fills the labels and icons from
 * them, and plays the figure and the background through start, loop and end timelines. ObjInit
 * finds the nodes and must come first, Init then wires the clicks, and InitPageByCaptainInsID
 * loads a captain. CaptainInsID ties the parts together: browsing changes it and starts the end
 * timeline, and only when that timeline stops does the page load the new captain. The window's
 * type decides whether the arrows and the buttons for experience and rank-up appear.
 */
#include "client/captains/legacy_window/UI_Hero_Page.h"

#include <algorithm>

#include "client/captains/legacy_window/SkillInfoMgr.h"
#include "client/captains/legacy_window/UI_Hero_Mgr.h"
#include "client/captains/legacy_window/UI_Hero_SkillTable.h"
#include "client/captains/legacy_window/UI_Story_Window.h"
#include "client/captains/legacy_window/UI_Window_Hero_Skill.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/research/UI_Developing_Tip.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/figures/SpineTimeLineCtrl.h"
#include "core_api/enums/SequenceType.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_Hero_Page);

namespace {

constexpr TextId kTitle{900354};
constexpr TextId kBattlefieldSkill{900355};
constexpr TextId kPower{902966};
constexpr TextId kTopRank{900348};
constexpr TextId kRankUpNews{900349};
constexpr TextId kMedalsForNextRank{902965};
constexpr TextId kRankUpRunning{901400};
constexpr TextId kRankUpNotYet{901401};
constexpr TextId kRankUpRefused{955000083};
constexpr std::string_view kSkillRowPath = "prefabs/Hero/HeroSkillTable_Row";
constexpr std::string_view kSkillAtlases = "Icons/HeroSkill";
// Sets both how many backgrounds are loaded and which forces SetCampSprite accepts, so sprites and
// background parts must exist for each number from 1 up to it.
constexpr int kForces = 5;
constexpr int kSuccess = 53;
constexpr std::string_view kFigureStage = "HeroFigureStage";

bool RankUpRuns() {
    return static_cast<bool>(SysPluginSequence::GetSequenceData(SequenceType::CAPTAIN_RANKUP));
}

}  // namespace

// The other methods use these nodes without testing them, so nothing else on the page may run
// before this. Texts whose nodes hold a placeholder are emptied here, before the first captain is
// loaded.
void UI_Hero_Page::ObjInit() {
    Btn_Pre = Child("Panel/Btn_Pre");
    Btn_Next = Child("Panel/Btn_Next");
    const Ref<Node> top = Child("InfoPanel/Hero_data/Top");
    const Ref<Node> bottom = Child("InfoPanel/Hero_data/Bot");
    Hero_Nickname = top->Child<ui::Label>("NickName");
    Hero_Name = top->Child<ui::Label>("Name");
    Hero_Level = bottom->Child<ui::Label>("Level");
    Rank_icon = top->Child<ui::Sprite>("Rank_Icon");
    Btn_Story = top->Child("Btn_Story");
    EXP = bottom->Child<ui::Label>("XP_text");
    exp_progress = bottom->Child<ui::ProgressBar>("ProgressBar");
    const Ref<Node> skill = top->Child("BattlefieldSkills");
    Btn_BSkill = skill->Child("Btn_Skill");
    BSkill_Label = skill->Child<ui::Label>("Skill_Label");
    BSkill_Name = skill->Child<ui::Label>("Skill_Name");
    BSkill_Desc = skill->Child<ui::Label>("Skill_Desc");
    BSkill_Icon = skill->Child<ui::Sprite>("Skill_Icon");
    BSkill_Label->SetText(Format::GetTextData(kBattlefieldSkill));
    BSkill_Name->SetText("");
    BSkill_Desc->SetText("");
    BSkill_Icon->SetSprite("");
    Btn_UseExp = bottom->Child("Btn_UseExp");
    UseExp_UnLockSprite = Btn_UseExp->Child("UseExpUnLock");
    UseExp_LockSprite = Btn_UseExp->Child("UseExpLock");
    Btn_RankUp = Child("Btn_RankUp");
    Medal_Count = Btn_RankUp->Child<ui::Label>("Count");
    Medal_Text = Btn_RankUp->Child<ui::Label>("text");
    Medal_Icon = Btn_RankUp->Child<ui::Sprite>("Icon");
    Medal_Lock = Btn_RankUp->Child("Lock");
    Top_Camp_BG = top->Child<ui::Sprite>("Top_Camp_BG");
    Camp_Logo = top->Child<ui::Sprite>("Logo");
    Power_Label = Child<ui::Label>("InfoPanel/Hero_data/Power/Power_Label");
    Power_Text = Child<ui::Label>("InfoPanel/Hero_data/Power/Power_Value");
    Power_Camp_BG = Child<ui::Sprite>("InfoPanel/Hero_data/Power/Power_Camp_BG");
    Power_Label->SetText(Format::GetTextData(kPower));
    Power_Text->SetText("");
    Cur_Troop_GO = Child("Cur_Troop");
    Cur_Troop_NameLabel = Child<ui::Label>("Cur_Troop/Troop_NameLabel");
    skilltable = Child<UI_Hero_SkillTable>("InfoPanel/Skill_Table");
    story_window = Child<UI_Story_Window>("Story_Window");
    heroSkill_Window = Child<UI_Window_Hero_Skill>("Hero_Skill_Window");
    moduleSkill_Window = Child<UI_Window_Module_Skill>("Module_Skill_Window");
    permanentSkill_Window = Child<UI_Window_Permanent_Skill>("Permanent_Skill_Window");
    heroSpineRender = Child<UI_SpineRender>("SpineRender");

    const Ref<Node> backgrounds = Child("Backgrounds");
    Camp_list.clear();
    // Force 3 loads "Camp_03" and lands at index 2, the place where
    // ChangeCampBackgroundByForceType looks for it. All start hidden, so no background shows until
    // one is chosen.
    for (int force = 1; force <= kForces; ++force) {
        const Ref<Node> camp = LoadPart(engine::Compose("Spine/background/Camp_{0:D2}", force))->Clone(backgrounds);
        camp->SetActive(false);
        Camp_list.push_back(camp);
    }
    HeroSkillTable_Row_prefab = LoadPart(kSkillRowPath);

    // The figure stands before a camera of its own, whose picture the page shows.
    const Ref<engine::Camera> stage = FigureStage();
    // The picture sizes the texture before the camera gets its address. The camera holds a plain
    // pointer to a texture that belongs to the page, which is why OnDestroyed has to take it away
    // again.
    heroSpineRender->Child<ui::Picture>("Picture")->FitRenderTexture(figureTexture);
    stage->target = figureTexture.get();
    figureFloor = stage->GetNode()->Child("Floor");

    story_window->ObjInit();
    heroSkill_Window->ObjInit();
    moduleSkill_Window->ObjInit();
    permanentSkill_Window->ObjInit();
    skilltable->ObjInit();
    skilltable->Init();
    // A click in the table comes back here with the skill and its type, and the type picks the
    // window that opens.
    skilltable->RegisterSkillInfoClick({this, &UI_Hero_Page::OpenSkillInfo_WindowBySkillDataAndType});
}

// The stage is a root of the scene, not a child of the page, so it is searched for by name among
// the roots. A scene without it throws, which ends ObjInit with the page's path in the message.
Ref<engine::Camera> UI_Hero_Page::FigureStage() const {
    for (const Ref<Node>& root : GetNode()->GetScene()->Roots()) {
        if (root->Name() == kFigureStage) return root->GetComponent<engine::Camera>();
    }
    throw NullReference(fmt::format("the scene of {} has no {}", GetNode()->Path(), kFigureStage));
}

// The camera stands outside the page's own nodes and can outlive it, and would then draw into a
// texture that is gone. Unlike FigureStage this does not throw when no camera is found, and it
// resets the target of each root that has one.
void UI_Hero_Page::OnDestroyed() {
    for (const Ref<Node>& root : GetNode()->GetScene()->Roots()) {
        if (const Ref<engine::Camera> stage = root->GetComponent<engine::Camera>()) stage->target = nullptr;
    }
}

// Without a window the answer is false, so the page then shows itself in its info-only form.
bool UI_Hero_Page::ShowsManagement() const {
    const Ref<UI_Hero_Mgr> window = UI_Hero_Mgr::Instance();
    return window && window->Hero_Show_Type == UI_Hero_Mgr::HERO_MANAGE_PAGE;
}

void UI_Hero_Page::Init() {
    // RankUpCB is static and finds the page to refresh through this.
    instance = this;
    isleft = true;
    ui::Listen(Btn_Pre).click = {this, &UI_Hero_Page::PreClick};
    ui::Listen(Btn_Next).click = {this, &UI_Hero_Page::NextClick};
    ui::Listen(Btn_Story).click = {this, &UI_Hero_Page::StoryClick};
    ui::Listen(Btn_BSkill).click = {this, &UI_Hero_Page::OnSlgInfoClick};
    ui::Listen(Btn_UseExp).click = {this, &UI_Hero_Page::UseExpClick};
    ui::Listen(Btn_RankUp).click = {this, &UI_Hero_Page::RankUpClick};
    if (top) {
        // Takes the back action as it is now; one registered after Init does not reach the title
        // bar until Init runs again.
        top->RegisterOnBack(_OnBack);
        top->SetTitleText(Format::GetTextData(kTitle));
        top->SetBackButtonEnable(true);
    }
    const bool manages = ShowsManagement();
    ShowIfPresent(tip, manages);
    // In the info-only form the arrows and both buttons go away here, and the later code that
    // shows them again asks ShowsManagement first.
    Btn_Pre->SetActive(manages);
    Btn_Next->SetActive(manages);
    Btn_UseExp->SetActive(manages);
    Btn_RankUp->SetActive(manages);
}

void UI_Hero_Page::DataInitByInsID(int id) {
    _ins = SysPluginCaptain::GetCaptainInstance(id);
    // A captain that is not owned may have no instance; the id is then used as the data id, so its
    // page can be filled from the static records.
    const int dataId = _ins ? _ins->m_DataID : id;
    _data = SysPluginData::GetCaptainData(dataId);
    _type_data = _data ? SysPluginData::GetCaptainTypeData(_data->m_CaptainType) : Maybe<CaptainTypeData>{};
    const int rank = _data ? _data->m_Rank : 0;
    // Rank 0 borrows the row of rank 1, so such a captain still gets a rank icon and a rank name.
    // The captain's own rank in _data stays 0.
    _rank_data = SysPluginCaptain::GetRankData(rank == 0 ? 1 : rank);
    // An unknown captain shows the empty page.
    CaptainInsID = _data ? dataId : 0;
}

void UI_Hero_Page::InitPageByCaptainInsID(int id) {
    DataInitByInsID(id);
    Fill(true);
}

// Reads the same captain again after a change. Name and force do not change with experience or
// rank, so Fill leaves them as they are. For the empty page the id is 0 and the page stays empty.
void UI_Hero_Page::RefreshDataAndUI() {
    DataInitByInsID(CaptainInsID);
    Fill(false);
}

void UI_Hero_Page::Fill(bool whole) {
    // Set before SetCampSprite uses it; on a refresh the value from the last whole fill is kept.
    if (whole) forcetype = _type_data ? _type_data->m_Type1 : 0;
    Rank_icon->SetSprite(_rank_data ? std::string(_rank_data->m_IconName) : "");
    SetCampSprite(forcetype);
    if (whole) Hero_Name->SetText(_type_data ? SysPlugin::Sys_GetTextData(TextId{_type_data->m_NameID}) : "");
    Hero_Nickname->SetText(_rank_data ? SysPlugin::Sys_GetTextData(TextId{_rank_data->m_NameID}) : "");
    SetExpAndLV();
    Power_Text->SetText(_data ? Format::ValueFormat(_data->m_CombatPoint) : "");
    if (!whole) skilltable->RegisterSkillInfoClick({this, &UI_Hero_Page::OpenSkillInfo_WindowBySkillDataAndType});
    skilltable->SetCaptainData(_data);
    skilltable->CheckSkillTableByCaptainData(_data);
    // Writes its results into the four members passed to it, so it has to come before the medal
    // lines below.
    SysPluginCaptain::GetGaptainRankUpInfo(CaptainInsID, MedalID, CurrMedal, NextMedal, CDsecond);
    SetMedalData(MedalID);
    SetMedal(CurrMedal, NextMedal);
    SetCurTroop(CaptainInsID);
    // Must follow SetMedalData, which always writes the text and alignment for a next rank; at the
    // top rank this replaces both.
    SetMaxRank(_data ? _data->m_Rank : 0);
    SetBattlefieldSkill(_data ? _data->m_SkillID.at(CaptainData::SLG) : 0);
    if (!whole && tip) tip->MarqueeStart();
    // Hidden while a rank-up of whichever captain runs, not only this one. The test for the
    // management form keeps a button that Init hid from coming back.
    if (ShowsManagement()) Btn_RankUp->SetActive(!RankUpRuns());
}

// A captain of no known force shows none.
void UI_Hero_Page::SetCampSprite(int camp) {
    // Force 3 gives "camp_bg_03". The zero is part of the pattern, so the names fit only forces of
    // one digit.
    const bool known = camp >= 1 && camp <= kForces;
    Top_Camp_BG->SetSprite(known ? engine::Compose("camp_bg_0{0}", camp) : "");
    Camp_Logo->SetSprite(known ? engine::Compose("camp_logo_0{0}", camp) : "");
    Power_Camp_BG->SetSprite(known ? engine::Compose("camp_bg_0{0}", camp) : "");
}

// A level without a span shows a full bar.
void UI_Hero_Page::SetExpAndLV() {
    int level = 0, from = 0, to = 0, shown = 0;
    SysPluginCaptain::GetGaptainExpRange(CaptainInsID, level, from, to, shown);
    // The bar measures the way through the present level, not the total. With a level from 100 to
    // 300 and 50 shown, the text reads 50/200XP and the bar stands at 0.25. The test for a
    // positive span also prevents a division by zero.
    const int span = to - from;
    Hero_Level->SetText(Format::Text(LevelMarks::kLevelMark, level));
    EXP->SetText("[FFAE00]" + Format::ValueFormat(shown) + "[-]/" + Format::ValueFormat(span) + "XP");
    exp_progress->SetValue(span > 0 ? static_cast<float>(shown) / static_cast<float>(span) : 1.0f);
}

void UI_Hero_Page::SetMedalData(int) {
    Medal_Text->SetText(Format::GetTextData(kMedalsForNextRank));
    Medal_Text->SetAlign(ui::Align::Left);
    // The icon is that of the rank being worked towards: a rank row of 3 shows the icon of row 4.
    // If there is no such row, the icon is emptied.
    const Maybe<CaptainRankData> next =
        _rank_data ? SysPluginCaptain::GetRankData(_rank_data->m_Rank + 1) : Maybe<CaptainRankData>{};
    Medal_Icon->SetSprite(next ? std::string(next->m_IconName) : "");
}

void UI_Hero_Page::SetMedal(int now, int max) {
    Medal_Count->SetText(Format::Fill("{0}/{1}", Format::ValueFormat(now), Format::ValueFormat(max)));
}

// Below the top the count and its caption stand side by side; at the top the count disappears and
// the caption is centred in its place. A captain without data counts as rank 0.
void UI_Hero_Page::SetMaxRank(int rank) {
    const bool below = rank < SysPluginCaptain::GetMaxRank();
    Medal_Count->SetActive(below);
    Medal_Text->SetText(Format::GetTextData(below ? kMedalsForNextRank : kTopRank));
    Medal_Text->SetAlign(below ? ui::Align::Left : ui::Align::Center);
}

void UI_Hero_Page::SetCurTroop(int id) {
    // Zero stands for no troop and is also used when no captain is shown; both hide the panel
    // before troop data is asked for.
    const int troop = id != 0 ? Format_Manager::GetNormalTroopIDByCaptainInsID(id) : 0;
    Cur_Troop_GO->SetActive(troop != 0);
    if (troop == 0) return;
    const TroopInfo info = Format_Manager::GetTroopInfoByID(troop);
    Cur_Troop_NameLabel->SetText(info.troopinfo_plugin ? std::string(info.troopinfo_plugin->name) : "");
}

void UI_Hero_Page::SetBattlefieldSkill(int skillId) {
    const Maybe<SkillData> skill = skillId != 0 ? SysPluginData::GetSkillData(skillId) : Maybe<SkillData>{};
    // The labels still hold the last captain's skill, so they have to be emptied here when this
    // captain has none.
    if (!skill) {
        BSkill_Name->SetText("");
        BSkill_Desc->SetText("");
        BSkill_Icon->SetSprite("");
        return;
    }
    BSkill_Name->SetText(SysPlugin::Sys_GetTextData(TextId{skill->m_NameID}));
    BSkill_Desc->SetText(SkillInfoMgr::Instance()->GetOneSkillDescription(*skill).Or(""));
    const Ref<ui::Atlas> atlas =
        LoadPart<ui::Atlas>(engine::Compose("{0}/{1}", kSkillAtlases, std::string_view(skill->m_IconAtlas)));
    // The atlas is set before the sprite, whose name belongs to that atlas. If the atlas does not
    // load, the name is left empty.
    BSkill_Icon->SetAtlas(atlas);
    BSkill_Icon->SetSprite(atlas ? std::string(skill->m_IconName) : "");
}

// Besides changing the lock pictures, this sets the flag that makes UseExpClick and RankUpClick
// return at once.
void UI_Hero_Page::SetPageLock(bool locked) {
    _isLock = locked;
    Medal_Lock->SetActive(locked);
    UseExp_LockSprite->SetActive(locked);
    UseExp_UnLockSprite->SetActive(!locked);
}

// The figure is set before its start timeline plays, and isleft keeps the direction of the last
// step, so the new captain comes in to match the way the old one left.
void UI_Hero_Page::ShowHeroSpineTimeLineOrTexture(int id) {
    const bool locked = SysPluginCaptain::IsCaptainLock(id);
    if (_type_data) heroSpineRender->SetHeroSpine(*_type_data, figureFloor);
    heroSpineRender->SetSpineLock(locked);
    heroSpineRender->PlaySpineTimeLine(SpineTimeLineState::Start, isleft);
    ButtonOn();
    SetPageLock(locked);
}

void UI_Hero_Page::ChangeCampBackgroundByForceType(int force) {
    for (const Ref<Node>& camp : Camp_list) camp->SetActive(false);
    // A force outside the list leaves all backgrounds hidden. Force 1 is the first entry, hence
    // the minus one below.
    if (force < 1 || force > std::ssize(Camp_list)) return;
    const Ref<Node> camp = Camp_list.at(force - 1);
    camp->SetActive(true);
    BGcurr_TimelineCtrl = camp->GetComponent<HeroPageTimeLineCtrl>();
    if (BGcurr_TimelineCtrl) BGcurr_TimelineCtrl->PlayStart(isleft);
    BG_timeline_state = SpineTimeLineState::Start;
}

void UI_Hero_Page::BGTimeLineStopNotify() {
    // Only the end of the start timeline leads into the loop. When the end timeline stops, the
    // state is End and nothing is played, because the figure's own notice brings in the next
    // background.
    if (BG_timeline_state != SpineTimeLineState::Start) return;
    if (BGcurr_TimelineCtrl) BGcurr_TimelineCtrl->PlayLoop();
    BG_timeline_state = SpineTimeLineState::Loop;
}

void UI_Hero_Page::HeroTimeLineStopNotify() {
    // A stop that arrives while the page is hidden must not load a captain or start a timeline.
    if (!IsActiveInHierarchy()) return;
    switch (heroSpineRender->GetTimeLineState()) {
        case SpineTimeLineState::Start:
            heroSpineRender->PlaySpineTimeLine(SpineTimeLineState::Loop, false);
            ButtonOn();
            break;
        case SpineTimeLineState::End:
            // This completes a step begun in Browse: CaptainInsID already names the next captain,
            // and its records are loaded before the figure and background are shown.
            InitPageByCaptainInsID(CaptainInsID);
            ShowCurrentTimeLine();
            ShowCurrentBackground();
            ButtonOn();
            break;
        default: break;
    }
}

void UI_Hero_Page::ButtonOn() {
    if (!ShowsManagement()) return;
    Btn_Pre->SetActive(true);
    Btn_Next->SetActive(true);
}

void UI_Hero_Page::ButtonOff() {
    if (!ShowsManagement()) return;
    Btn_Pre->SetActive(false);
    Btn_Next->SetActive(false);
}

void UI_Hero_Page::PreClick() {
    Browse(-1);
}

void UI_Hero_Page::NextClick() {
    Browse(1);
}

void UI_Hero_Page::Browse(int step) {
    Taps::PlayConfirm();
    // While the wait from the last step runs, further clicks are dropped, so a second end timeline
    // cannot cut into the first.
    if (changeWaitTime > 0 || Captain_list.empty()) return;
    const auto found =
        std::ranges::find_if(Captain_list, [&](const CaptainInstance& c) { return c.m_DataID == CaptainInsID; });
    const int here = found == Captain_list.end() ? -1 : static_cast<int>(found - Captain_list.begin());
    const int count = std::ssize(Captain_list);
    // The list wraps round. With four captains, a step back from 0 gives -1 and becomes 3, and a
    // step on from 3 gives 4 and becomes 0. A captain not in the list counts as -1, so a step on
    // takes the first and a step back gives -2 and takes the last.
    int next = here + step;
    if (next < 0) next = count - 1;
    if (next == count) next = 0;
    // From here until the end timeline stops, the id names the new captain while _data and the
    // labels still belong to the old one.
    CaptainInsID = Captain_list.at(next).m_DataID;
    isleft = step < 0;
    heroSpineRender->SetSpineLock(SysPluginCaptain::IsCaptainLock(CaptainInsID));
    PlayEndTimeLine(isleft);
}

void UI_Hero_Page::PlayEndTimeLine(bool isLeft) {
    heroSpineRender->PlaySpineTimeLine(SpineTimeLineState::End, isLeft);
    if (BGcurr_TimelineCtrl) BGcurr_TimelineCtrl->PlayEnd(isLeft);
    // OnFrame counts this down, and Browse accepts no step until it has run out.
    changeWaitTime = CHANGE_SET_TIME;
    BG_timeline_state = SpineTimeLineState::End;
}

void UI_Hero_Page::OnFrame() {
    if (changeWaitTime > 0) changeWaitTime -= Time::Delta();
}

void UI_Hero_Page::StoryClick() {
    Taps::PlayConfirm();
    if (_type_data) story_window->InitUIByCaptainTypeData(*_type_data);
}

void UI_Hero_Page::OnSlgInfoClick() {
    Taps::PlayConfirm();
    if (!_data) return;
    const int skillId = _data->m_SkillID.at(CaptainData::SLG);
    // A captain without a battlefield skill, marked by id 0, opens the window with its first skill
    // record instead.
    OpenSkillInfo_WindowBySkillDataAndType(
        skillId != 0 ? SysPluginData::GetSkillData(skillId) : SkillInfoMgr::Instance()->GetFirstSkillData(*_data, 0),
        CaptainData::SLG);
}

// The two ranges rely on the order of the enumerators: what lies between MODULE and SKILL3, and
// between MASTERY1 and MASTERY3, goes to one window each. A new type put between them would join
// that group, and a type outside them opens nothing. Each window is filled before it becomes
// visible.
void UI_Hero_Page::OpenSkillInfo_WindowBySkillDataAndType(Maybe<SkillData> skill, int type) {
    if (type == CaptainData::SLG && heroSkill_Window) {
        heroSkill_Window->SetUp(type, skill);
        heroSkill_Window->InitLevelRow(skill, _data, type);
        heroSkill_Window->SetActive(true);
    } else if (type >= CaptainData::MODULE && type <= CaptainData::SKILL3 && moduleSkill_Window) {
        moduleSkill_Window->SetUp(type, skill);
        moduleSkill_Window->InitLevelRow(skill, _data, type);
        moduleSkill_Window->SetActive(true);
    } else if (type >= CaptainData::MASTERY1 && type <= CaptainData::MASTERY3 && permanentSkill_Window) {
        permanentSkill_Window->SetUp(type, skill);
        permanentSkill_Window->InitLevelRow(skill, _data, type);
        permanentSkill_Window->SetActive(true);
    }
}

void UI_Hero_Page::UseExpClick() {
    // Tested before the sound, so a locked button stays silent.
    if (_isLock) return;
    Taps::PlayConfirm();
    if (_UseExp) _UseExp(CaptainInsID);
}

void UI_Hero_Page::RankUpClick() {
    if (_isLock) return;
    Taps::PlayConfirm();
    if (CaptainInsID == 0) return engine::Log::Error("No CaptainInsID");
    // The reasons are tried in order: the top rank first, then a rank-up already running, and only
    // then the general answer that the conditions are not met.
    if (!SysPluginCaptain::IsRankUpValid(CaptainInsID)) {
        const int rank = _data ? _data->m_Rank : 0;
        if (rank >= SysPluginCaptain::GetMaxRank()) return Msg::Show(kTopRank);
        return Msg::Show(SysPluginSequence::GetSequenceData(SequenceType::CAPTAIN_RANKUP) ? kRankUpRunning
                                                                                          : kRankUpNotYet);
    }
    // A captain still at rank 0 is marked 0, which UI_Hero_Mgr::IsNewHero reads as new. The mark
    // lasts until the captain's page is next opened from the window.
    if (_data && _data->m_Rank == 0) engine::Preferences::SetInt(fmt::format("Cap{}", CaptainInsID), 0);
}

void UI_Hero_Page::RankUpCB(int result) {
    // Both 0 and kSuccess count as accepted; other results show the refusal and leave page and
    // window untouched.
    if (result != kSuccess && result != 0) return Msg::ShowRefusal(kRankUpRefused, result);
    if (instance) instance->RefreshDataAndUI();
    if (const Ref<UI_Hero_Mgr> window = UI_Hero_Mgr::Instance()) {
        window->_IsUpdateCaptainList = true;
        // Makes the window follow the queue that may just have started, with the countdown on the
        // tip and on the grid's cell.
        window->CheckRankUpAndInit();
    }
    // With no queue left after an accepted request the rank-up is already complete, so the news is
    // shown now; otherwise it is still running.
    if (!SysPluginSequence::GetSequenceData(SequenceType::CAPTAIN_RANKUP)) Msg::Show(kRankUpNews);
}

// Pairs with OpenForBackFromExpPage; a popup opened after this has to call that on its way out, or
// the page stays without figure and arrows.
void UI_Hero_Page::CloseForExpPage() {
    heroSpineRender->EnableSpine(false);
    ButtonOff();
}

void UI_Hero_Page::OpenForBackFromExpPage() {
    heroSpineRender->EnableSpine(true);
    // Goes straight to the loop, since the captain has not changed and needs no entrance. The
    // refresh afterwards picks up experience or rank gained in the popup.
    heroSpineRender->PlaySpineTimeLine(SpineTimeLineState::Loop, false);
    ButtonOn();
    RefreshDataAndUI();
}
