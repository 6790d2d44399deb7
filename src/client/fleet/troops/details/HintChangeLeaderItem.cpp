/*
 * Fills a question with a confirm and a cancel button and closes the shared hint window on either
 * answer. InitHintChangeLeaderItem must run first, since it finds the nodes, makes the buttons and
 * ties their taps to this item. Confirming also runs the stored callback; cancelling tells nobody.
 */
#include "client/fleet/troops/details/HintChangeLeaderItem.h"

#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(HintChangeLeaderItem);

namespace {

constexpr std::string_view kButtonPath = "prefabs/Common/ButtonController/SingleLineButton";
constexpr TextId kAskChangeLeader{201030014};
constexpr TextId kOk{100004001};
constexpr TextId kCancel{100004002};

/// Makes the button under its place the first time, and gives it its look, text and tap.
Ref<SingleLineButton> MakeButton(const Ref<Node>& place, Ref<Node>& made, ButtonEnum::eStatus status, TextId text,
                                 Action<> onClick) {
    if (!place) return nullptr;
    // The caller keeps the clone in its own field, so a second run reuses it instead of stacking
    // another button in the same place; look, text and tap are set again each time.
    if (!made) {
        const Ref<Node> prefab = LoadPart(kButtonPath);
        if (!prefab) return nullptr;
        made = prefab->Clone(place);
        PlaceUnder(made, nullptr);
    }
    const Ref<SingleLineButton> button = made->Find<SingleLineButton>("SingleLineButton");
    if (!button) return nullptr;
    button->SetUp();
    button->SetMode(ButtonEnum::TEXT);
    button->SetStatus(status);
    button->SetCenterText(Format::GetTextData(text));
    button->OnClickBtn = onClick;
    made->SetActive(true);
    return button;
}

}  // namespace

void HintChangeLeaderItem::InitHintChangeLeaderItem() {
    // A tap on the background counts as cancel, so OnClickOkBtnCallback does not run.
    if (const Ref<ButtonEvent> background = Find<ButtonEvent>("."))
        background->RegisterOnClickBtn({this, &HintChangeLeaderItem::OnClickCancelBtn});
    m_AskChangeLeaderLabel = Find<ui::Label>("AskChangeLeaderLabel");
    if (m_AskChangeLeaderLabel) m_AskChangeLeaderLabel->SetText(Format::GetTextData(kAskChangeLeader));
    m_OkBtnObj = Find("Btns/OkBtn");
    m_CancelBtnObj = Find("Btns/CancelBtn");
    m_OkBtnSLB =
        MakeButton(m_OkBtnObj, m_OkBtnSLBObj, ButtonEnum::GREEN, kOk, {this, &HintChangeLeaderItem::OnClickOkBtn});
    m_CancelBtnSLB = MakeButton(m_CancelBtnObj, m_CancelBtnSLBObj, ButtonEnum::RED, kCancel,
                                {this, &HintChangeLeaderItem::OnClickCancelBtn});
}

void HintChangeLeaderItem::OnClickOkBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The window is closed before the callback runs; the other way round, this call would close a
    // hint that the callback had just opened there.
    CheckIsCurrShowHint();
    if (OnClickOkBtnCallback) OnClickOkBtnCallback();
}

void HintChangeLeaderItem::OnClickCancelBtn() {
    SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    CheckIsCurrShowHint();
}

// Closes the one hint window held by PopWindowManager. If the manager or its window is null
// nothing happens, and OnClickOkBtn still goes on to its callback.
void HintChangeLeaderItem::CheckIsCurrShowHint() {
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
}
