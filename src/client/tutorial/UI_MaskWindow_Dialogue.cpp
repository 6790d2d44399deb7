// The dialogue of the tutorial: the figures that stand left and right of the text box, and the Next button that walks
// the lines of a row's text group.

#include <algorithm>

#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/TutorialTaps.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/tweeners/Skeleton.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

// The values are those of a line's m_RolePosition. Left and right index the two-element slot
// arrays as side minus one, and any other value means that the line has no figure beside it.
enum Side { kLeft = 1, kRight = 2 };
enum Move { kIn = 1, kOut = 2 };
enum Animation { kFirstLooping = 0, kSecondThenFirst = 1 };
// Has to equal the size of spineGenerateInSec: section 1 uses flag 0 and section 7 uses flag 6.
constexpr int kSections = 7;
// The step whose last Next tap also runs a button of the formation window.
constexpr int kSaveListStep = 145;
constexpr Color kSpeaking = Color::White();
constexpr Color kListening{0.45f, 0.45f, 0.45f, 1};

/// The figures' animation rows, by figure.
struct FigureActions {
    int roleId;
    int actionRow;
};
// InitSpine_ looks each figure up here, so figure 28 takes its animation names from row 900. An id
// without an entry gets no names, which ends the loading at that figure.
constexpr std::array<FigureActions, 3> kFigureActions{{{28, 900}, {35, 901}, {1002, 902}}};

}  // namespace

// Loads the figures at most once per section and fills allSpineList_, which the rest of the
// dialogue searches through SpineOf. Sections outside 1 to 7 are ignored.
void UI_MaskWindow::InitSpine_(int currSection) {
    if (currSection < 1 || currSection > kSections) return;
    bool& loaded = spineGenerateInSec.at(static_cast<size_t>(currSection - 1));
    if (loaded) return;
    // Set before anything is loaded, so a call that returns early below still counts as this
    // section's one load.
    loaded = true;
    const Ref<Node> stage = GetNode()->Find("Spine_Camera");
    if (!stage) return;
    if (spinePrefabsObj) spinePrefabsObj->Destroy();
    spinePrefabsObj = Node::Create("Prefabs", stage);
    PlaceUnder(spinePrefabsObj, nullptr);

    int count = 0;
    std::vector<int> ids;
    SysPluginTutorialFlow::GetTutorialSpineSec1(count, ids);
    if (count < 1 || count != static_cast<int>(ids.size())) return;
    allSpineList_.clear();
    // Without a resolution both factors stay 1. A width of 1704 gives 1704 / 1136 = 1.5, and the x
    // scale below becomes -1.5 * 1.5 = -2.25; the negative sign mirrors the figure.
    const bool sized = fixedResolution.x != 0 && fixedResolution.y != 0;
    factorX_Resolution = sized ? fixedResolution.x / DEFALUT_RESOLUTION.x : 1;
    factorY_Resolution = sized ? fixedResolution.y / DEFALUT_RESOLUTION.y : 1;
    for (const int id : ids) {
        const std::string name = engine::Compose("Hero_{0:0000}_talk", id);
        Maybe<TutorialShip> actions;
        for (const FigureActions& figure : kFigureActions) {
            if (figure.roleId == id) actions = SysPluginTutorialFlow::GetTutorialShip(figure.actionRow);
        }
        // Figures after one without its actions are not loaded either.
        if (!actions) return;
        const Ref<Node> asset = LoadPart(engine::Compose("Spine/{0:0000}/{1}", id, name));
        // A missing asset skips this figure alone, unlike missing actions, which stop the loop.
        if (!asset) continue;
        const Ref<Node> figure = asset->Clone(spinePrefabsObj);
        figure->SetName(name);
        figure->SetLocalPosition(ROLE_SPINE_DEFAULT_POS);
        figure->SetLocalScale(
            {ROLE_SPINE_DEFAULT_SCALE.x * factorX_Resolution, ROLE_SPINE_DEFAULT_SCALE.y * factorY_Resolution, 1});
        TutorialSpineInfo info{id,
                               figure,
                               figure->FindInChildren<ui::Skeleton>(true),
                               0,
                               std::string(actions->m_ActionName1),
                               std::string(actions->m_ActionName2)};
        // A figure without a skeleton is still listed: it can be placed, but tints and animations
        // pass it by.
        if (info.spineAnim) info.spineAnim->SetTint(Color::White());
        allSpineList_.push_back(std::move(info));
    }
}

// Entries whose node is gone are passed over, so callers may use spineObj unchecked once they have
// a result. The pointer leads into allSpineList_ and holds only until that list changes.
const UI_MaskWindow::TutorialSpineInfo* UI_MaskWindow::SpineOf(int roleId) const {
    const auto found = std::ranges::find_if(
        allSpineList_, [&](const TutorialSpineInfo& info) { return info.spineID == roleId && info.spineObj; });
    return found == allSpineList_.end() ? nullptr : &*found;
}

// Reports the step as started, then shows the first line of the row's text group. A group that is
// not found ends here, while one that is found but empty moves straight on to the next step.
void UI_MaskWindow::ShowDialogue_(const TutorialData& row) {
    currID_ = row.m_ID;
    TutorialFlowMgr::SendServerStartTutorial(row.m_ID);
    const Maybe<std::vector<TutorialTextData>> lines = TutorialFlowMgr::GetTutorialTextByGroupID(row.m_ContentID);
    if (!lines) return;
    currTextList_ = *lines;
    if (currTextList_.empty()) return TutorialFlowMgr::Instance().LoadTutorialScene(currID_ + 1, false);
    // Parks every figure first, so that those of an earlier dialogue leave the stage; the row's
    // starting figures are placed after it, or they would be parked too.
    InitAllSpineList_();
    InitStartSpineInBeginDialogue_(row);
    currTextIndex_ = 0;
    SetUpRole_(currTextList_, true);
    SetTextIfPresent(diaContentLabel_, Format::GetTextData(TextId{currTextList_.front().m_TextID}));
    currTextIndex_ = 1;
}

// Shows the next line, or finishes the step once the lines have run out. An empty list makes the
// tap do nothing.
void UI_MaskWindow::OnClickNext_(Ref<Node>) {
    if (currTextList_.empty()) return;
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (currTextIndex_ >= static_cast<int>(currTextList_.size())) {
        if (currID_ == kSaveListStep && UIFormatInfoMain::Instance)
            TutorialTaps::RunTapHandler(UIFormatInfoMain::Instance->Tutorial_Step145Btn());
        const int step = currID_;
        // Emptied before the step is finished, so a further tap cannot finish it twice. The next
        // step is loaded only if the finish call returns true.
        currTextList_.clear();
        if (TutorialFlowMgr::SendServerFinishTutorial(step))
            TutorialFlowMgr::Instance().LoadTutorialScene(step + 1, false);
        return;
    }
    const TutorialTextData& line = currTextList_.at(static_cast<size_t>(currTextIndex_));
    SetTextIfPresent(diaContentLabel_, Format::GetTextData(TextId{line.m_TextID}));
    // Reads the line at currTextIndex_, so it has to run before the increment.
    SetUpRole_(currTextList_, true);
    ++currTextIndex_;
}

void UI_MaskWindow::InitAllSpineList_() {
    for (const TutorialSpineInfo& info : allSpineList_) {
        if (info.spineObj) info.spineObj->SetLocalPosition(ROLE_SPINE_DEFAULT_POS);
    }
}

void UI_MaskWindow::InitStartSpineInBeginDialogue_(const TutorialData& row) {
    if (row.m_Role1 >= 1) StartSpine(row.m_Role1, kLeft);
    if (row.m_Role2 >= 1) StartSpine(row.m_Role2, kRight);
}

// Only places the figure; its tint and animation are set when a line is shown.
void UI_MaskWindow::StartSpine(int spineID, int spineSide) {
    const TutorialSpineInfo* info = SpineOf(spineID);
    if (!info || (spineSide != kLeft && spineSide != kRight)) return;
    info->spineObj->SetLocalPosition(spineSide == kRight ? ROLE_SPINE_RIGHT_POS : ROLE_SPINE_LEFT_POS);
}

void UI_MaskWindow::SetUpRole_(const std::vector<TutorialTextData>& lines, bool isReset) {
    if (currTextIndex_ < 0 || currTextIndex_ >= static_cast<int>(lines.size())) return;
    const TutorialTextData& line = lines.at(static_cast<size_t>(currTextIndex_));
    // Forgets the figures of the line before, so the slot is filled by this line's m_RoleID and
    // not by whoever last spoke on that side.
    if (isReset) spineAnimArr_ = {};
    const int side = line.m_RolePosition;
    if (side == kLeft || side == kRight) {
        Ref<ui::Skeleton>& slot = spineAnimArr_.at(static_cast<size_t>(side - 1));
        if (!slot) slot = GetSpineAnim_(line);
        SetUpSpineMove_(line);
        SetUpSpineAnim_(slot, line, line.m_Animation);
    }
    SetUpRoleName_(line);
}

Ref<ui::Skeleton> UI_MaskWindow::GetSpineAnim_(const TutorialTextData& line) {
    const TutorialSpineInfo* info = SpineOf(line.m_RoleID);
    if (!info) return nullptr;
    info->spineObj->SetActive(true);
    if (info->spineAnim) info->spineAnim->SetTint(kSpeaking);
    info->spineObj->SetLocalPosition(line.m_RolePosition == kRight ? ROLE_SPINE_RIGHT_POS : ROLE_SPINE_LEFT_POS);
    return info->spineAnim;
}

// Needs a left or right position, as SetUpRole_ checks, because position minus one is the index.
// Move values other than in and out leave the slot where it is.
void UI_MaskWindow::SetUpSpineMove_(const TutorialTextData& line) {
    if (!roleObjArr_[0] || !roleObjArr_[1]) return;
    const Ref<ui::TweenPosition> tween =
        roleObjArr_.at(static_cast<size_t>(line.m_RolePosition - 1))->GetComponent<ui::TweenPosition>();
    if (!tween) return;
    if (line.m_Move == kIn) tween->PlayForward();
    if (line.m_Move == kOut) tween->PlayReverse();
}

void UI_MaskWindow::SetUpSpineAnim_(const Ref<ui::Skeleton>& anim, const TutorialTextData& line, int animation) {
    if (!anim) return;
    const TutorialSpineInfo* info = SpineOf(line.m_RoleID);
    const std::string first = info ? info->spineAnimName1 : "";
    const std::string second = info ? info->spineAnimName2 : "";
    if (animation == kSecondThenFirst) {
        // Plays the second animation once, then loops the first from the callback. The name is
        // captured by value because the local string is gone by then.
        anim->SetAnimation(second, false, {anim, [anim, first] {
                                               if (anim) anim->SetAnimation(first, true);
                                           }});
    } else if (animation == kFirstLooping) {
        anim->SetAnimation(first, true);
    }
}

void UI_MaskWindow::SetUpRoleName_(const TutorialTextData& line) {
    const Ref<ui::Label>& label = nameLabelArr_[0];
    const Ref<Node>& plate = nameObjArr_[0];
    const auto tint = [this](size_t side, Color color) {
        if (roleTextureArr_.at(side)) roleTextureArr_.at(side)->SetColor(color);
        // The figure stands apart from its slot, so it is dimmed with it.
        const Vec3 place = side == 0 ? ROLE_SPINE_LEFT_POS : ROLE_SPINE_RIGHT_POS;
        for (const TutorialSpineInfo& info : allSpineList_) {
            // A figure belongs to a side only while its position equals that side's constant
            // exactly, as StartSpine and GetSpineAnim_ set it. Parked figures match neither side
            // and keep their tint.
            if (info.spineObj && info.spineAnim && info.spineObj->LocalPosition() == place)
                info.spineAnim->SetTint(color);
        }
    };
    if (line.m_RolePosition == kLeft || line.m_RolePosition == kRight) {
        SetTextIfPresent(label, Format::GetTextData(TextId{line.m_RoleName}));
        ShowIfPresent(plate, true);
        tint(0, line.m_RolePosition == kLeft ? kSpeaking : kListening);
        if (line.m_RolePosition == kRight) tint(1, kSpeaking);
        return;
    }
    // A line without a side has no name plate, and both sides return to full brightness.
    SetTextIfPresent(label, "");
    ShowIfPresent(plate, false);
    tint(0, kSpeaking);
    tint(1, kSpeaking);
}
