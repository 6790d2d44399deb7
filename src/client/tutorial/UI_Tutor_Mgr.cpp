/*
 * Runs a window that pages through a guide's entries. InitObj finds the widgets and wires the
 * clicks, and it has to come before ShowPage, whose helpers skip widgets that are not there.
 * ShowPage stores the list and the index, then redraws text, picture, arrows and page number from
 * them. An arrow click passes the stored list back to ShowPage with the index moved by one. The
 * ways of closing meet in Close_, which hides the window and asks for its scene to be unloaded.
 */
#include "client/tutorial/UI_Tutor_Mgr.h"

#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_Tutor_Mgr);

namespace {

constexpr int kFrameWidth = 886;
constexpr int kFrameHeight = 610;

}  // namespace

void UI_Tutor_Mgr::InitObj() {
    SetUp();
    AddClickBackgroundEvent({this, &UI_Tutor_Mgr::OnCloseBtnClickWithoutSoundEffect_});
    InitWindowFrame_();
    InitTutorInfo_();
    InitBtn_();
    GetNode()->SetActive(true);
    PlayTweenWindow();
}

void UI_Tutor_Mgr::InitWindowFrame_() {
    // A repeated InitObj keeps the frame it has already set up; one that was not found is looked
    // for again.
    if (frame_) return;
    if (!(frame_ = Find<WindowFrame>("Content/WindowFrame"))) return;
    frame_->RegisterOnClickCloseBtn({this, &UI_Tutor_Mgr::OnCloseBtnClick_});
    frame_->SetUp();
    frame_->SetSize(kFrameWidth, kFrameHeight);
    frame_->SetTitle("");
}

void UI_Tutor_Mgr::InitTutorInfo_() {
    textureDiagram_ = Find<ui::Picture>("Content/TutorInfo/DiagramTexture");
    descriptionLabel_ = Find<ui::Label>("Content/TutorInfo/DescriptionLabel");
    pageLabel_ = Find<ui::Label>("Content/TutorInfo/PageLabel");
}

void UI_Tutor_Mgr::InitBtn_() {
    prePageSprite_ = Find<ui::Sprite>("Content/TutorInfo/Buttons/PrePage");
    nextPageSprite_ = Find<ui::Sprite>("Content/TutorInfo/Buttons/NextPage");
    if (prePageSprite_) ui::Listen(prePageSprite_).click = {this, &UI_Tutor_Mgr::OnPrePageClick_};
    if (nextPageSprite_) ui::Listen(nextPageSprite_).click = {this, &UI_Tutor_Mgr::OnNextPageClick_};
}

void UI_Tutor_Mgr::ShowPage(const std::vector<TutorData>& pages, int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    // The arrow handlers pass this very member as pages. Assigning a vector to itself leaves it
    // unchanged, and page below refers to the stored copy, not to the caller's list.
    tutorDataList_ = pages;
    pageIndex_ = index;
    const TutorData& page = tutorDataList_.at(static_cast<size_t>(index));
    const int count = static_cast<int>(tutorDataList_.size());
    // Has to precede the setters: SetDiagram_ returns early for a page without a picture, and the
    // previous page's picture would stay up.
    Reset_();
    SetLabel_(page);
    SetDiagram_(page);
    SetArrow_(count, index);
    SetPage_(count, index);
}

void UI_Tutor_Mgr::Reset_() {
    if (!textureDiagram_ || !descriptionLabel_ || !pageLabel_) return;
    textureDiagram_->SetTexture(nullptr);
    descriptionLabel_->SetText("");
    pageLabel_->SetText("");
}

void UI_Tutor_Mgr::SetLabel_(const TutorData& page) {
    if (!frame_ || !descriptionLabel_) return;
    frame_->SetTitle(Format::GetTextData(TextId{page.m_TitleTextID}));
    descriptionLabel_->SetText(Format::GetTextData(TextId{page.m_TextID}));
}

void UI_Tutor_Mgr::SetDiagram_(const TutorData& page) {
    if (!textureDiagram_) return;
    const std::string name(page.m_TargetValue);
    // A page without a picture shows its text alone.
    if (name.empty()) return;
    textureDiagram_->SetTexture(LoadPart<engine::Texture>(engine::Compose("{0}/{1}", "Tutor", name)));
}

// With 3 pages, index 0 opens just the right arrow, 1 opens both and 2 just the left; a single
// page opens neither. The flags are set even when a sprite is missing, because the click handlers
// go by them.
void UI_Tutor_Mgr::SetArrow_(int count, int index) {
    const bool inside = index >= 0 && index < count;
    bShowLeft_ = inside && count > 1 && index > 0;
    bShowRight_ = inside && count > 1 && index < count - 1;
    if (prePageSprite_ && nextPageSprite_)
        SetPageSprite_(bShowLeft_ ? openColor_ : closeColor_, bShowRight_ ? openColor_ : closeColor_);
}

// Uses both sprites unchecked; SetArrow_ calls it once it has found them present.
void UI_Tutor_Mgr::SetPageSprite_(Color previous, Color next) {
    prePageSprite_->SetColor(previous);
    nextPageSprite_->SetColor(next);
}

void UI_Tutor_Mgr::SetPage_(int count, int index) {
    SetTextIfPresent(pageLabel_, engine::Compose("{0}/{1}", index + 1, count));
}

void UI_Tutor_Mgr::OnPrePageClick_(Ref<Node>) {
    // A grey arrow still receives clicks, so the flag is what stops it, before the sound plays.
    if (tutorDataList_.empty() || !bShowLeft_) return;
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    ShowPage(tutorDataList_, pageIndex_ - 1);
}

void UI_Tutor_Mgr::OnNextPageClick_(Ref<Node>) {
    if (tutorDataList_.empty() || !bShowRight_) return;
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    ShowPage(tutorDataList_, pageIndex_ + 1);
}

void UI_Tutor_Mgr::OnCloseBtnClick_() {
    Close_(true);
}

void UI_Tutor_Mgr::OnCloseBtnClickWithoutSoundEffect_() {
    Close_(false);
}

void UI_Tutor_Mgr::Close_(bool withSound) {
    // The base is named explicitly because this class's own OnClose leads back into Close_, and an
    // unqualified call would recurse without end.
    TweenWindow::OnClose();
    GetNode()->SetActive(false);
    if (withSound) SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::Tutor);
}
