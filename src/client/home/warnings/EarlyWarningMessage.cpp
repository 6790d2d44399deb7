/*
 * Fills one warning's row and keeps its countdown. OnCreated finds the widgets and wires the
 * clicks, after which SetEarlyWaring binds a warning and decides, from its kind, its investigation
 * state and the player's research, what is shown and what is masked. The warning is shared and
 * calls back into the row when its status changes, so Clear has to cut that tie before the row
 * goes. Widgets may be absent from the template, hence the many null checks.
 */
#include "client/home/warnings/EarlyWarningMessage.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/warnings/UI_EarlyWarning.h"
#include "client/home/warnings/WarningSubMessage.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Listener.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(EarlyWarningMessage);

namespace {

using Type = EarlyWarningType;

constexpr TextId kFriendlyName{201000006};
constexpr TextId kAttackName{201000007};
constexpr TextId kRallyName{201000008};
constexpr TextId kScoutName{201000020};
constexpr TextId kArmy{101000032};
constexpr TextId kLoad{201000021};
// SetFleetName adds 1 to this for the other fleet, so the two texts must keep neighbouring ids.
constexpr TextId kFirstFleet{203100009};
constexpr std::string_view kUnknown = "?????";
// Makes the army count exact for attacks and rallies alike, whereas kAttackExactTech does so for
// attacks only.
constexpr int kExactCountTech = 12405;
constexpr int kAttackExactTech = 12205;
// Any one of these, or of kDetailTechs, reveals an army count once the warning is investigated.
constexpr int kCountTechs[] = {12202, 12203, 12204, 12205};
constexpr int kDetailTechs[] = {12401, 12402, 12403, 12404, 12405};
constexpr float kNameHeight = 24.5f;
constexpr int kHeroDepth = 1000;

/// The text of each kind of target.
constexpr TextId kTargets[] = {100006004, 201000018, 201000019, 202040002, 208040003, 208040005, 208010002, 208031001};

bool Researched(int tech) {
    // A tech counts as researched when the player has a record of it.
    return !!SysPluginTech::GetPlayerTechInfoByTechID(tech);
}

}  // namespace

void EarlyWarningMessage::OnCreated() {
    const Ref<Node> root = GetNode();
    m_IconStatus = Part("IconEarlyWarning/IconShutDown");
    m_Icon = root->Find<ui::Sprite>("IconEarlyWarning/Icon");
    m_IconEffect = root->Find<ui::Sprite>("IconEarlyWarning/WaringEffectRed");
    m_ToggleSwitch = Part("BtnSwitch");
    m_LabelName = root->Find<ui::Label>("LabelName");
    m_LabelFleetName = root->Find<ui::Label>("LabelFleetName");
    m_LabelArmy = root->Find<ui::Label>("LabelArmy");
    m_LabelTime = root->Find<ui::Label>("LabelTime/LabelTime");
    m_LabelFortress = root->Find<ui::Label>("LabelFortress");
    // The same node under two names: one is used to hide the switch, the other to turn it.
    m_TransformSwitch = m_ToggleSwitch;
    root->SetActive(true);
    if (const Ref<Node> off = Part("BtnOff"))
        ui::Listen(off).click = {this, &EarlyWarningMessage::OnButtonToggleStatusClick};
    if (m_ToggleSwitch) ui::Listen(m_ToggleSwitch).click = {this, &EarlyWarningMessage::OnButtonSwitchClick};
    if (m_LabelFortress) ui::Listen(m_LabelFortress).click = {this, &EarlyWarningMessage::OnBuutonJumpClick};
}

// The warning must not be null, as it is used at once. The method can run again on a row that
// showed another warning, so whatever one kind changes has to be set back for the others.
void EarlyWarningMessage::SetEarlyWaring(Shared<EarlyWarning> warning) {
    m_EarlyWarning = std::move(warning);
    EarlyWarning& shown = *m_EarlyWarning;
    shown.onStatusChanged = {this, &EarlyWarningMessage::OnStatusChanged};
    const auto type = static_cast<Type>(shown.data.WarningType);
    ShowIfPresent(m_TransformSwitch, type != Type::ENCOUNTER_RECONNAISSANCE);

    const bool detail = UI_EarlyWarning::HasAnyTech(kDetailTechs);
    // Two degrees of knowledge: known reveals the sender and captains, investigate the army count,
    // which also takes research. An investigated rally with none of the techs shows its sender but
    // question marks for the army; with 12205 it shows the figure from GetNumber, and with 12405
    // the exact one. A HELP warning hides nothing.
    const bool investigate =
        (shown.IsInvestigate() && (UI_EarlyWarning::HasAnyTech(kCountTechs) || detail)) || type == Type::HELP;
    const bool known = shown.IsInvestigate() || type == Type::HELP;
    SetHeroes(known);

    ShowIfPresent(m_LabelArmy, true);
    // Undoes the lower position that the ENCOUNTER_RECONNAISSANCE case gives the name.
    if (m_LabelName)
        m_LabelName->GetNode()->SetLocalPosition({m_LabelName->GetNode()->LocalPosition().x, kNameHeight, 0});
    // SetHeroes has already run and may have shown portraits or their placeholders, which the
    // kinds without captains take away again.
    const auto hideHeroes = [this] {
        for (const char* part :
             {"IconHero/IconHero0", "IconHero/IconHero1", "IconHero/IconHeroNone0", "IconHero/IconHeroNone1"})
            ShowIfPresent(Part(part), false);
    };
    switch (type) {
        case Type::HELP:
            SetMessageName(kFriendlyName, true);
            SetArmy(true, true);
            break;
        case Type::TRANSPORT:
            SetMessageName(kFriendlyName, true);
            // Replaces the captains' names that SetHeroes may have written into the same label.
            SetFleetName();
            SetResource();
            hideHeroes();
            break;
        case Type::ENCOUNTER_RECONNAISSANCE:
            SetMessageName(kScoutName, true);
            ShowIfPresent(m_LabelFleetName, false);
            ShowIfPresent(m_LabelArmy, false);
            if (m_LabelName)
                m_LabelName->GetNode()->SetLocalPosition({m_LabelName->GetNode()->LocalPosition().x, 0, 0});
            hideHeroes();
            break;
        case Type::ENCOUNTER_RALLY:
            SetMessageName(kRallyName, known);
            SetArmy(investigate, Researched(kExactCountTech));
            break;
        case Type::ENCOUNTER_ATTACK:
            SetMessageName(kAttackName, known);
            SetArmy(investigate, Researched(kExactCountTech) || Researched(kAttackExactTech));
            break;
        default: break;
    }
    if (m_Icon) m_Icon->SetSprite(shown.data.IconName);
    if (m_IconEffect)
        m_IconEffect->SetColor(shown.CampType() == EarlyWarnigCamp::Enmity ? UI_EarlyWarning::EnmityColor
                                                                           : UI_EarlyWarning::FriendlyColor);
    UpdateData();
    SetFortress();
    // Lets the next UpdateTime through even if the last count was under a second ago; otherwise
    // the row would go on showing the former warning's time.
    m_Counted = false;
    UpdateTime();
}

void EarlyWarningMessage::SetHeroes(bool known) {
    const EarlyWarningInfo& info = m_EarlyWarning->info;
    const Ref<Node> none0 = Part("IconHero/IconHeroNone0");
    const Ref<Node> none1 = Part("IconHero/IconHeroNone1");
    const Ref<Node> hero0 = Part("IconHero/IconHero0");
    const Ref<Node> hero1 = Part("IconHero/IconHero1");
    if (!known) {
        ShowIfPresent(none0, true);
        // Who the captains are stays hidden, but not how many: the second placeholder shows only
        // when there is a second captain.
        ShowIfPresent(none1, info.CaptainDataID[1] != 0);
        SetHeroNoneIcon(none0, kHeroDepth);
        SetHeroNoneIcon(none1, kHeroDepth);
        // A message reused from another warning must not keep that warning's portraits.
        ShowIfPresent(hero0, false);
        ShowIfPresent(hero1, false);
        ShowIfPresent(m_LabelFleetName, false);
        return;
    }
    const int id0 = info.CaptainDataID[0];
    const int id1 = info.CaptainDataID[1];
    const int lv0 = info.CaptainLv[0];
    const int lv1 = info.CaptainLv[1];
    ShowIfPresent(none0, false);
    ShowIfPresent(none1, false);
    const Maybe<CaptainTypeData> first = SysPluginData::GetCaptainTypeData(id0);
    const Maybe<CaptainTypeData> second = SysPluginData::GetCaptainTypeData(id1);
    const auto iconOf = [](const Ref<Node>& slot) {
        return slot ? slot->FindInChildren<UITroopInfoIconHero>(true) : Ref<UITroopInfoIconHero>();
    };
    if (first) {
        ShowIfPresent(hero0, true);
        SetHeroIcon(iconOf(hero0), id0, lv0);
        std::string names = Format::GetTextData(first->m_NameID);
        if (second) {
            ShowIfPresent(hero1, true);
            SetHeroIcon(iconOf(hero1), id1, lv1);
            names += "/" + Format::GetTextData(second->m_NameID);
        } else {
            ShowIfPresent(hero1, false);
        }
        SetTextIfPresent(m_LabelFleetName, names);
        ShowIfPresent(m_LabelFleetName, true);
    } else if (second) {
        // With only the second captain on record, he takes the first place, with his own id and
        // level, so that no gap is left in front.
        ShowIfPresent(hero0, true);
        SetHeroIcon(iconOf(hero0), id1, lv1);
        ShowIfPresent(hero1, false);
        SetTextIfPresent(m_LabelFleetName, Format::GetTextData(second->m_NameID));
        ShowIfPresent(m_LabelFleetName, true);
    } else {
        ShowIfPresent(hero0, false);
        ShowIfPresent(hero1, false);
        ShowIfPresent(m_LabelFleetName, false);
    }
}

void EarlyWarningMessage::SetMessageName(TextId key, bool investigate) {
    if (!m_LabelName || !m_EarlyWarning) return;
    const EarlyWarningInfo& info = m_EarlyWarning->info;
    const std::string guild = info.guildName;
    std::string sender;
    if (!investigate) {
        sender = kUnknown;
    } else if (guild.empty()) {
        sender = ui::EscapeMarkup(std::string(info.srcName));
    } else {
        // The tag's brackets are escaped along with the name, because square brackets are also the
        // label's markup: a guild called u would otherwise start an underline.
        sender = ui::EscapeMarkup("[" + guild + "]" + std::string(info.srcName));
    }
    m_LabelName->SetText(Format::GetTextData(key) + sender);
}

void EarlyWarningMessage::SetArmy(bool investigate, bool IsShowAccurateArmyCount) {
    if (!m_LabelArmy) return;
    // Question marks stand for a warning that is bound but not investigated. With no warning
    // bound, the label reads zero instead.
    if (m_EarlyWarning && !investigate) return m_LabelArmy->SetText(Format::Text(kArmy, kUnknown));
    const int count = m_EarlyWarning ? m_EarlyWarning->info.totalCount : 0;
    m_LabelArmy->SetText(Format::Text(kArmy, IsShowAccurateArmyCount ? count : UI_EarlyWarning::GetNumber(count)));
}

void EarlyWarningMessage::SetFleetName() {
    if (!m_LabelFleetName || !m_EarlyWarning) return;
    const int serial = SysPluginShip::GetTroopSerialNumByTroopID(m_EarlyWarning->info.TroopId);
    // Serial 1 gives text 203100009, and any other serial gives 203100010.
    m_LabelFleetName->SetText(SysPlugin::Sys_GetTextData(kFirstFleet + (serial == 1 ? 0 : 1)));
    m_LabelFleetName->SetActive(true);
}

void EarlyWarningMessage::SetResource() {
    if (!m_LabelArmy) return;
    // A transport has no army to show, so its load takes over the army label, and totalCount is
    // read as the load.
    m_LabelArmy->SetText(Format::Text(kLoad, m_EarlyWarning ? m_EarlyWarning->info.totalCount : 0));
}

void EarlyWarningMessage::SetFortress() {
    if (!m_LabelFortress || !m_EarlyWarning) return;
    const int kind = m_EarlyWarning->info.EarlyWarningDesType;
    // The kind is an index into kTargets, which has eight entries: 2 gives text 201000019, while 8
    // and above leave the label as it was.
    if (kind >= static_cast<int>(std::size(kTargets))) return;
    m_LabelFortress->SetText(Format::Fill("[u]{0}[/u]", Format::GetTextData(kTargets[kind])));
}

void EarlyWarningMessage::SetHeroIcon(const Ref<UITroopInfoIconHero>& hero, int heroID, int lv) {
    if (!hero) return;
    const FormatInfoHeroItemInfo record = HeroInfoMgr::Instance().GetNormalHeroFormatInfoHeroItemInfo(heroID);
    // An id of 0 in the record means that no such hero was found, and the icon is left untouched.
    if (record.m_DataID == 0) return;
    hero->SetUp();
    hero->SetDepth(kHeroDepth);
    hero->SetIcon(record.m_IconName);
    hero->SetBgSpirte(record.m_BgType);
    hero->SetFrameSprite(record.m_FrameType);
    if (const Ref<ui::Label> level = hero->GetNode()->Find<ui::Label>("Label")) {
        level->SetText(std::to_string(lv));
        // Lifts the level to depth 1100, clear of the portrait at 1000, so that it is not covered.
        level->SetDepth(kHeroDepth + 100);
    }
}

void EarlyWarningMessage::SetHeroNoneIcon(const Ref<Node>& iconHero, int depth) {
    if (!iconHero) return;
    StackFrom(depth, {iconHero->Find<ui::Element>("Bg"), iconHero->Find<ui::Element>("Frame"),
                      iconHero->Find<ui::Element>("Icon")});
}

std::string EarlyWarningMessage::TimeText(int secondsLeft) {
    // Zero and negative values both give the zero time, so an arrival that has passed does not run
    // below it.
    return secondsLeft < 1 ? "00:00:00" : Format::ConvertToTimeFormat(secondsLeft);
}

void EarlyWarningMessage::UpdateTime() {
    const auto now = static_cast<float>(engine::Time::Real());
    // May be called every frame, but does its work once a second: after a count at 10.0, a call at
    // 10.5 returns and one at 11.0 counts again. m_Counted lets the first call through, when
    // m_LastUpdateTime holds no real time yet.
    if (m_Counted && now - m_LastUpdateTime < 1) return;
    m_Counted = true;
    m_LastUpdateTime = now;
    if (!m_LabelTime) return;
    if (!m_EarlyWarning) return m_LabelTime->SetText(TimeText(0));
    // A start of 1000 and a total of 60 at server time 1070 leave -10, which TimeText shows as
    // zero.
    const EarlyWarningInfo& info = m_EarlyWarning->info;
    // The arrival is counted in signed 32 bits, so one that has passed reads zero.
    const auto left = static_cast<int32_t>(info.StartTime + info.TotalTime - SysPlugin::GetServerTime());
    m_LabelTime->SetText(TimeText(left));
}

void EarlyWarningMessage::UpdateData() {
    OnStatusChanged();
    if (m_SubMessage) m_SubMessage->SetData();
    Reposition();
}

// Called by the warning itself and by UpdateData. The two marks exclude each other, and a row
// without a warning counts as shut down.
void EarlyWarningMessage::OnStatusChanged() {
    const bool active = m_EarlyWarning && m_EarlyWarning->IsActive;
    ShowIfPresent(m_IconStatus, !active);
    ShowIfPresent(m_IconEffect, active);
}

void EarlyWarningMessage::Reposition() {
    // The sub-message is laid out first, so that whoever listens to OnReposition finds it in its
    // new place.
    if (m_SubMessage) m_SubMessage->Reposition();
    OnReposition();
}

void EarlyWarningMessage::AddSubMessage(Ref<WarningSubMessage> sub) {
    m_SubMessage = std::move(sub);
    // The parent is set before the data, so the sub-message already knows its row when it fills
    // itself. The sub-message must not be null here.
    m_SubMessage->SetParent(this);
    m_SubMessage->SetData();
}

void EarlyWarningMessage::Clear() {
    if (m_SubMessage) m_SubMessage->Clear();
    // The warning is shared and can outlive this row; a status change after this point would
    // otherwise call into a destroyed message. It has to happen before the reference is dropped on
    // the next line.
    if (m_EarlyWarning) m_EarlyWarning->onStatusChanged = nullptr;
    m_EarlyWarning = nullptr;
    m_SubMessage = nullptr;
    OnReposition = nullptr;
    GetNode()->Destroy();
}

void EarlyWarningMessage::OnButtonToggleStatusClick() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // Only the manager is told, by the moving object's id; the icons are left to OnStatusChanged.
    if (m_EarlyWarning) EarlyWarningMgr::Instance()->ToggleActive(m_EarlyWarning->info.moveObjId);
}

void EarlyWarningMessage::OnButtonSwitchClick() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (m_SubMessage) {
        m_SubMessage->ToggleActive();
        // Read after the toggle, so the arrow follows the new state: 180 degrees when open, 0 when
        // closed.
        if (m_ToggleSwitch) m_ToggleSwitch->SetLocalEuler({0, 0, m_SubMessage->IsActive() ? 180.0f : 0.0f});
    }
    Reposition();
}

void EarlyWarningMessage::OnBuutonJumpClick() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // Checked before the window is unloaded, so a tap that fails here leaves it open.
    if (!MainUIMgr::instance || !m_EarlyWarning || !FlowMgr::instance) return;
    // A copy and not a reference, because unloading the scene can take this row and its hold on
    // the warning with it. From there on only locals and the global managers are used.
    const EarlyWarningInfo info = m_EarlyWarning->info;
    FlowMgr::instance->UnLoadScene(Scene::EarlyWarning);
    const auto map = static_cast<int>(info.MapId);
    const auto x = static_cast<int>(info.WorldToX);
    const auto y = static_cast<int>(info.WorldToY);
    if (FlowMgr::GetCurrSceneIdx() == Scene::Home) {
        MainUIMgr::instance->EnterGalaxy(map, x, y, true);
    } else if (GalaxyMain::instance) {
        // The view takes the map id as the first coordinate, followed by the target's x and y.
        // From the home scene the galaxy has to be entered first, with the same target.
        GalaxyMain::instance->ChangeView(Vec3{static_cast<float>(map), static_cast<float>(x), static_cast<float>(y)},
                                         true);
    }
}
