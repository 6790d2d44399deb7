/*
 * Shows one running job with its icon, scrolling title, countdown and progress bar, and offers to
 * speed it up or cancel it. RegisterBySequenceType hands OnTick and OnEnd to the sequence timer,
 * notes the job's type, id and full length, and turns the running view on. Each tick then redraws
 * the time and the bar from that length, and the end hides the view. The tip changes no job
 * itself: clicks and timer events are passed on through the actions it holds.
 */
#include "client/research/UI_Developing_Tip.h"

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/research/TechnologyManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/IconShipCreater.h"
#include "client/ui/widgets/layout/AtlasManager.h"
#include "client/ui/widgets/text/Marquee_Label.h"
#include "core_api/enums/SequenceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_Developing_Tip);

namespace {

constexpr TextId kResearching{268};
constexpr TextId kSpeedUp{152};
constexpr TextId kCancelTitle{102003001};
constexpr TextId kCancelQuestion{102003002};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
constexpr float kShipIconScale = 0.5f;
enum IconKind { kDefault, kShip, kTech };

}  // namespace

void UI_Developing_Tip::OnStarted() {
    if (Close_btn)
        Close_btn->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &UI_Developing_Tip::OnClickCancel});
    if (Speed_btn)
        Speed_btn->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &UI_Developing_Tip::OnClickSpeed});
    SetPredicValue(0);
}

void UI_Developing_Tip::OnCreated() {
    if (marquee && marquee->Mask_panel) marquee->panel_depth = panel_depth;
}

void UI_Developing_Tip::SetPredicValue(float value) {
    // Only the speed-up window's bar shows what its items would bring; the tips in a scene's corner have none.
    if (!Progress) return;
    if (const Ref<ui::Sprite> predicted = engine::FindOptional<ui::Sprite>(Progress->GetNode(), "Progress_02")) {
        predicted->SetFillDirection(ui::FillDirection::Right);
        predicted->SetFillAmount(value);
    }
}

void UI_Developing_Tip::SetDeveloping() {
    if (UnDeveloping) UnDeveloping->SetActive(false);
    if (Developing) Developing->SetActive(true);
}

void UI_Developing_Tip::SetUnDeveloping() {
    if (Developing) Developing->SetActive(false);
}

// param1 is a technology id for kTech, goes to IconShipCreater for kShip and is ignored for
// kDefault. For the last two kinds both icon nodes are hidden first, so an unknown technology
// shows no icon instead of the previous one.
void UI_Developing_Tip::SetIcon(int type, int param1) {
    const Ref<Node> defaultIcon = Find("Developing/Icon/DefaultIcon");
    const Ref<Node> techIcon = Find("Developing/Tech");
    if (type == kDefault) {
        if (defaultIcon) defaultIcon->SetActive(true);
        if (techIcon) techIcon->SetActive(false);
        return;
    }
    if (defaultIcon) defaultIcon->SetActive(false);
    if (techIcon) techIcon->SetActive(false);
    if (type == kTech && techIcon) {
        const Maybe<TechData> tech = TechnologyManager::GetTechDataByID(param1);
        if (!tech) return;
        techIcon->SetActive(true);
        const Ref<ui::Sprite> sprite = Child<ui::Sprite>("Developing/Tech/Tech_img");
        // The atlas is set before the sprite name, so that the name applies to the new atlas. If
        // none is found, the sprite keeps the atlas it has.
        if (const Ref<ui::Atlas> atlas = AtlasManager::Instance().GetAtlas(tech->m_AtlasName.str()))
            sprite->SetAtlas(atlas);
        sprite->SetSprite(tech->m_IconName.view());
    } else if (type == kShip && IconPos) {
        IconShipCreater::Create(param1, IconPos, kShipIconScale);
    }
}

void UI_Developing_Tip::SetDevelopingUI(float rest, float max) {
    Time->SetText(Format::SecondsFormat_WithString(engine::ToInt(rest)));
    // The bar shows the share already done: with 30 of 120 seconds left it stands at (120 - 30) /
    // 120 = 0.75. A length of 0 gives an empty bar and avoids a division by zero.
    Progress->SetValue(max > 0 ? (max - rest) / max : 0);
}

void UI_Developing_Tip::SetMarqueeSetting(int over_distance, float delay_time) {
    if (!marquee) return;
    marquee->over_distance = static_cast<float>(over_distance);
    marquee->delay_time = delay_time;
}

void UI_Developing_Tip::SetTechMarqueeText(int techid) {
    const Maybe<TechData> tech = TechnologyManager::GetTechDataByID(techid);
    // An unknown id falls back to a default row, so the text is still built.
    SetMarqueeText(
        Format::Fill("{0} {1}", SysPlugin::Sys_GetTextData(tech.Or({}).m_NameID), Format::GetTextData(kResearching)));
}

void UI_Developing_Tip::SetMarqueeText(std::string_view text) {
    if (marquee) marquee->SetMarqueeText(text);
}

void UI_Developing_Tip::RegisterBySequenceType(int type, int ID, int time, float maxTime) {
    if (SequenceTimer::instance)
        SequenceTimer::instance->Add(static_cast<float>(time - SysPlugin::CurrentTime()),
                                     {this, &UI_Developing_Tip::OnTick}, {this, &UI_Developing_Tip::OnEnd}, type, ID);
    SetSequenceData(type, ID, maxTime);
    SetDeveloping();
    // Other queue types keep the icon and buttons they already have.
    if (type != SequenceType::TECH) return;
    SetIcon(kTech, ID);
    SetUpSingleLineButton();
}

// Does nothing in a layout without this node. Where it exists, the button is reused or added once,
// and its click action is assigned anew, so registering another job does not stack up handlers.
void UI_Developing_Tip::SetUpSingleLineButton() {
    const Ref<Node> single = Find("Developing/SingleLineButton");
    if (!single) return;
    Ref<SingleLineButton> button = single->FindInChildren<SingleLineButton>(true);
    if (!button) button = single->AddComponent<SingleLineButton>();
    button->OnClickBtn = {this, &UI_Developing_Tip::OnClickSpeed};
    if (SoundMgr::instance) SoundMgr::ButtonSoundPlay(button->GetNode(), SoundMgr::ConfirmBtnClick);
    single->SetActive(true);
    button->SetUp();
    button->SetCenterText(Format::GetTextData(kSpeedUp));
    // The single button takes over speeding up, so the separate one is hidden.
    if (const Ref<Node> other = Find("Developing/SpeedUp")) other->SetActive(false);
}

void UI_Developing_Tip::OnTick(int64_t type, int64_t id, float secondsLeft) {
    SetDevelopingUI(secondsLeft, _maxtime);
    PerMillSec_(type, id, secondsLeft);
}

void UI_Developing_Tip::OnEnd(int64_t, int64_t) {
    // Hidden before the listener runs, so that a listener which registers the next job at once
    // does not have its view switched off afterwards.
    SetUnDeveloping();
    SeqComplete_();
}

void UI_Developing_Tip::SetSequenceData(int type, int id, float maxtime) {
    _type = type;
    _ID = id;
    _maxtime = maxtime;
}

void UI_Developing_Tip::GetSequenceData(int& type, int& ID) const {
    type = _type;
    ID = _ID;
}

void UI_Developing_Tip::SetSingleLineButtonString(int id) {
    const Ref<Node> single = Find("Developing/SingleLineButton");
    // Relabels an existing button but adds none, unlike SetUpSingleLineButton.
    if (const Ref<SingleLineButton> button = single ? single->FindInChildren<SingleLineButton>(true) : nullptr)
        button->SetCenterText(Format::GetTextData(id));
}

void UI_Developing_Tip::OnClickCancel() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    if (!PopWindowManager::instance) return;
    // The click cancels nothing by itself: OnCancel_ is handed to the question window. Without a
    // window manager only the sound is heard.
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kCancelTitle),
                                                {Format::GetTextData(kCancelQuestion)}, OnCancel_, nullptr,
                                                Format::GetTextData(kYes), Format::GetTextData(kNo));
}

void UI_Developing_Tip::OnClickSpeed() {
    // Checked before the sound, so a tip without a speed-up action stays silent.
    if (!OnSpeed_) return;
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    OnSpeed_();
}
