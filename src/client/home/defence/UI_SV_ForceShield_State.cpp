/*
 * Draws the force field's condition and offers repair and putting out the fire. SetUp finds the
 * widgets, stores their normal colours and works out MaxHp, so it has to run before any other
 * method. After that OnFrame calls Check, which copies the field's value, burn time and cool-down
 * from the home and galaxy facades into members, and the two button methods draw from those
 * members. Clicks change no state here: they are handed to the window through
 * UI_SV_ForceShield::_Instance, and the result shows up with a later read.
 */
#include "client/home/defence/UI_SV_ForceShield_State.h"

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/defence/UI_SV_ForceShield.h"
#include "client/shop/older_mall/UI_ShopMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/BuildType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_SV_ForceShield_State);

namespace {

constexpr TextId kRepairAmount{203020006};
constexpr TextId kStateHeading{203020005};
constexpr TextId kStaticHeading{203020003};
constexpr TextId kDescription{203020004};
constexpr TextId kPutOut{202001006};
constexpr TextId kRepair{203170003};
constexpr TextId kFull{202002001};
constexpr TextId kDamaged{202002002};
constexpr TextId kBurningText{202002003};
constexpr TextId kEnough{102000003};
constexpr TextId kShort{102000005};
// These five are keys for GetModulusValue, not amounts: 225 looks up which resource puts out the
// fire and 226 how much of it. kRedSound below is different, as it goes to the button unchanged.
constexpr int kRepairConstant = 221;
constexpr int kCoolConstant = 227;
constexpr int kBurnConstant = 223;
constexpr int kFireResource = 225;
constexpr int kFireAmount = 226;
constexpr int kRedSound = 1005;

int Constant(int id) {
    return static_cast<int>(SysPluginData::GetModulusValue(id));
}

// Without a SysPlugin the holding counts as 0, so any positive price is then treated as too high.
int Held(int type) {
    return SysPlugin::instance ? SysPlugin::instance->Resource->GetResourceValue(type) : 0;
}

}  // namespace

void UI_SV_ForceShield_State::SetUp() {
    const Ref<Node> root = GetNode();
    SetTextAt(root, "UI/Proc/Content/Fix/Label", Format::Text(kRepairAmount, Constant(kRepairConstant)));
    SetTextAt(root, "UI/Info/State/Label", Format::GetTextData(kStateHeading));
    SetTextAt(root, "UI/Info/Static/Label", Format::GetTextData(kStaticHeading));
    // The last two values are divided by 60 before they enter the text, so a stored 1800 appears
    // as 30.
    SetTextAt(root, "UI/Info/Static/Label_Descript",
              Format::Text(kDescription, Format::LongValueFormat(Constant(kRepairConstant)),
                           SysPluginData::GetModulusValue(kCoolConstant) / 60,
                           SysPluginData::GetModulusValue(kBurnConstant) / 60));
    Label_Hp = Child<ui::Label>("UI/Info/State/Variable/Value/Label_HP");
    Label_State = Child<ui::Label>("UI/Info/State/Variable/Value/Label_State");
    Label_Time = Child<ui::Label>("UI/Info/State/Variable/Value/Label_Time");
    // Both normal colours must be read before SetState at the end, because SetRubyState may paint
    // the label and the bar with kBurning. Read later, the burning colour could be kept as the
    // normal one and never go away.
    LabelStateColor = Label_State->GetColor();
    ProgressBar = Child<ui::ProgressBar>("UI/Info/State/Variable/ProgressBar");
    ProgressSprite = Child<ui::Sprite>("UI/Info/State/Variable/ProgressBar/Progress");
    ProgressColor = ProgressSprite->GetColor();
    PutOutFire_ResType = Constant(kFireResource);
    PutOutFire_ResValue = Constant(kFireAmount);

    ButtonRuby = Child<UniversalButton>("UI/Proc/Content/Ruby/UniversalButton");
    ButtonRuby->SetUp(ButtonEnum::RED, {this, &UI_SV_ForceShield_State::ClickOutFire});
    ButtonRuby->ShowIconTextValue(PutOutFire_ResType, Format::GetTextData(kPutOut),
                                  Format::LongValueFormat(PutOutFire_ResValue));
    ButtonFix = Child<UniversalButton>("UI/Proc/Content/Fix/UniversalButton");
    ButtonFix->SetUp(ButtonEnum::BLUE, {this, &UI_SV_ForceShield_State::ClickFix});
    ButtonFix->ShowText(Format::GetTextData(kRepair));

    // The rows of one building have consecutive ids that start at level 1: if the first id is 500,
    // level 3 reads row 502. The most the field can hold is the first value of that row's first
    // buff. If any lookup in the chain comes back empty, MaxHp is 0, which leaves the bar empty
    // and hides the repair button.
    const int level = SysPluginHome::GetBuildingLV(BuildType::FORCE_FIELD);
    const Maybe<BuildData> first = SysPluginHome::GetBuildDataByType(BuildType::FORCE_FIELD);
    const Maybe<BuildData> row = first ? SysPluginHome::GetBuildData(first->m_ID + level - 1) : Maybe<BuildData>();
    const Maybe<BuffData> buff =
        row ? SysPluginBuff::FuncGameData_GetBuffData(row->m_BuildBuffType[0]) : Maybe<BuffData>();
    MaxHp = buff ? static_cast<int>(buff->m_ResultTypeValue1) : 0;

    BtnInfo = Child("UI/Info/Btn_Info");
    ui::Listen(BtnInfo).click = {this, &UI_SV_ForceShield_State::ClickHint};
    SoundMgr::ButtonSoundPlay(BtnInfo, SoundMgr::ConfirmBtnClick);
    // Comes last because it uses the labels, both stored colours, the ruby button and MaxHp.
    SetState();
}

// The value is read again on each call, while MaxHp stays as SetUp left it. The casts keep the
// fraction: 250 of 1000 fills the bar to 0.25, where integer division would give 0. The time label
// uses BurnTime as the caller last stored it, and both callers read a new one only after this
// call.
void UI_SV_ForceShield_State::Refresh() {
    CurrentHp = SysPluginHome::Forcefield_GetValue();
    Label_Hp->SetText(Format::Fill("{0}/{1}", Format::ValueFormat(CurrentHp), Format::ValueFormat(MaxHp)));
    // A field whose most is unknown draws an empty bar.
    ProgressBar->SetValue(MaxHp > 0 ? static_cast<float>(CurrentHp) / static_cast<float>(MaxHp) : 0);
    Label_Time->SetActive(BurnTime > 0);
    if (BurnTime > 0) Label_Time->SetText(Format::SecondsFormat_WithString(BurnTime));
}

void UI_SV_ForceShield_State::SetState() {
    Refresh();
    BurnTime = SysPluginGalaxy::GetPlayerBurnLeftTime(PlayerData::id());
    CoolTime = SysPluginHome::Forcefield_FixCoolTime();
    // Burning takes precedence over damage. With 200 of 500 and 30 left to burn the text is the
    // burning one; at 0 left it is the damaged one, and with 500 of 500 the full one. CurrentHp is
    // current here because Refresh ran first.
    Label_State->SetText(Format::GetTextData(BurnTime >= 1 ? kBurningText : CurrentHp < MaxHp ? kDamaged : kFull));
    SetRubyState();
}

void UI_SV_ForceShield_State::OnFrame() {
    Check();
}

void UI_SV_ForceShield_State::Check() {
    Refresh();
    BurnTime = SysPluginGalaxy::GetPlayerBurnLeftTime(PlayerData::id());
    CoolTime = SysPluginHome::Forcefield_FixCoolTime();
    // SetRubyState switches its own node on, so without this return a hidden panel would bring
    // itself back. The values above are still updated while it is hidden.
    if (!GetNode()->IsActiveInHierarchy()) return;
    SetRubyState();
    SetFixState();
}

void UI_SV_ForceShield_State::SetRubyState() {
    // This method is also the shop's back callback set in WaitForMall, and this line is what shows
    // the panel again after that trip.
    if (!GetNode()->IsActive()) GetNode()->SetActive(true);
    const Ref<Node> holder = ButtonRuby->GetNode()->Parent();
    // Once the fire is out, the stored colours return and the button's parent is hidden, which
    // takes everything under that holder with it. The text is chosen again here, since damage can
    // remain when the burning ends.
    if (BurnTime < 1) {
        Label_State->SetColor(LabelStateColor);
        ProgressSprite->SetColor(ProgressColor);
        holder->SetActive(false);
        Label_State->SetText(Format::GetTextData(CurrentHp < MaxHp ? kDamaged : kFull));
        return;
    }
    holder->SetActive(true);
    Label_State->SetText(Format::GetTextData(kBurningText));
    Label_State->SetColor(kBurning);
    ProgressSprite->SetColor(kBurning);
    ButtonRuby->SetStatus(ButtonEnum::RED);
    ButtonRuby->SetCustomSound(kRedSound);
    // Compared anew on each pass, so a change in the held amount reaches the button without a
    // click. Holding exactly the price is enough.
    ButtonRuby->IsValueEnough(Held(PutOutFire_ResType) >= PutOutFire_ResValue);
}

void UI_SV_ForceShield_State::SetFixState() {
    const Ref<Node> holder = ButtonFix->GetNode()->Parent();
    // At full value there is nothing to repair, so the whole holder goes, even during a cool-down.
    if (CurrentHp >= MaxHp) return holder->SetActive(false);
    holder->SetActive(true);
    if (CoolTime < 1) {
        // The blue look is set only on the change from another status, so a ready button is not
        // rebuilt each frame. SetUp already gave it this status and text.
        if (ButtonFix->GetStatus() != ButtonEnum::BLUE) {
            ButtonFix->SetStatus(ButtonEnum::BLUE);
            ButtonFix->ShowText(Format::GetTextData(kRepair));
        }
        return;
    }
    // Written on every pass, unlike the blue look, because the remaining time in the text keeps
    // changing.
    ButtonFix->SetStatus(ButtonEnum::GRAY);
    ButtonFix->ShowIconTextValue("Icon_Time", Format::GetTextData(kRepair), Format::SecondsFormat_WithString(CoolTime));
}

void UI_SV_ForceShield_State::ClickFix() {
    // A click during the cool-down is dropped here, so this does not depend on how the grey button
    // treats clicks.
    if (CoolTime == 0 && UI_SV_ForceShield::_Instance) UI_SV_ForceShield::_Instance->Forcefield_Fix();
}

void UI_SV_ForceShield_State::ClickOutFire() {
    // Short, the confirmation leads to the gem store: the way there is veiled, and the panel steps aside until the
    // store's back button.
    const bool shortOf = Held(PutOutFire_ResType) < PutOutFire_ResValue;
    // The callback holds no reference to this panel. It looks the window up when it runs, and does
    // nothing if the window has gone by then.
    CreditConfirmWindow::ShowWindow(PutOutFire_ResType, PutOutFire_ResValue, Action<int>::Ownerless([](int) {
                                        if (UI_SV_ForceShield::_Instance)
                                            UI_SV_ForceShield::_Instance->Forcefield_OutFire();
                                    }),
                                    kEnough, kShort, shortOf);
    if (!shortOf) return;
    // Starts while the confirmation is still open and waits in the background for the shop to
    // appear.
    Start(WaitForMall());
    if (FlowMgr::instance) {
        if (FlowMgr::SceneNameHolder* entry = FlowMgr::instance->GetSceneData(FlowMgr::GetCurrUIIdx()))
            entry->bCloseMainUI = true;
    }
}

// Checks once per frame until the shop's instance exists; if it already does, the rest runs
// without waiting. The back callback is registered before the panel is hidden, so there is a way
// to show it again.
Task UI_SV_ForceShield_State::WaitForMall() {
    while (!UI_ShopMgr::instance) co_await Wait::EndOfFrame();
    CreditConfirmWindow::LowerVeilOver();
    UI_ShopMgr::instance->RegisterOnBackCallback({this, &UI_SV_ForceShield_State::SetRubyState});
    GetNode()->SetActive(false);
}

void UI_SV_ForceShield_State::ClickHint() {
    HintIconFormat::BuildingHint(BuildType::FORCE_FIELD, BtnInfo);
}
