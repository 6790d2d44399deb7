/*
 * Draws the donation pane of one guild technology and turns taps and holds on its buttons into
 * donations that GuildManager sends. SetUp finds the labels and buttons and has to run before
 * SetData, which stores the info that prices, button states and clicks read from. OnFrame repeats
 * a held resource donation, reads the info again once a second and redraws it. A click compares
 * the price with what the player holds: a shortage of credits or of the resource opens a window
 * instead, and otherwise the donation goes out through OnDonate, one at a time.
 */
#include "client/guild/features/UI_Guild_TechDonateInfo.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/guild/GuildManager.h"
#include "client/guild/features/UI_Guild_TechInfo.h"
#include "client/guild/views/GuildTexts.h"
#include "client/research/TechnologyManager.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_Guild_TechDonateInfo);

namespace {

// kShortTitleBase is an offset: the resource type, 1 to 4, is added to it, which gives 208070008
// for type 1 and 208070011 for type 4. The same id without an offset is the text of kShortLine,
// and a type of 5 would already land on kPerDonation.
constexpr TextId kDonateExp{203030004}, kReward{994070003}, kDonate{208070006}, kCurrent{203030002}, kNext{994070004},
    kNoneYet{208070004}, kTopReached{208070014}, kPerDonation{208070012}, kUses{100006036}, kNextUse{208070016},
    kShortTitleBase{208070007}, kShortLine{208070007}, kOtherTitle{100005002}, kOtherLine{102000005},
    kEnough{102000003}, kShort{102000005};
constexpr int kCreditResource = 10, kStarResource = 108;
constexpr int kDailyOffer = 1, kGemStore = 4;

// Both ends count. These four types have a shortage title of their own and lead to the
// resource-use page; the others lead to the shop.
bool IsBasicResource(int resType) {
    return resType >= 1 && resType <= 4;
}

}  // namespace

// Without the core plugin or its resource part the answer is 0, so a price above zero reads as a
// shortage.
int UI_Guild_TechDonateInfo::Held(int resType) {
    return SysPlugin::instance && SysPlugin::instance->Resource
               ? SysPlugin::instance->Resource->GetResourceValue(resType)
               : 0;
}

void UI_Guild_TechDonateInfo::SetUp() {
    SetTextAt(GetNode(), "DonateExp/TitleLabel", Format::GetTextData(kDonateExp));
    currentExp_ = Child<ui::Label>("DonateExp/CurrentExpLabel");
    maxExp_ = Child<ui::Label>("DonateExp/MaxExpLabel");
    description_ = Child<ui::Label>("DonateExp/DescriptionLabel");
    progressBar_ = Child<ui::ProgressBar>("DonateExp/ProgressBar");
    progressBar_->SetValue(0);
    SetTextAt(GetNode(), "DonateReward/TitleLabel", Format::GetTextData(kReward));
    creditReward_ = Child<ui::Label>("DonateReward/CreditLabel");
    contributionReward_ = Child<ui::Label>("DonateReward/ContributionLabel");

    const std::string& donate = Format::GetTextData(kDonate);
    creditDonateBtn_ = Child<UniversalButton>("CreditDonateButton/UniversalButton");
    creditDonateBtn_->SetUp(ButtonEnum::GREEN, {this, &UI_Guild_TechDonateInfo::OnClickCreditDonateBtn_});
    creditDonateBtn_->ShowIconTextValue(kCreditResource, donate, "");
    starDonateBtn_ = Child<UniversalButton>("StarDonateButton/UniversalButton");
    starDonateBtn_->SetUp(ButtonEnum::GREEN, {this, &UI_Guild_TechDonateInfo::OnClickStarDonateBtn_});
    starDonateBtn_->ShowIconTextValue(kStarResource, donate, "");
    starDonateBtn_->GetNode()->SetActive(false);
    resourceDonateBtn_ = Child<UniversalButton>("ResourceDonateButton/UniversalButton");
    resourceDonateBtn_->SetUp(ButtonEnum::BLUE, {this, &UI_Guild_TechDonateInfo::OnClickResourceDonateBtn_});
    resourceDonateBtn_->ShowIconTextValue(1, donate, "");
    resourceDonateCount_ = Child<ui::Label>("DonateCountLabel");
    // Pressing and clicking are two paths: the press only arms or disarms the repeat that OnFrame
    // runs, while the click bound above sends a donation by itself. A touch too short for the
    // repeat can therefore still donate once.
    ui::Listen(resourceDonateBtn_->GetNode()).press = {this,
                                                       [this](Ref<Node>, bool pressed) { OnPressResource(pressed); }};
    resetTime_ = Child<ui::Label>("ResetInfo/TitleLabel");
    resetTime_->SetText("");
    GuildManager::GetGuildDonateTimes();
}

void UI_Guild_TechDonateInfo::OnCreated() {
    if (SysPlugin::instance && SysPlugin::instance->Resource) {
        // OnDestroyed has to name the same target and method to take this registration out; were
        // it left in, a later resource change would call into a destroyed pane.
        SysPlugin::instance->Resource->RegistResourceChangeNotify({this, &UI_Guild_TechDonateInfo::RefreshDonateBtn});
    }
    // Does nothing until SetData has stored an info, so the buttons are not touched here even if
    // SetUp has still to find them.
    RefreshDonateBtn();
}

void UI_Guild_TechDonateInfo::OnDestroyed() {
    if (SysPlugin::instance && SysPlugin::instance->Resource) {
        SysPlugin::instance->Resource->RemoveResourceChangeNotify({this, &UI_Guild_TechDonateInfo::RefreshDonateBtn});
    }
}

// A touch that lands on the resource Donate while it shows grey, a donation waiting, neither holds on to donate once
// the answer lights it under the finger nor donates as it lifts.
void UI_Guild_TechDonateInfo::OnPressResource(bool pressed) {
    // Only this line arms the repeat. OnFrame and the click handlers can just disarm it, so a hold
    // that was stopped takes a new press to start again.
    bAllowedToPressDonate = pressed && !resourceDonateBtn_->PressedGrey();
    // Back to 0.4 rather than 0: with the repeat due at 0.5, a new hold sends its first donation
    // after about 0.1 seconds and the later ones after 0.5 each.
    if (!pressed) timer_f = kFirstRepeat;
}

void UI_Guild_TechDonateInfo::SetData(const GuildTechInfo& info) {
    if (!info.techData) return;
    // OnFrame passes the pane's own guildTechInfo_, so info can be the very object assigned here.
    // Clearing the member before this line would wipe the argument as well.
    guildTechInfo_ = info;
    const TechData tech = *info.techData;
    // The core's present row for this id is preferred; the row that came with the info is used
    // when the core has none.
    const TechData row = SysPluginTech::GetTechDataByID(tech.m_ID).Or(tech);
    SetTextAt(GetNode(), "Labels/CurrentLV", std::to_string(info.currLV));
    SetTextAt(GetNode(), "Labels/NextLV", std::to_string(row.m_LV + 1));
    // The description is read from the group's first level, so it is the same text at each level.
    if (const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(tech.m_Group)) {
        SetTextAt(GetNode(), "Description", Format::GetTextData(first->m_DescriptionID));
    }
    if (info.currLV == 0) {
        SetTextAt(GetNode(), "Effect/CurrentEffect", Format::GetTextData(kCurrent) + Format::GetTextData(kNoneYet));
    } else if (const Maybe<std::string> effect = GuildTechEffect(row)) {
        SetTextAt(GetNode(), "Effect/CurrentEffect", Format::GetTextData(kCurrent) + *effect);
    }
    if (GuildManager::IsGuildTechMaxLV(tech)) {
        SetTextAt(GetNode(), "Effect/NextEffect", Format::GetTextData(kNext) + Format::GetTextData(kTopReached));
    } else {
        ShowAt(GetNode(), "Labels/MAXLV", false);
        if (const Maybe<TechData> next = GuildManager::GetNextLVTechData(row)) {
            if (const Maybe<std::string> effect = GuildTechEffect(*next)) {
                SetTextAt(GetNode(), "Effect/NextEffect", Format::GetTextData(kNext) + *effect);
            }
        }
    }
    currentExp_->SetText(GuildTexts::Power(info.currExp));
    maxExp_->SetText(GuildTexts::Power(info.maxExp));
    // The first reward value is the experience that one donation adds, the number that OnFrame
    // compares with what is left of the bar.
    description_->SetText(Format::Text(kPerDonation, tech.m_RewardValue.at(0)));
    progressBar_->SetValue(engine::Share(info.currExp, info.maxExp));
    creditReward_->SetText(GuildTexts::Power(info.credit));
    contributionReward_->SetText(GuildTexts::Power(info.donateValue));
    const std::string& donate = Format::GetTextData(kDonate);
    creditDonateBtn_->ShowIconTextValue(kCreditResource, donate, GuildTexts::Power(info.needCredit));
    starDonateBtn_->ShowIconTextValue(kStarResource, donate, GuildTexts::Power(info.needStar));
    resourceDonateBtn_->ShowIconTextValue(info.needResType, donate, GuildTexts::Power(info.needAmount));
    resourceDonateCount_->SetText(Format::Text(kUses, info.canUseTimes, info.maxUseTimes));
    RefreshDonateBtn();
}

// Credits and stars have a fixed type, while the third kind is whatever resource this technology
// asks for. The answer is 0 when there is no info yet or the type is outside the enum.
int UI_Guild_TechDonateInfo::GetNeedResType(int type) const {
    switch (type) {
        case STAR: return kStarResource;
        case CREDIT: return kCreditResource;
        case RESOURCE: return guildTechInfo_ ? guildTechInfo_->needResType : 0;
        default: return 0;
    }
}

// Gives 0 without an info or for an unknown type. GetDonateBtnStatus answers both cases before it
// compares amounts, so that 0 is not taken for a price there.
int UI_Guild_TechDonateInfo::GetNeedResAmount(int type) const {
    if (!guildTechInfo_) return 0;
    switch (type) {
        case STAR: return guildTechInfo_->needStar;
        case CREDIT: return guildTechInfo_->needCredit;
        case RESOURCE: return guildTechInfo_->needAmount;
        default: return 0;
    }
}

// Running out of uses outranks a shortage, and only the resource donation is tied to the uses
// here. An amount equal to the price is enough: at a price of 500, holding 499 gives NotEnough and
// holding 500 gives None.
UI_Guild_TechDonateInfo::eDonateBtnStatus UI_Guild_TechDonateInfo::GetDonateBtnStatus(int type) const {
    if (!guildTechInfo_) return Lock;
    if (type == RESOURCE && guildTechInfo_->canUseTimes < 1) return Lock;
    if (type != STAR && type != CREDIT && type != RESOURCE) return None;
    return Held(GetNeedResType(type)) < GetNeedResAmount(type) ? NotEnough : None;
}

// Runs on each resource change and at the end of SetData, so it works out each button's state
// afresh and does not build on the last one.
void UI_Guild_TechDonateInfo::RefreshDonateBtn() {
    if (!guildTechInfo_) return;
    const GuildTechInfo& info = *guildTechInfo_;
    starDonateBtn_->SetStatus(ButtonEnum::GREEN);
    starDonateBtn_->IsValueEnough(GetDonateBtnStatus(STAR) != NotEnough);
    resourceDonateBtn_->SetStatus(ButtonEnum::BLUE);
    resourceDonateBtn_->IsValueEnough(true);
    if (GetDonateBtnStatus(RESOURCE) == Lock) resourceDonateBtn_->SetStatus(ButtonEnum::GRAY);
    // Shortage and lock are separate marks. A button that is only short keeps its blue, and its
    // click opens the shortage window; one without uses left turns grey whatever the player holds.
    if (Held(info.needResType) < info.needAmount) resourceDonateBtn_->IsValueEnough(false);
    if (info.canUseTimes < 1) resourceDonateBtn_->SetStatus(ButtonEnum::GRAY);
    const bool credits = Held(kCreditResource) >= info.needCredit;
    creditDonateBtn_->SetStatus(credits ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    creditDonateBtn_->IsValueEnough(credits);
    // One donation at a time: while one waits for its answer the others take no tap, and show it.
    if (!GuildManager::Instance().CanSendDonate()) {
        // Has to come after the lines above, which set the colours from prices and uses and would
        // light the buttons again.
        for (const Ref<UniversalButton>& button : {creditDonateBtn_, starDonateBtn_, resourceDonateBtn_})
            button->SetStatus(ButtonEnum::GRAY);
    }
}

void UI_Guild_TechDonateInfo::OnClickCreditDonateBtn_() {
    const eDonateBtnStatus status = GetDonateBtnStatus(CREDIT);
    if (status == Lock) return;
    const int price = GetNeedResAmount(CREDIT);
    if (status == NotEnough) {
        // The window shows the shortage and offers the gem store; nothing is sent.
        return CreditConfirmWindow::ShowWindow(kCreditResource, price, Action<int>::Ownerless([](int) {}), kEnough,
                                               kShort);
    }
    // Tested after the shortage, so the shortage window opens even while another donation waits
    // for its answer; only the window that leads to a donation is held back.
    if (!GuildManager::Instance().CanSendDonate()) return;
    CreditConfirmWindow::ShowWindow(kCreditResource, price, {this, [this](int) { OnDonate(CREDIT); }}, kEnough, kShort);
}

void UI_Guild_TechDonateInfo::OnClickStarDonateBtn_() {
    if (!guildTechInfo_) return;
    if (guildTechInfo_->canUseTimes < 1) {
        bAllowedToPressDonate = false;
        return;
    }
    if (GetDonateBtnStatus(STAR) != None || !GuildManager::Instance().CanSendDonate()) return;
    CreditConfirmWindow::ShowWindow(kStarResource, GetNeedResAmount(STAR), {this, [this](int) { OnDonate(STAR); }},
                                    kEnough, kShort);
}

void UI_Guild_TechDonateInfo::OnClickResourceDonateBtn_() {
    // A tap and each repeat of a hold both arrive here. While another donation waits nothing is
    // sent, but the hold stays armed and goes on once the answer is in.
    if (!guildTechInfo_ || resourceDonateBtn_->PressedGrey()) return;
    if (guildTechInfo_->canUseTimes < 1) {
        bAllowedToPressDonate = false;
        return;
    }
    switch (GetDonateBtnStatus(RESOURCE)) {
        case None:
            // Too few resources never get this far: the shortage is told before anything is sent.
            if (GuildManager::Instance().CanSendDonate()) OnDonate(RESOURCE);
            break;
        case NotEnough:
            ShowNeedBuyCreditWindow(RESOURCE);
            // Ends the hold, or OnFrame would open this window again every half second for as long
            // as the finger stays down.
            bAllowedToPressDonate = false;
            break;
        case Lock: break;
    }
}

void UI_Guild_TechDonateInfo::OnDonate(int type) {
    // A confirm window can answer well after it was opened, so the info is tested again here, and
    // the id sent is that of the technology the pane holds at that moment.
    if (!guildTechInfo_ || !guildTechInfo_->techData) return;
    GuildManager::Instance().Donate(type, guildTechInfo_->techData->m_ID);
}

void UI_Guild_TechDonateInfo::OnFrame() {
    // The time runs only while a donation could be sent, so a slow answer widens the gap between
    // repeats instead of piling them up.
    if (bAllowedToPressDonate && GuildManager::Instance().CanSendDonate()) timer_f += engine::Time::Delta();
    if (timer_f >= kRepeatAt && guildTechInfo_ && guildTechInfo_->techData) {
        const GuildTechInfo& info = *guildTechInfo_;
        // The donation sent below fills the bar exactly, so it is the last of this hold. At 900 of
        // 1000 with 100 per donation the hold ends here; at 850 it goes on.
        if (info.techData->m_RewardValue.at(0) == info.maxExp - info.currExp) bAllowedToPressDonate = false;
        timer_f = 0;
        OnClickResourceDonateBtn_();
    }
    if (!guildTechInfo_ || !guildTechInfo_->techData) return;
    timerRefresh += engine::Time::Delta();
    if (timerRefresh >= 1) {
        // The core keeps the time until a used donation comes back, which goes on while the pane is hidden.
        if (const Maybe<TechData> row = SysPluginTech::GetTechDataByID(guildTechInfo_->techData->m_ID)) {
            // Built again from the core's row, so that uses and countdown follow the core. When
            // the core has no row for the id, the info stays as it was.
            guildTechInfo_ = GuildManager::GetGuildTechInfo(*row);
        }
        const GuildTechInfo& info = *guildTechInfo_;
        // Blank when no use is on its way back: either no countdown runs or the uses are full, as
        // at 20 of 20.
        resetTime_->SetText(
            info.countdownTime == 0 || info.canUseTimes == info.maxUseTimes
                ? std::string{}
                : Format::Text(kNextUse, Format::SecondsFormat_WithString(static_cast<int>(info.countdownTime))));
        timerRefresh = 0;
    }
    // This also runs RefreshDonateBtn each frame, which turns the buttons grey while a donation
    // waits and lights them again once it is answered.
    SetData(*guildTechInfo_);
}

void UI_Guild_TechDonateInfo::ShowNeedBuyCreditWindow(int type) {
    const int resType = GetNeedResType(type);
    const int amount = GetNeedResAmount(type);
    const std::string name = TableValueFormat::_TableValueFormat_ItemData_Name(resType);
    std::string title, first;
    if (IsBasicResource(resType)) {
        title = Format::GetTextData(kShortTitleBase + resType);
        first = Format::Text(kShortLine, GuildTexts::Power(amount), name);
    } else {
        title = Format::GetTextData(kOtherTitle);
        first = Format::Text(kOtherLine, GuildTexts::Power(amount));
    }
    const std::string second = Format::Fill("{0} )", GuildTexts::Power(Held(resType)));
    PopWindowManager::instance->ShowResTypeCheckWindow(title, {first, second}, resType, ui::Align::Left,
                                                       {this, [this, resType] { ShowTargetWindow(resType); }});
}

// Credits (10) and stars (108) open the shop on sell type 4; a type such as 50 opens it on sell
// type 1.
int UI_Guild_TechDonateInfo::ShopSellTypeFor(int resType) {
    if (resType == kCreditResource || resType == kStarResource) return kGemStore;
    return kDailyOffer;
}

void UI_Guild_TechDonateInfo::ShowTargetWindow(int resType) {
    if (IsBasicResource(resType)) return ShowResourceUseWindow(resType);
    ShowShopWindow(ShopSellTypeFor(resType));
}

void UI_Guild_TechDonateInfo::ShowShopWindow(int sellType) {
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->ShowShopInfoScene(sellType);
    GuildManager::HideGuildUI();
}

void UI_Guild_TechDonateInfo::ShowResourceUseWindow(int) {
    if (!guildTechInfo_) return;
    // Copied into locals so that the lambda keeps values of its own: its action has no owner, and
    // it may run after the pane has changed or gone.
    const int type = guildTechInfo_->needResType, amount = guildTechInfo_->needAmount;
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, Action<Ref<PopSpeedup>>::Ownerless([type, amount](Ref<PopSpeedup> popUp) {
            // Both arrays belong to the class and not to one pop-up, so they are written before
            // ShowResourceUsePage gets them. A type and its amount share the same index.
            PopSpeedup::NeedTypeArray = {type};
            PopSpeedup::NeedValueArray = {amount};
            popUp->ShowResourceUsePage(PopSpeedup::NeedTypeArray, PopSpeedup::NeedValueArray, 0, true);
            popUp->SetTitleText(Format::GetResourceAddTitle(type));
            // Its close button leaves the guild's windows too.
            popUp->SetCloseCallback(Action<>::Ownerless(&GuildManager::CloseGuildScene));
        }));
}
