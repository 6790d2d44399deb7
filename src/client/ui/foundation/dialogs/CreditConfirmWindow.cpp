#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"

#include <utility>

#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/AudioManager.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UISound.h"
#include "client/ui/foundation/dialogs/DialogText.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Table.h"

namespace {

constexpr TextId kPayTitle{102000001};
constexpr TextId kGetMore{102000002};
constexpr TextId kStars{1092};
constexpr TextId kCredits{504000005};
// The names for an amount of one, in the languages that tell one from many.
constexpr TextId kStar{1094};
constexpr TextId kCredit{1093};
constexpr std::string_view kCreditIcon = "icon_res_credit";
constexpr int kGemStore = 4;

TimeoutManager::Waits g_VeilOver;

}  // namespace

REGISTER_COMPONENT(CreditConfirmWindow);

void CreditConfirmWindow::ShowWindow(int resType, int needCnt, Action<int> call, TextId hintEnoughCode,
                                     TextId hintNeedCode, bool veilConfirm) {
    if (SysPlugin::instance->Resource->GetResourceValue(resType) >= needCnt) ++paymentsAsked_;
    const auto ask = [=](Ref<CreditConfirmWindow> window) {
        window->InitObj();
        window->m_VeilConfirm = veilConfirm;
        window->AskOrConfirm(window->Fill(resType, needCnt, call, hintEnoughCode, hintNeedCode));
    };
    FlowMgr::instance->ShowScene(Scene::CreditConfirm, Action<Ref<CreditConfirmWindow>>::Ownerless(ask));
}

void CreditConfirmWindow::OnCreated() {
    instance_ = this;
    SetActive(false);
}

void CreditConfirmWindow::InitObj() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &CreditConfirmWindow::CloseUI});

    const Ref<Node> frame = Child("Window/WindowFrame");
    ui::Listen(frame->Child("CloseButton")).click = {this, &CreditConfirmWindow::OnClickCloseButton};
    titleLabel_ = frame->Child<ui::Label>("TitleLabel");
    descriptionLabel_ = frame->Child<ui::Label>("DescriptionLabel");
    sourceTable = frame->Child<ui::Table>("Table");
    hintLabel_ = frame->Child<ui::Label>("Table/HintLabel");
    hintLabel_->SetText("(" + Format::GetTextData(DialogText::kYouHave));
    countLabel_ = frame->Child<ui::Label>("Table/CountLabel");
    creditIconObj_ = frame->Child("Table/CreditIcon");
    starIconObj_ = frame->Child("Table/StarIcon");
    Obj_TNS_CheckBox = frame->Find("Obj_TNS_CheckBox");
    if (Obj_TNS_CheckBox) Toggle_TNS_CheckBox = Obj_TNS_CheckBox->FindInChildren<ui::Toggle>(true);

    m_YesBtn = frame->Child<UniversalButton>("YesButton/UniversalButton");
    m_YesBtn->SetUp(ButtonEnum::GREEN, {this, &CreditConfirmWindow::OnClick_Button_Confirm});
    m_NoBtn = frame->Child<UniversalButton>("NoButton/UniversalButton");
    m_NoBtn->SetUp(ButtonEnum::RED, {this, &CreditConfirmWindow::OnClose});
    m_NoBtn->ShowText(Format::GetTextData(DialogText::kNo));
}

bool CreditConfirmWindow::Fill(int resType, int needCnt, Action<int> call, TextId hintEnoughCode, TextId hintNeedCode) {
    const int balance = SysPlugin::instance->Resource->GetResourceValue(resType);
    const bool enough = balance >= needCnt;
    const std::string color = Format::GetResTypeColorCode(resType);
    const std::string amount = enough ? color + Format::ValueFormat(needCnt)
                                      : Format::GetResRedColorCode() + Format::ValueFormat(needCnt - balance);

    titleLabel_->SetText(Format::GetTextData(enough ? kPayTitle : kGetMore));
    descriptionLabel_->SetText(Format::Text(enough ? hintEnoughCode : hintNeedCode, amount + "[-]",
                                            ShowCurrency(resType, enough ? needCnt : needCnt - balance)));
    countLabel_->SetText(color + Format::ValueFormat(balance) + "[FFFFFF])");
    m_YesBtn->ShowText(Format::GetTextData(enough ? DialogText::kYes : kGetMore));
    eventCall = enough ? call : Action<int>([](int) { GoToGemStroe(); });
    // The shortage window spends nothing, so it offers no switch for the confirmations of spending. The switch is
    // the settings' "ask before spending credits": a payment in stars or in a guild's credits always asks, and
    // offers no switch whose tick would silence every credit payment after it.
    m_Waivable = resType == ResourceType::CREDIT;
    // Nothing to pay, as an Instant within the free finish time: there is nothing to ask, and the switch stays as the
    // player set it.
    m_Free = needCnt <= 0;
    if (Obj_TNS_CheckBox) Obj_TNS_CheckBox->SetActive(enough && m_Waivable && !m_Free);
    return enough;
}

// Another currency, such as the guild store's guild credits, shows its own icon and name in the credits' place.
std::string CreditConfirmWindow::ShowCurrency(int resType, int count) {
    const bool stars = resType == ResourceType::STAR;
    starIconObj_->SetActive(stars);
    creditIconObj_->SetActive(!stars);
    const bool one = count == 1;
    if (stars) return Format::GetTextData(one ? kStar : kStars);
    const Maybe<ResTypeData> other =
        resType == ResourceType::CREDIT ? Maybe<ResTypeData>() : SysPluginData::GetResourceTypeData(resType);
    if (const auto icon = creditIconObj_->GetComponent<ui::Sprite>())
        icon->SetSprite(other ? other->m_IconName1.str() : std::string(kCreditIcon));
    return Format::GetTextData(other ? other->m_NameID : one ? kCredit : kCredits);
}

// The scene has the box ticked, so that confirming unseen keeps the reminder off. Only a payment goes unasked: a
// shortfall still says that the credits are short before it offers the store, as the box's words promise no more.
void CreditConfirmWindow::AskOrConfirm(bool enough) {
    if (m_Free || (enough && m_Waivable && !LinkSystem::instance->m_PlayerPrefsMgr->CreditPayHintStatus()))
        return OnClick_Button_Confirm();
    if (Toggle_TNS_CheckBox) Toggle_TNS_CheckBox->SetOn(false);
    SetActive(true);
    sourceTable->Reposition();
    PlayTweenWindow();
}

void CreditConfirmWindow::OnClick_Button_Confirm() {
    if (Toggle_TNS_CheckBox && Obj_TNS_CheckBox->IsActive()) {
        engine::Preferences::SetInt(PlayerPrefsManager::kCreditPayHintKey, Toggle_TNS_CheckBox->IsOn() ? 0 : 1);
        engine::Preferences::Save();
    }
    if (std::exchange(m_VeilConfirm, false)) g_VeilOver.Start(true);
    eventCall.CallOnce(0);
    // The payment's request has raised the veil, which stays until its answer: a slow purchase shows that it is on
    // its way, and its Buy cannot be tapped again meanwhile.
    m_Confirmed = true;
    OnClose();
}

void CreditConfirmWindow::OnClickCloseButton() {
    AudioManager::Instance().PlayAudio(UISound::kClose);
    OnClose();
}

void CreditConfirmWindow::OnClose() {
    TweenWindow::OnClose();
    m_OnClose.CallOnce();
    CloseUI();
}

void CreditConfirmWindow::LowerVeilOver() {
    g_VeilOver.End();
}

void CreditConfirmWindow::CloseUI() {
    // A close without a confirm ends only the waits raised over the window: another part's change, whose veil rose
    // while the window stood, keeps its own.
    if (!std::exchange(m_Confirmed, false)) g_VeilOver.End();
    FlowMgr::instance->UnLoadScene(Scene::CreditConfirm);
}

Upcall<void()>& CreditConfirmWindow::LeavingForStore() {
    static Upcall<void()> leaving;
    return leaving;
}

Upcall<bool()>& CreditConfirmWindow::PageWaitsForCredits() {
    static Upcall<bool()> waits;
    return waits;
}

void CreditConfirmWindow::GoToGemStroe() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow->CheckScene(Scene::ShopInfo)) return LowerVeilOver();
    flow->SaveScreen();
    PopWindowManager::instance->CloseAllPop();
    // A page that ran short and waits for the credits stays under the credit store, which goes back to it. A shop open
    // already (the page opened it, then the older mall over it ran short) comes up instead, and what was opened over
    // it goes, as every page goes otherwise.
    if (!PageWaitsForCredits()())
        flow->CloseAllUI(false);
    else
        flow->CloseUIOver(Scene::ShopInfo);
    // The veil raised for the way to the store goes once the store is up: the page that raised it has gone with every
    // other page as the store came.
    flow->ShowShopInfoScene(kGemStore, Action<>(&LowerVeilOver));
    LeavingForStore()();
}
