/*
 * Declares the component that shows one captain at a time and holds the records it is drawn from.
 * The owner hands in the title bar, the tip, the captain list and the callbacks through setters
 * that just store them, so none of these calls redraws anything. The ShowCurrent calls replay the
 * figure and the background from the stored captain id and force. Notifications from the timelines
 * and the static rank-up result enter through public methods.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client/ui/widgets/figures/UI_SpineRender.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/base/Maybe.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace engine {
// Declarations are enough here because the class merely holds Ref handles to these types. A source
// file that calls their methods must include the full headers.
class Camera;
}  // namespace engine
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
class HeroPageTimeLineCtrl;
class UI_Developing_Tip;
class UI_Hero_SkillTable;
class UI_Story_Window;
class UI_TitleController;
class UI_Window_Hero_Skill;
class UI_Window_Module_Skill;
class UI_Window_Permanent_Skill;

/// One captain of the older captain window: the animated figure before the background of its force, name, rank,
/// level, power, troop, battlefield skill, skill table and medals, with the story, skill, experience and rank-up
/// buttons. In the grid's mode two arrows browse the captain's group; the page of the next captain is filled when the
/// figure's exit has ended.
class UI_Hero_Page : public engine::Component {
public:
    static constexpr float CHANGE_SET_TIME = 1.25f;

    // One pointer for the whole program, which gives a static method such as RankUpCB, having no
    // object of its own, a way to reach the page. Test it before use, since it starts out empty.
    static inline Ref<UI_Hero_Page> instance;

    void ObjInit();
    void TopInject(Ref<UI_TitleController> title) { top = title; }
    void TipInject(Ref<UI_Developing_Tip> queueTip) { tip = queueTip; }
    // The page keeps its own vector. Captains added to or removed from the caller's list later do
    // not appear here until the list is set again.
    void SetHeroList(std::vector<CaptainInstance> list) { Captain_list = std::move(list); }
    // Each of the three callbacks has a single slot, so registering again replaces the earlier one
    // instead of adding to it.
    void RegisterOnExp(Action<int> callback) { _UseExp = std::move(callback); }
    void RegisterOnClose(Action<> callback) { _OnClose = std::move(callback); }
    void RegisterOnBack(Action<> callback) { _OnBack = std::move(callback); }
    void Init();
    void InitPageByCaptainInsID(int id);
    void RefreshDataAndUI();
    void ShowHeroSpineTimeLineOrTexture(int id);
    void ChangeCampBackgroundByForceType(int force);
    // CaptainInsID starts at 0, and this passes that 0 on if no captain has been set yet.
    void ShowCurrentTimeLine() { ShowHeroSpineTimeLineOrTexture(CaptainInsID); }
    void ShowCurrentBackground() { ChangeCampBackgroundByForceType(forcetype); }
    void CloseForExpPage();
    void OpenForBackFromExpPage();
    int GetCurrentCaptainInstanceID() const { return CaptainInsID; }
    int GetForceType() const { return forcetype; }

    // From the figure's and the background's timelines.
    void HeroTimeLineStopNotify();
    void BGTimeLineStopNotify();
    // Empty: the start of the figure's timeline calls for no action on the page.
    void HeroTimeLineStartNotify() {}

    void StoryClick();
    void RankUpClick();
    void UseExpClick();
    void PreClick();
    void NextClick();
    void OnSlgInfoClick();
    // Empty, so a call changes nothing. The owner's back handler is kept apart from it, in
    // _OnBack.
    void OnClickBack() {}
    // The skill may be empty, so the body has to cope with a slot that has no record.
    void OpenSkillInfo_WindowBySkillDataAndType(Maybe<SkillData> skill, int type);
    static void RankUpCB(int result);

private:
    void OnFrame() override;
    void OnDestroyed() override;
    Ref<engine::Camera> FigureStage() const;
    void DataInitByInsID(int id);
    void Fill(bool whole);
    void SetCampSprite(int camp);
    void SetExpAndLV();
    void SetMedalData(int id);
    void SetMedal(int now, int max);
    void SetMaxRank(int rank);
    void SetCurTroop(int id);
    void SetBattlefieldSkill(int skillId);
    void SetPageLock(bool locked);
    void ButtonOn();
    void ButtonOff();
    void Browse(int step);
    void PlayEndTimeLine(bool isLeft);
    bool ShowsManagement() const;

    Ref<UI_Developing_Tip> tip;
    Ref<UI_TitleController> top;
    Ref<Node> Btn_Pre, Btn_Next;
    Ref<ui::Label> Hero_Nickname, Hero_Name, Hero_Level;
    Ref<ui::Sprite> Rank_icon;
    Ref<Node> Btn_Story;
    Ref<ui::Label> EXP;
    Ref<ui::ProgressBar> exp_progress;
    Ref<Node> Btn_BSkill;
    Ref<ui::Label> BSkill_Label, BSkill_Name, BSkill_Desc;
    Ref<ui::Sprite> BSkill_Icon;
    Ref<Node> Btn_UseExp, UseExp_UnLockSprite, UseExp_LockSprite;
    Ref<Node> Btn_RankUp;
    Ref<ui::Label> Medal_Count, Medal_Text;
    Ref<ui::Sprite> Medal_Icon;
    Ref<Node> Medal_Lock;
    Ref<ui::Sprite> Top_Camp_BG, Camp_Logo;
    Ref<ui::Label> Power_Label, Power_Text;
    Ref<ui::Sprite> Power_Camp_BG;
    Ref<Node> Cur_Troop_GO;
    Ref<ui::Label> Cur_Troop_NameLabel;
    int MedalID = 0, CurrMedal = 0, NextMedal = 0, CDsecond = 0;
    Ref<UI_Hero_SkillTable> skilltable;
    Ref<Node> HeroSkillTable_Row_prefab;
    Ref<UI_Story_Window> story_window;
    Ref<UI_Window_Hero_Skill> heroSkill_Window;
    Ref<UI_Window_Module_Skill> moduleSkill_Window;
    Ref<UI_Window_Permanent_Skill> permanentSkill_Window;
    Ref<HeroPageTimeLineCtrl> BGcurr_TimelineCtrl;
    Ref<UI_SpineRender> heroSpineRender;
    /// Where the figure stands, and what its camera draws into.
    Ref<Node> figureFloor;
    // The page is the sole owner of this texture, which is freed with the page or when the pointer
    // is reset.
    std::unique_ptr<engine::RenderTexture> figureTexture;
    std::vector<CaptainInstance> Captain_list;
    int CaptainInsID = 0;
    // Each of these four records can be missing on its own, so test the one you need before
    // reading it.
    Maybe<CaptainInstance> _ins;
    Maybe<CaptainData> _data;
    Maybe<CaptainTypeData> _type_data;
    Maybe<CaptainRankData> _rank_data;
    std::vector<Ref<Node>> Camp_list;
    SpineTimeLineState BG_timeline_state = SpineTimeLineState::None;
    Action<> _OnBack, _OnClose;
    Action<int> _UseExp;
    bool isleft = true;
    int forcetype = 0;
    bool _isLock = false;
    float changeWaitTime = 0;
};
