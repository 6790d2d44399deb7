/*
 * Turns a tutorial row into what the player sees: a dialogue, a story, or a surround with a hole
 * over the thing to press. InitObj must run first, as it finds the parts and fills the step
 * tables. Show clears what the last step left and chooses by row type; a mask row sets hole,
 * arrow, hint and trigger before its step's own routine takes over. A step that cannot show goes
 * through CloseTutorialFlow, which ends a window's tutorial or starts TryStepAgain, and
 * m_UnseenStep carries that second try into the next Show. OnLateFrame keeps the surround fitted
 * to the hole.
 */
#include "client/tutorial/UI_MaskWindow.h"

#include <algorithm>
#include <utility>

#include "client/captains/recruit/LotteryAnimMgr_Crest.h"
#include "client/core_bridge/Debuger.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/startup/system/MessageBoard.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_MaskWindow_Steps.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "client/tutorial/UI_TutorialStoryRender.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_MaskWindow);

namespace {

constexpr TextId kSkipText{262};
/// How far the skip button moves right while a page's title bar runs along the top: onto the bar's empty middle,
/// past the title's tab and short of the close button.
constexpr float kSkipBesideTitle = 290;

// The numbers are matched against m_Type of a row, so they must stay as the rows have them. Show
// sends the four mask types down the same path.
enum RowType {
    kDialogue = 1,
    kMaskA = 2,
    kMaskB = 3,
    kMaskC = 4,
    kMonsterBattle = 5,
    kMaskD = 6,
    kStory = 7,
    kGalaxyTimeline = 8
};
enum Trigger { kHoleOnly = 0, kWholeScreen = 1 };
constexpr int kLightSurround = 1;
constexpr Color kDarkSurround{0, 0, 0, 0.39f};
constexpr Color kLightSurroundColor{0, 0, 0, 0};

/// The building positions under the arrows of the two steps that show four at once.
struct FourArrows {
    // Matched against currID_, the step being shown.
    int step;
    // In the order of the arrow nodes: at step 8 the node BuildingArrowAnchor_02 belongs to
    // position 36.
    std::array<int, 4> positions;
};
constexpr std::array<FourArrows, 2> kFourArrows{{{8, {32, 36, 40, 44}}, {32, {22, 23, 24, 25}}}};

}  // namespace

// Set-up

bool UI_MaskWindow::ShowsDialogue() {
    // Asks for the state in the hierarchy, so a dialogue left switched on under a hidden root does
    // not count as showing.
    return Instance && Instance->dialogueObj_ && Instance->dialogueObj_->IsActiveInHierarchy();
}

void UI_MaskWindow::InitObj(const TutorialData& row) {
    Instance = Ref<UI_MaskWindow>(this);
    // A toast waits while the guide speaks or a captain is revealed, so that it never shows through either.
    static bool toastsWait = false;
    // The static flag outlives the window, so a later InitObj adds no second condition. The
    // condition reads Instance afresh and so serves whichever window is current.
    if (!std::exchange(toastsWait, true))
        MessageBoard::WaitWhile([] { return ShowsDialogue() || LotteryAnimMgr_Crest::isPlayingSpecial(); });
    InitSpine_(row.m_Section);
    InitMaskWindowInfo_();
    InitStepTables_();
}

// Finds the parts by their path in the window's tree, so a node renamed or moved there must be
// changed here too. A part that is not found stays null, which is why the methods below test the
// parts before use.
void UI_MaskWindow::InitMaskWindowInfo_() {
    const Ref<Node> at = GetNode();
    dialogueObj_ = at->Find("Dialogue");
    nameObjArr_[0] = at->Find("Dialogue/Chating/Wid_NameAndContent/Lbl_HeroName");
    nameLabelArr_[0] = nameObjArr_[0] ? nameObjArr_[0]->FindInChildren<ui::Label>(true) : nullptr;
    roleObjArr_ = {at->Find("Dialogue/Role/LeftRole"), at->Find("Dialogue/Role/RightRole")};
    roleTextureArr_ = {at->Find<ui::Widget>("Dialogue/Role/LeftRole"), at->Find<ui::Widget>("Dialogue/Role/RightRole")};
    diaContentLabel_ = at->Find<ui::Label>("Dialogue/Chating/Wid_NameAndContent/Lbl_Content");
    nextBtnObj_ = at->Find("Dialogue/Chating/NextBtn");
    maskObj_ = at->Find("Mask");
    areaSprites_ = {at->Find<ui::Sprite>("Mask/Area/Up"), at->Find<ui::Sprite>("Mask/Area/Down"),
                    at->Find<ui::Sprite>("Mask/Area/Left"), at->Find<ui::Sprite>("Mask/Area/Right")};
    maskCircleObj_ = at->Find("Mask/MaskCircle");
    arrowAnchorObj_ = at->Find("Mask/MaskCircle/ArrowAnchor");
    arrowAnchorTweenPos_ = at->Find<ui::TweenPosition>("Mask/MaskCircle/ArrowAnchor/Arrow");
    for (size_t i = 0; i < m_BuildinfArrowAnchorObj.size(); ++i)
        m_BuildinfArrowAnchorObj.at(i) = at->Find("Mask/MaskCircle/BuildingArrowAnchor_0" + std::to_string(i + 1));
    circleAnchorTrans_ = at->Find("Mask/MaskCircle/CircleAnchor");
    circleAnchorScaleTrans_ = at->Find("Mask/MaskCircle/CircleAnchor/Scale");
    circleMaskBg_ = at->Find<ui::Sprite>("Mask/MaskCircle/CircleAnchor/Scale/CircleMaskBg");
    holeCorners_ = at->Find<ui::Sprite>("Mask/MaskCircle/CircleAnchor/Scale/HoleCorners");
    circleLineObj_ = at->Find("Mask/MaskCircle/CircleAnchor/Scale/CircleLine");
    cubeLineObj_ = at->Find("Mask/MaskCircle/CircleAnchor/Scale/CubeLine");
    triggerObj_ = at->Find("Mask/MaskCircle/Trigger");
    maskTriggerObj_ = at->Find("Mask/MaskCircle/Trigger/MaskTrigger");
    fullBgTriggerObj_ = at->Find("Mask/MaskCircle/Trigger/FullBgTrigger");
    // Both triggers lead to one handler; what differs is the area that takes the tap, and
    // SetUpMaskTrigger_ chooses between them.
    for (const Ref<Node>& trigger : {maskTriggerObj_, fullBgTriggerObj_}) {
        if (trigger) ui::Listen(trigger).click = {this, &UI_MaskWindow::OnClickHint_};
    }
    npcHintObj_ = at->Find("NPC_Hint");
    npcHintOffsetObj_ = at->Find("NPC_Hint/Offset");
    npcHintIcon_ = at->Find<ui::Sprite>("NPC_Hint/Offset/NpcIcon");
    npcTipLabel_ = at->Find<ui::Label>("NPC_Hint/Offset/TipLabel");
    supportTrans_ = at->Find("Mask/Support");
    supportImg_ = at->Find<ui::Widget>("Mask/Support/SupportImg");
    supportImgTweenPos_ = at->Find<ui::TweenPosition>("Mask/Support/SupportImg");
    supportImgTweenAlpha_ = at->Find<ui::TweenAlpha>("Mask/Support/SupportImg");
    storyObj_ = at->Find("Story");
    storyRenderObj_ = at->Find("Story/StoryRender");
    storyRender = storyRenderObj_ ? storyRenderObj_->GetComponent<UI_TutorialStoryRender>() : nullptr;
    storySubtitleObj_ = at->Find("Story/StorySubtitle");
    storySubtitleLabel_ = at->Find<ui::Label>("Story/StorySubtitle/ContentLabel");
    storySubtitleTweenAlpha_ = at->Find<ui::TweenAlpha>("Story/StorySubtitle/ContentLabel");
    skipObj_ = at->Find("Skip");
    skipBtnObj_ = at->Find("Skip/SkipWidget/SkipBtn");
    skipBtnLabel_ = at->Find<ui::Label>("Skip/SkipWidget/SkipBtn/Label");
    if (skipBtnObj_) ui::Listen(skipBtnObj_).click = {this, &UI_MaskWindow::OnClickSkipStep_};
    spineCameraTrans_ = at->Find("Spine_Camera");
}

void UI_MaskWindow::SetUp() {
    SetTextIfPresent(skipBtnLabel_, Format::GetTextData(kSkipText));
    if (nextBtnObj_) ui::Listen(nextBtnObj_).click = {this, &UI_MaskWindow::OnClickNext_};
}

// Showing a row

void UI_MaskWindow::Show(const TutorialData& row) {
    // Without these five parts no row can be laid out, so the call ends before it has changed
    // anything.
    if (!dialogueObj_ || !maskObj_ || !storyObj_ || !npcHintObj_ || !skipObj_) return;
    if (const Ref<Node> skip = skipObj_->Find("SkipWidget")) skip->SetActive(row.m_Skip == 1 && skipBtnObj_);
    // The last step's routine must stop before the new row is laid out, or it could go on changing
    // the same parts. The exchange empties the field, so it does not keep naming a stopped
    // coroutine.
    LinkSystem::LinkSystemStopCoroutine(std::exchange(CurStepCoroutine, {}));
    HoldTouches(false);
    // Otherwise a tap made before the new step sets its own action would run the last step's.
    OnClickHintAction = nullptr;
    ShowIfPresent(supportTrans_, false);
    if (LinkSystem::instance) LinkSystem::instance->SwitchTutorialWarAlter(row.m_Warn == 1);
    HideBuildingArrows_();
    // Only the step tried again waits unseen for its target; a dialogue or a story shows at once.
    const bool mask = row.m_Type == kMaskA || row.m_Type == kMaskB || row.m_Type == kMaskC || row.m_Type == kMaskD;
    // With m_UnseenStep at 20, a mask row 20 stays hidden, while row 21 or a dialogue row 20
    // brings the overlay back and clears the field.
    if (row.m_ID != m_UnseenStep || !mask) Reveal();

    const auto show = [&](bool dialogue, bool mask, bool story, bool hint) {
        dialogueObj_->SetActive(dialogue);
        ShowIfPresent(spineCameraTrans_, dialogue);
        maskObj_->SetActive(mask);
        storyObj_->SetActive(story);
        npcHintObj_->SetActive(hint);
    };
    switch (row.m_Type) {
        case kDialogue:
            show(true, false, false, false);
            ShowSpecialStep_(row);
            ShowDialogue_(row);
            break;
        case kMaskA:
        case kMaskB:
        case kMaskC:
        case kMaskD: ShowMask_(row); break;
        case kMonsterBattle:
            // Nothing of the overlay stays for this row: the HUD takes over, and the step is
            // reported finished at once, without waiting for a tap.
            CloseTutorialFlow();
            if (MainUIMgr::instance) MainUIMgr::instance->ShowTutorialMonsterBattle();
            TutorialFlowMgr::SendServerFinishTutorial(row.m_ID);
            break;
        case kStory:
            show(false, false, true, false);
            if (skipBtnObj_) ui::Listen(skipBtnObj_).click = {this, &UI_MaskWindow::OnClickSkipStory_};
            ShowStory_(row);
            ShowSpecialStep_(row);
            break;
        case kGalaxyTimeline:
            show(false, false, false, false);
            ShowGalaxyTimeline(row);
            break;
        // An unknown type is handled as a step that cannot show, so the parts of the step before
        // are not left on the screen.
        default: CloseTutorialFlow(); break;
    }
}

void UI_MaskWindow::ShowSpecialStep_(const TutorialData& row) {
    // Having no entry is normal here: the row is then shown with what Show set up and nothing
    // more. An entry's routine starts with the mask hidden and has to turn it on itself if it
    // wants it.
    const auto routine = listSpecialStepTrigger.find(row.m_ID);
    if (routine == listSpecialStepTrigger.end() || !maskObj_) return;
    currID_ = row.m_ID;
    maskObj_->SetActive(false);
    (this->*routine->second)();
}

void UI_MaskWindow::ShowMask_(const TutorialData& row) {
    // Kept so that RestoreTip and RestoreHole can lay the row out again after a wait has changed
    // the tip or closed the hole.
    CurTutorialData = row;
    dialogueObj_->SetActive(false);
    ShowIfPresent(spineCameraTrans_, false);
    storyObj_->SetActive(false);
    npcHintObj_->SetActive(false);
    // From here the row's look is set, but maskObj_ is not switched on: where the hole belongs is
    // known to the step's routine, which runs last and may still find its target out of view.
    SetUpMaskSize_(row.m_MaskW, row.m_MaskH);
    SetUpMaskArrowDir_(row.m_ArrowRotation, row.m_MaskW, row.m_MaskH);
    SetUpMaskAlpha_(row.m_MaskApha);
    SetUpNPCHint_(row.m_HintTextID, row.m_HintX, row.m_HintY);
    SetUpNPCHintIcon_(row.m_HintIcon);
    SetUpMaskTrigger_(row.m_Trigger);
    const auto routine = listShowMaskTrigger.find(row.m_ID);
    // Unlike a special step, a mask row needs its routine: without one the hole would have neither
    // a place nor an action.
    if (routine == listShowMaskTrigger.end()) return CloseTutorialFlow();
    currID_ = row.m_ID;
    (this->*routine->second)();
}

// The sprite's own size, before the scale that SetUpMaskSize_ puts on its parent. A missing sprite
// gives zero.
Vec2 UI_MaskWindow::HoleSize_() const {
    return circleMaskBg_ ? circleMaskBg_->Size() : Vec2{};
}

void UI_MaskWindow::SetUpMaskSize_(int w, int h) {
    const Vec2 hole = HoleSize_();
    // A zero size would be divided by below.
    if (!circleAnchorScaleTrans_ || hole.x <= 0 || hole.y <= 0) return;
    // The hole is resized by scaling: a sprite of 200 by 200 and a row of 300 by 100 give a scale
    // of 1.5 by 0.5. The ring, the box line and the corners hang under the same node and stretch
    // with it.
    circleAnchorScaleTrans_->SetLocalScale({static_cast<float>(w) / hole.x, static_cast<float>(h) / hole.y, 1});
}

void UI_MaskWindow::SetUpMaskArrowDir_(int dir, int w, int h) {
    if (!arrowAnchorObj_) return;
    const Vec2 hole = HoleSize_();
    // The arrow does not hang under the scaled node, so it is moved by half of what the hole
    // shrank. With a sprite 200 high and a row height of 100, dy is 50 and direction 1 puts the
    // anchor at -50, closer in; a row height of 300 gives dy -50 and moves it out to 50.
    const float dx = (hole.x - static_cast<float>(w)) / 2;
    const float dy = (hole.y - static_cast<float>(h)) / 2;
    struct Pose {
        float angle;
        Vec3 at;
    };
    Maybe<Pose> pose;
    switch (dir) {
        case 1: pose = Pose{0, {0, -dy, 0}}; break;
        case 2: pose = Pose{180, {0, dy, 0}}; break;
        case 3: pose = Pose{90, {dx, 0, 0}}; break;
        case 4: pose = Pose{-90, {-dx, 0, 0}}; break;
        default: break;
    }
    // A direction outside 1 to 4 hides the arrow.
    arrowAnchorObj_->SetActive(static_cast<bool>(pose));
    if (!pose) return;
    arrowAnchorObj_->SetLocalEuler({0, 0, pose->angle});
    arrowAnchorObj_->SetLocalPosition(pose->at);
}

void UI_MaskWindow::SetUpMaskAlpha_(int alpha) {
    // The row's number is a choice and not a strength: 1 makes the surround clear, and other
    // values give the dark one. The corners take the same colour, so that they do not stand out
    // from the pieces beside them.
    for (const Ref<ui::Sprite>& area : areaSprites_) {
        if (area) area->SetColor(alpha == kLightSurround ? kLightSurroundColor : kDarkSurround);
    }
    if (holeCorners_) holeCorners_->SetColor(alpha == kLightSurround ? kLightSurroundColor : kDarkSurround);
}

void UI_MaskWindow::SetUpNPCHint_(int textId, int x, int y) {
    // A text id below 1 means a row without a hint, so one left by an earlier row is hidden.
    if (textId < 1 || !npcHintObj_ || !npcTipLabel_) return ShowIfPresent(npcHintObj_, false);
    npcTipLabel_->SetText(Format::GetTextData(TextId{textId}));
    if (npcHintOffsetObj_) npcHintOffsetObj_->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
    npcHintObj_->SetActive(true);
}

void UI_MaskWindow::SetUpNPCHintIcon_(const std::string& icon) {
    // An empty name keeps the icon that was set before.
    if (npcHintIcon_ && !icon.empty()) npcHintIcon_->SetSprite(icon);
}

void UI_MaskWindow::SetUpMaskTrigger_(int trigger) {
    // An unknown value leaves the triggers as the row before set them. For the two known ones
    // exactly one trigger is switched on, so a tap is not taken twice.
    if (trigger != kHoleOnly && trigger != kWholeScreen) return;
    ShowIfPresent(fullBgTriggerObj_, trigger == kWholeScreen);
    ShowIfPresent(maskTriggerObj_, trigger == kHoleOnly);
}

void UI_MaskWindow::HideBuildingArrows_() {
    for (const Ref<Node>& arrow : m_BuildinfArrowAnchorObj) ShowIfPresent(arrow, false);
}

void UI_MaskWindow::CloseTutorialFlow() {
    // Cleared first, so that a later Reveal does not switch the root on again for a step that has
    // just been closed.
    m_UnseenStep = 0;
    HoldTouches(false);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainChat(true);
    if (m_RootObj) m_RootObj->SetActive(false);
    // A window's short tutorial whose step cannot show ends unrecorded: the game is played as without it, and the
    // window offers it again when it next opens.
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    if (flow.IsInTriggerTutorial()) {
        engine::Log::Info("[Tutorial] step {} cannot show; its tutorial ends until its window opens again", currID_);
        flow.EndTutorial_Immediately();
    } else if (flow.IsInStartTutorial()) {
        // The step's number goes along, so that the task can tell later whether the tutorial has
        // moved on. The handle is kept in CurStepCoroutine, where the next Show or GiveUpStep
        // stops it.
        CurStepCoroutine = LinkSystem::LinkSystemCoroutine(TryStepAgain(Ref<UI_MaskWindow>(this), flow.currID));
    }
}

Task UI_MaskWindow::TryStepAgain(Ref<UI_MaskWindow> window, int step) {
    // Meanwhile the base and the map still answer as in the tutorial, which only its overlay can skip. A step that
    // knows what it points at is tried as soon as that shows again, as when the page over the HUD has gone; any
    // other, after a while.
    co_await Wait::Seconds(MaskSteps::kRefusalCheck);
    // The first wait counts towards the limit, which is why the clock starts at kRefusalCheck and
    // not at 0. The loop ends early once CouldPoint finds the step's target.
    for (double waited = MaskSteps::kRefusalCheck; waited < kTryAgainSeconds && !MaskSteps::CouldPoint(step);
         waited += Time::Delta())
        co_await Wait::EndOfFrame();
    const TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    const Ref<Node> overlay = TutorialFlowMgr::rootObj;
    // After the wait things may have changed: the window may be gone, the tutorial ended or moved
    // on, or the overlay shown by another way. In these cases a second load would disturb what is
    // there now.
    if (!window || !flow.IsInStartTutorial() || flow.currID != step || (overlay && overlay->IsActiveInHierarchy()))
        co_return;
    engine::Log::Info("[Tutorial] step {} is tried again", step);
    // Set before the load, so that the Show for this step finds it and keeps a mask row hidden
    // until its target is there.
    window->m_UnseenStep = step;
    TutorialFlowMgr::Instance().LoadTutorialScene(step, false);
}

void UI_MaskWindow::GiveUpStep() {
    LinkSystem::LinkSystemStopCoroutine(std::exchange(CurStepCoroutine, {}));
    OnClickHintAction = nullptr;
    m_UnseenStep = 0;
    // Closes the hole and hides the arrow before the parts themselves go, so that the next step
    // does not open with this one's hole.
    WaitNextStep();
    for (const Ref<Node>& part : {dialogueObj_, spineCameraTrans_, maskObj_, storyObj_, npcHintObj_})
        ShowIfPresent(part, false);
    // The root stays on with nothing to see, and touches are held so that the player cannot act
    // between two steps. The next Show lets them go again.
    HoldTouches(true);
}

void UI_MaskWindow::Reveal() {
    // The exchange makes repeated calls harmless: once the field is 0, the root is not touched.
    if (std::exchange(m_UnseenStep, 0) != 0 && m_RootObj) m_RootObj->SetActive(true);
}

void UI_MaskWindow::OnLateFrame() {
    // Done again on later frames because the hole can move or change size while it is shown. A
    // hidden mask costs nothing.
    if (maskObj_ && maskObj_->IsActiveInHierarchy()) FitSurround_();
    if (skipObj_ && skipObj_->IsActiveInHierarchy()) PlaceSkip_();
}

void UI_MaskWindow::PlaceSkip_() {
    // The pages and windows that the player has open are on the window stack; their title bars are of two kinds.
    const bool titled = std::ranges::any_of(UIManager::Instance().Entries(), [](const Ref<Node>& entry) {
        return entry && entry->IsActiveInHierarchy() &&
               (entry->FindInChildren<UI_TitleController>() || entry->FindInChildren<UITitleBgCtrl>());
    });
    // Set on both outcomes, so the button goes back to its own place when the titled page closes.
    skipObj_->SetLocalPosition({titled ? kSkipBesideTitle : 0.f, 0, 0});
}

void UI_MaskWindow::FitSurround_() {
    if (!circleMaskBg_) return;
    const Vec2 screen = ui::Root::ScreenSize();
    // Measured in the space of maskObj_, in which the four pieces are placed too.
    const Rect hole = circleMaskBg_->RectIn(maskObj_);
    // The pieces reach a whole screen from the centre to each side, twice what a centred mask
    // needs, so the surround still covers the screen when the mask node stands off the centre.
    const float left = -screen.x, right = screen.x, bottom = -screen.y, top = screen.y;
    const float holeLeft = hole.x, holeRight = hole.x + hole.width, holeBottom = hole.y, holeTop = hole.y + hole.height;
    // With a screen of 1000 by 600 and a hole of 200 by 100 at (100, 50), the upper piece starts
    // at y 150 and is 450 high, the left one is 1100 wide and the right one 700. The side pieces
    // are only as high as the hole: if pieces overlapped, the half-clear black would show darker
    // there.
    const std::array<Rect, 4> pieces{{
        {left, holeTop, right - left, top - holeTop},
        {left, bottom, right - left, holeBottom - bottom},
        {left, holeBottom, holeLeft - left, hole.height},
        {holeRight, holeBottom, right - holeRight, hole.height},
    }};
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Ref<ui::Sprite>& area = areaSprites_.at(i);
        if (!area) continue;
        const Rect& piece = pieces.at(i);
        // A hole that reaches past the outer edge would give a negative size, so it is cut to 0.
        area->SetSize({std::max(piece.width, 0.f), std::max(piece.height, 0.f)});
        // A piece is given by its lower left corner, but a node is placed by its centre, hence the
        // half sizes.
        area->GetNode()->SetLocalPosition({piece.x + piece.width / 2, piece.y + piece.height / 2, 0});
    }
    // The tap area follows the hole. It hangs under another parent than maskObj_ itself, so its
    // place is handed over in world space.
    if (const Ref<ui::Widget> trigger = maskTriggerObj_ ? maskTriggerObj_->GetComponent<ui::Widget>() : nullptr) {
        trigger->SetSize({hole.width, hole.height});
        trigger->GetNode()->SetPosition(maskObj_->ToWorld({hole.x + hole.width / 2, hole.y + hole.height / 2, 0}));
    }
}

// For the step routines

void UI_MaskWindow::HoldTouches(bool hold) {
    // TouchHold hangs under the root, so it holds touches only while the root is switched on.
    if (m_RootObj) ShowIfPresent(m_RootObj->Find("Static/TouchHold"), hold);
}

void UI_MaskWindow::WaitNextStep() {
    // Scaling to zero closes the hole without hiding the mask. RestoreHole is the way back for the
    // ring, the scale and the arrow alike.
    SetUpMaskCircle_(false);
    if (circleAnchorScaleTrans_) circleAnchorScaleTrans_->SetLocalScale(0);
    ShowIfPresent(arrowAnchorObj_, false);
}

void UI_MaskWindow::ShowWaiting(TextId tip, Maybe<Vec2> at) {
    WaitNextStep();
    // RestoreTip brings back the mask and the row's hint but does not free the touches; that takes
    // a HoldTouches(false).
    HoldTouches(true);
    ShowIfPresent(maskObj_, false);
    if (!npcHintObj_ || !npcTipLabel_) return;
    npcTipLabel_->SetText(Format::GetTextData(tip));
    // Without a place given, the hint stays where it was last put.
    if (at && npcHintOffsetObj_) npcHintOffsetObj_->SetLocalPosition({at->x, at->y, 0});
    npcHintObj_->SetActive(true);
}

void UI_MaskWindow::RestoreTip() {
    ShowIfPresent(maskObj_, true);
    // Before the first mask row there is no hint to lay out again, and just the mask comes back.
    if (CurTutorialData)
        SetUpNPCHint_(CurTutorialData->m_HintTextID, CurTutorialData->m_HintX, CurTutorialData->m_HintY);
}

void UI_MaskWindow::RestoreHole() {
    // The sizes come from the row and not from the present scale, which WaitNextStep has set to
    // zero.
    if (!CurTutorialData) return;
    SetUpMaskSize_(CurTutorialData->m_MaskW, CurTutorialData->m_MaskH);
    SetUpMaskArrowDir_(CurTutorialData->m_ArrowRotation, CurTutorialData->m_MaskW, CurTutorialData->m_MaskH);
    SetUpMaskCircle_(true);
}

void UI_MaskWindow::SetUpMaskCircle_(bool isShow) {
    if (!circleLineObj_) return;
    circleLineObj_->SetActive(isShow);
    // The surround leaves a box free round the target; with the ring, the box's corners are filled in.
    if (holeCorners_) holeCorners_->GetNode()->SetActive(isShow);
    if (!isShow) return;
    // A flag is kept instead of testing the lists for being empty, so a ring without tweens is not
    // searched again at each showing.
    if (!m_CircleLineTweensFound) {
        m_CircleLineTweensFound = true;
        m_CircleLineObjTA = circleLineObj_->FindAllInChildren<ui::TweenAlpha>(true);
        m_CircleLineObjTS = circleLineObj_->FindAllInChildren<ui::TweenScale>(true);
    }
    // The tweens are replayed from the start, so the ring draws the eye anew for the next target.
    for (const Ref<ui::TweenAlpha>& tween : m_CircleLineObjTA) {
        if (tween) tween->Replay(true);
    }
    for (const Ref<ui::TweenScale>& tween : m_CircleLineObjTS) {
        if (tween) tween->Replay(true);
    }
}

void UI_MaskWindow::SetUpMaskCircleBg_(bool isCircle) {
    // This switch is also what SetMaskArrowTweenPosition_ reads to tell a round hole from a square
    // one.
    if (circleMaskBg_) circleMaskBg_->SetEnabled(isCircle);
}

void UI_MaskWindow::SetUpMaskCube_(bool isShow) {
    ShowIfPresent(cubeLineObj_, isShow);
}

namespace {

Ref<engine::Camera> SceneCamera() {
    // The home scene goes first; the galaxy's camera is asked for only when there is no home.
    if (MyHome::instance) return MyHome::instance->GetMainCamera();
    return GalaxyMain::instance ? GalaxyMain::instance->GetGalaxyCamera() : nullptr;
}

/// The point of the interface over a 3D position, when the camera sees it.
Maybe<Vec3> InterfacePointOver(const Ref<engine::Camera>& camera, Vec3 position) {
    if (!camera) return std::nullopt;
    const Vec3 seen = camera->WorldToViewport(position);
    // On the screen x and y lie between 0 and 1, and z is the distance in front of the camera. A
    // point seen at (0.5, 1.2, 8) is above the upper edge and gives nothing; one behind the camera
    // has to be caught by z, since its x and y can look valid.
    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return std::nullopt;
    Maybe<Vec3> point = ui::Root::PointOver(position, camera);
    // The interface is flat, so the depth left over from the 3D point is dropped.
    if (point) point->z = 0;
    return point;
}

}  // namespace

bool UI_MaskWindow::SetupCirclePosFrom3dObj(Ref<Node> SelectObj) {
    // The two failures differ: without an object the overlay is left as it is, while an object out
    // of view closes the step.
    if (!SelectObj) return false;
    const Maybe<Vec3> point = InterfacePointOver(SceneCamera(), SelectObj->Position());
    if (!point || !maskCircleObj_) {
        CloseTutorialFlow();
        return false;
    }
    // Moved before the mask is shown, so the hole is not seen at its last place.
    maskCircleObj_->SetPosition(*point);
    ShowIfPresent(maskObj_, true);
    return true;
}

bool UI_MaskWindow::GetBuilding2dPos(int BuildingPosID, Vec3& Pos) {
    // Cleared first, so a false result comes with a zero point and not with an old one.
    Pos = {};
    if (!MyHome::instance) return false;
    const Ref<Node> building = MyHome::instance->Tutorial_GetBuildingObj(BuildingPosID);
    if (!building) return false;
    const Maybe<Vec3> point = InterfacePointOver(MyHome::instance->GetMainCamera(), building->Position());
    if (!point) return false;
    Pos = *point;
    return true;
}

void UI_MaskWindow::ShowFourBuildingArrow() {
    // Steps without an entry in kFourArrows show no arrows, so the call does nothing for them.
    const auto arrows = std::ranges::find(kFourArrows, currID_, &FourArrows::step);
    if (arrows == kFourArrows.end()) return;
    for (size_t i = 0; i < m_BuildinfArrowAnchorObj.size(); ++i) {
        const Ref<Node>& arrow = m_BuildinfArrowAnchorObj.at(i);
        Vec3 at;
        if (arrow && GetBuilding2dPos(arrows->positions.at(i), at)) arrow->SetPosition(at);
    }
    for (const Ref<Node>& arrow : m_BuildinfArrowAnchorObj) ShowIfPresent(arrow, true);
}

// Taps

void UI_MaskWindow::OnClickHint_(Ref<Node>) {
    // A step without an action swallows the tap: the trigger has taken it and nothing follows.
    if (OnClickHintAction) OnClickHintAction();
}

void UI_MaskWindow::OnClickSkipStep_(Ref<Node>) {
    // While the overlay is unseen, as while a sign-in brings its step back, the skip cannot be seen either, and a tap
    // at its place would end the whole tutorial unawares; the overlay holds such a tap as any other.
    const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain;
    if (overlay && !overlay->IsSeen()) return;
    TutorialFlowMgr::Instance().EndTutorial_Immediately();
}

// Offered for the overlay's own assets

void UI_MaskWindow::ShowSupportImg_(const TutorialData& row) {
    if (!supportTrans_ || !supportImg_ || !maskCircleObj_ || row.m_ImageName.empty()) return;
    supportTrans_->SetActive(false);
    const Vec3 hole = maskCircleObj_->LocalPosition();
    if (const Ref<ui::Sprite> sprite = supportImg_->GetNode()->GetComponent<ui::Sprite>()) {
        sprite->SetSprite(row.m_ImageName);
        sprite->UseNaturalSize();
    }
    supportImg_->GetNode()->SetLocalPosition({});
    // Switched off and on again so that whatever starts when the picture is enabled starts anew.
    supportImg_->GetNode()->SetActive(false);
    supportImg_->GetNode()->SetActive(true);
    supportTrans_->SetActive(true);
    float rise = 0;
    if (supportImgTweenPos_) {
        supportImgTweenPos_->PlayForward();
        // The picture rises inside its parent, so the parent is set lower by that much and the
        // picture ends at the row's place: with m_ImageY 50, the hole at 100 and a rise of 20, the
        // parent goes to 130 and the picture comes to rest at 150.
        rise = supportImgTweenPos_->to.y;
    }
    if (supportImgTweenAlpha_) supportImgTweenAlpha_->PlayForward();
    supportTrans_->SetLocalPosition(
        {static_cast<float>(row.m_ImageX) + hole.x, static_cast<float>(row.m_ImageY) + hole.y - rise, 0});
}

void UI_MaskWindow::InitMaskSupportImg_() {
    if (supportImgTweenPos_) {
        supportImgTweenPos_->Rewind();
        supportImgTweenPos_->PlayReverse();
    }
    if (supportImgTweenAlpha_) {
        supportImgTweenAlpha_->Rewind();
        supportImgTweenAlpha_->PlayReverse();
    }
}

void UI_MaskWindow::SetMaskArrowTweenPosition_() {
    if (!arrowAnchorTweenPos_) return;
    const bool round = circleMaskBg_ && circleMaskBg_->IsEnabled();
    // Both cases swing over 30 units; the arrow stands 30 further out when the round hole is off.
    arrowAnchorTweenPos_->from = {0, round ? 140.f : 170.f, 0};
    arrowAnchorTweenPos_->to = {0, round ? 170.f : 200.f, 0};
}

void UI_MaskWindow::ShowNPCHintAutoRun_(const TutorialData& row) {
    const Maybe<std::vector<TutorialTextData>> lines = TutorialFlowMgr::GetTutorialTextByGroupID(row.m_ContentID);
    // A missing or empty group leaves the present hint and text list alone.
    if (!lines || lines->empty()) return;
    // Copied into the window, since UpdateNPCHintLabel_ reads the lines after this method's own
    // result is gone.
    currTextList_ = *lines;
    SetUpNPCHintIcon_(row.m_HintIcon);
    ShowIfPresent(npcHintObj_, true);
    index_ = 0;
    UpdateNPCHintLabel_();
}

void UI_MaskWindow::UpdateNPCHintLabel_() {
    // Past the last line nothing is changed, so that line stays on show.
    if (index_ < 0 || index_ >= static_cast<int>(currTextList_.size())) return;
    const TutorialTextData& line = currTextList_.at(static_cast<size_t>(index_));
    SetUpNPCHint_(line.m_TextID, 0, 0);
    // Counted after the text is set, so even a line with a time of 0 is shown for one call.
    Tick_(line.m_Time);
}

void UI_MaskWindow::Tick_(int time) {
    // Time here is a number of calls: with 3, the first two return and the third moves on to the
    // next line and starts the count again. A time of 1 or less moves on at every call.
    if (++tick_ < time) return;
    ++index_;
    tick_ = 0;
}

// The step tables

void UI_MaskWindow::InitStepTables_() {
    // Filled once for a window, however often InitObj runs. A new mask step has to be entered
    // here, as ShowMask_ closes a step that it cannot find.
    if (listShowMaskTrigger.empty()) {
        listShowMaskTrigger = {
            {3, &UI_MaskWindow::ShowMask3},     {4, &UI_MaskWindow::ShowMask4},     {6, &UI_MaskWindow::ShowMask6},
            {8, &UI_MaskWindow::ShowMask8},     {9, &UI_MaskWindow::ShowMask9},     {10, &UI_MaskWindow::ShowMask10},
            {11, &UI_MaskWindow::ShowMask11},   {13, &UI_MaskWindow::ShowMask13},   {14, &UI_MaskWindow::ShowMask14},
            {16, &UI_MaskWindow::ShowMask16},   {18, &UI_MaskWindow::ShowMask18},   {19, &UI_MaskWindow::ShowMask19},
            {20, &UI_MaskWindow::ShowMask20},   {22, &UI_MaskWindow::ShowMask22},   {23, &UI_MaskWindow::ShowMask23},
            {24, &UI_MaskWindow::ShowMask24},   {26, &UI_MaskWindow::ShowMask26},   {27, &UI_MaskWindow::ShowMask27},
            {28, &UI_MaskWindow::ShowMask28},   {29, &UI_MaskWindow::ShowMask29},   {30, &UI_MaskWindow::ShowMask30},
            {32, &UI_MaskWindow::ShowMask32},   {33, &UI_MaskWindow::ShowMask33},   {34, &UI_MaskWindow::ShowMask34},
            {35, &UI_MaskWindow::ShowMask35},   {36, &UI_MaskWindow::ShowMask36},   {37, &UI_MaskWindow::ShowMask37},
            {38, &UI_MaskWindow::ShowMask38},   {39, &UI_MaskWindow::ShowMask39},   {41, &UI_MaskWindow::ShowMask41},
            {42, &UI_MaskWindow::ShowMask42},   {43, &UI_MaskWindow::ShowMask43},   {44, &UI_MaskWindow::ShowMask44},
            {45, &UI_MaskWindow::ShowMask45},   {46, &UI_MaskWindow::ShowMask46},   {47, &UI_MaskWindow::ShowMask47},
            {48, &UI_MaskWindow::ShowMask48},   {49, &UI_MaskWindow::ShowMask49},   {51, &UI_MaskWindow::ShowMask51},
            {53, &UI_MaskWindow::ShowMask53},   {54, &UI_MaskWindow::ShowMask54},   {55, &UI_MaskWindow::ShowMask55},
            {56, &UI_MaskWindow::ShowMask56},   {57, &UI_MaskWindow::ShowMask57},   {58, &UI_MaskWindow::ShowMask58},
            {102, &UI_MaskWindow::ShowMask102}, {103, &UI_MaskWindow::ShowMask103}, {122, &UI_MaskWindow::ShowMask122},
            {123, &UI_MaskWindow::ShowMask123}, {142, &UI_MaskWindow::ShowMask142}, {143, &UI_MaskWindow::ShowMask143},
            {144, &UI_MaskWindow::ShowMask144}, {151, &UI_MaskWindow::ShowMask151},
        };
    }
    // These are the steps whose rows are dialogues or stories with something extra to do. No id is
    // in both tables, and leaving one out here merely drops the extra.
    if (listSpecialStepTrigger.empty()) {
        listSpecialStepTrigger = {
            {1, &UI_MaskWindow::ShowMask1},     {2, &UI_MaskWindow::ShowMask2},     {5, &UI_MaskWindow::ShowMask5},
            {7, &UI_MaskWindow::ShowMask7},     {12, &UI_MaskWindow::ShowMask12},   {15, &UI_MaskWindow::ShowMask15},
            {17, &UI_MaskWindow::ShowMask17},   {21, &UI_MaskWindow::ShowMask21},   {25, &UI_MaskWindow::ShowMask25},
            {31, &UI_MaskWindow::ShowMask31},   {40, &UI_MaskWindow::ShowMask40},   {50, &UI_MaskWindow::ShowMask50},
            {52, &UI_MaskWindow::ShowMask52},   {59, &UI_MaskWindow::ShowMask59},   {101, &UI_MaskWindow::ShowMask101},
            {111, &UI_MaskWindow::ShowMask111}, {121, &UI_MaskWindow::ShowMask121},
        };
    }
}
