/*
 * Plays the selected captain's voice lines, on selection or on a tap, and scales the model on zoom
 * input. SetUp finds the nodes and hooks the tap and the home touch's zoom event; OnDisabled
 * unhooks the zoom. Both ways of speaking pick m_Index, start the sound, then copy the index to
 * m_PreIndex, which the next pick avoids. The end of the sound brings the tap area back and takes
 * down the dialogue bubble.
 */
#include "client/captains/info_window/UIHeroInfoHeroTouch.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHeroModelCtrl.h"
#include "client/captains/info_window/HeroInfoHints.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/hud/touch/LinkHomeTouch.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UIHeroInfoHeroTouch);

namespace {
constexpr float kDialogueWidth = 600;
}

void UIHeroInfoHeroTouch::SetUp() {
    m_HintLabelItemPrefabObj = LoadPart(HINT_LABEL_ITEM_PREFAB_PATH);
    m_PosCtrlTrans = Find("PosCtrl");
    if ((m_HintAreaBtnObj = Find("PosCtrl/HintAreaBtn")))
        ui::Listen(m_HintAreaBtnObj).click = {this, &UIHeroInfoHeroTouch::OnClickHintAreaBtn};
    const Ref<LinkHomeTouch> home = LinkHomeTouch::instance;
    // The flag keeps a repeated SetUp from adding the zoom handler twice, which would apply each
    // zoom step twice.
    if (home && home->m_GameTouchHome && !m_IsZoomListening) {
        home->m_GameTouchHome->OnZoom += {this, &UIHeroInfoHeroTouch::OnZoom};
        m_IsZoomListening = true;
    }
}

void UIHeroInfoHeroTouch::OnDisabled() {
    CheckIsCurrShowHint();
    const Ref<LinkHomeTouch> home = LinkHomeTouch::instance;
    if (home && home->m_GameTouchHome && m_IsZoomListening)
        home->m_GameTouchHome->OnZoom -= {this, &UIHeroInfoHeroTouch::OnZoom};
    m_IsZoomListening = false;
}

int UIHeroInfoHeroTouch::ChooseVoiceLine() const {
    int line = m_PreIndex;
    while (line == m_PreIndex) line = engine::Random::Global().Range(0, 3) + 1;
    return line;
}

void UIHeroInfoHeroTouch::DetectSelectHeroByID(int heroID) {
    m_SelectHeroID = heroID;
    if (!(m_SelectHeroData = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroID))) return;
    m_Index = ChooseVoiceLine();
    // With the sound off m_PreIndex stays as it is, since the picked line was not played.
    if (!m_IsPlaySound) return;
    PlayVoiceLine();
    m_PreIndex = m_Index;
}

void UIHeroInfoHeroTouch::PlayVoiceLine() {
    // A line that the next one cuts short ends as that one begins: only the end of the last line shows the tap area.
    const int line = ++m_LinesPlayed;
    // If a tap raises the count from 4 to 5 while a line speaks, the end of that line compares 4
    // with 5 and does nothing.
    const auto ended = [this, line] {
        if (line == m_LinesPlayed) OnPlayHeroSoundComplete();
    };
    HeroInfoMgr::Instance().PlayCurrentHeroSound(m_Index, Action<>{this, ended});
}

void UIHeroInfoHeroTouch::OnClickHintAreaBtn() {
    if (!m_HintLabelItemPrefabObj) return;
    CheckIsCurrShowHint();
    // No second tap while the line plays.
    ShowIfPresent(m_HintAreaBtnObj, false);
    m_Index = ChooseVoiceLine();
    // Starts after the tap area is hidden, so that the end of the line, however soon it comes, is
    // what shows the area again.
    PlayVoiceLine();
    m_PreIndex = m_Index;
    if (OnPlayHeroModelAnimCallback) OnPlayHeroModelAnimCallback();
}

void UIHeroInfoHeroTouch::OnPlayHeroSoundComplete() {
    ShowIfPresent(m_HintAreaBtnObj, true);
    // The line's end takes its own bubble away, never a hint that the player has opened since, as the power's.
    const bool ownBubbleShows =
        !m_HintObjArr.empty() && m_HintObjArr.front() && m_HintObjArr.front()->IsActiveInHierarchy();
    m_HintObjArr.clear();
    if (ownBubbleShows) CheckIsCurrShowHint();
}

void UIHeroInfoHeroTouch::OnZoom(float value, Vec3 /*angles*/) {
    const Ref<UIHeroInfoMain> window = UIHeroInfoMain::Instance;
    const Ref<HeroInfoHeroModelCtrl> model = window ? window->CurrnetModelCtrl() : nullptr;
    if (!model) return;
    // The step grows with frame time and the result stays within the limits: scale 1.45, delta
    // 0.02 and value 5 give 1.55, cut to 1.5.
    model->SetScale(std::clamp(model->Scale() + engine::Time::Delta() * value, kMinScale, kMaxScale));
}

void UIHeroInfoHeroTouch::CheckIsCurrShowHint() {
    HeroInfoHints::Close();
}

std::string UIHeroInfoHeroTouch::GetHeroRandomDialogue() const {
    if (!m_SelectHeroData) return {};
    const CaptainTypeData& type = m_SelectHeroData->m_CaptainTypeData;
    // Follows m_Index, so the text belongs to the voice line picked last.
    switch (m_Index) {
        case 1: return Format::GetTextData(type.m_DialogueID1);
        case 2: return Format::GetTextData(type.m_DialogueID2);
        case 3: return Format::GetTextData(type.m_DialogueID3);
        default: return {};
    }
}

void UIHeroInfoHeroTouch::ShowHeroDialogue(const std::string& text) {
    if (!m_HintLabelItemPrefabObj || !m_HintAreaBtnObj) return;
    const Ref<Node> line = HeroInfoHints::Line(text, kDialogueWidth, 20, Color::Black());
    if (!line) return;
    // Kept so that OnPlayHeroSoundComplete can tell this bubble from a hint opened later.
    m_HintObjArr = {line};
    HeroInfoHints::Pop(m_HintAreaBtnObj->Position(), m_HintObjArr);
}
