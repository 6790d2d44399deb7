/*
 * Fills the head of a battle report and wires the report's buttons. SetReport and SetPVPReport
 * each run Common, which reads the map places and the viewer's result, and only then bind the
 * taps, because a tap copies the place it is given. SetReport counts losses from units in the
 * simulator and picks the captains' portraits; SetPVPReport takes figures already held by the
 * report and leaves the portraits alone. Each portrait is drawn by its own camera into a texture,
 * which the title binds to a picture when it is enabled.
 */
#include "client/mail/report_views/BlockBattleTitle.h"
#include "client/core_bridge/TextId.h"

#include "client/battle/PlayerBattleMain.h"
#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/ReportPlaces.h"
#include "client/mail/report_views/SpaceStationRenderTexture.h"
#include "client/mail/report_views/StatisticsBlockScr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/effects/WidgetMaterial.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(BlockBattleTitle);
REGISTER_COMPONENT(BlockBattleBtn);
REGISTER_COMPONENT(CmdRenderTexture);

namespace {

// Takes a player ID as its argument: SetPVPReport shows the defender by ID, not by name.
constexpr TextId kUnnamedPlayer{955000110};

// Written only by SetPVPReport; SetReport switches between two title nodes instead of changing
// their text.
constexpr TextId kWon = 266;
constexpr TextId kLost = 267;
// Goes with the material's grey switch in Grey; green and blue drop to 0.8, which leaves a faint
// red cast.
constexpr Color kLoser{1, 0.8F, 0.8F, 1};
constexpr Color kWonText = Color::Bytes(164, 207, 216);
constexpr Color kLostText = Color::Bytes(255, 135, 107);

// Map 3 at 120, 45 reads "G:3 X:120 Y:45".
std::string PlaceText(const UserMapInfo& place) {
    return Format::Fill("G:{0} X:{1} Y:{2}", place.map_id, place.map_x, place.map_y);
}

// The place is captured by value, so a tap keeps the place it was set with even after Common
// resets the members. For the same reason, call this after Common has read the places.
void Tap(const Ref<Node>& target, const UserMapInfo& place) {
    if (!target) return;
    ui::Listen(target).click = Action<Ref<Node>>::Ownerless([place](Ref<Node>) { ReportPlaces::ShowOnMap(place); });
}

/// The grey that a losing commander takes; one material for each picture, made when it has none.
WidgetMaterial& CommanderMaterial() {
    // Serves only as the source of copies. Grey writes a value into a picture's material, so
    // sharing this one directly would turn both commanders grey together.
    static WidgetMaterial material{"Unlit/Transparent Commander"};
    return material;
}

}  // namespace

// A commander's portrait

Ref<engine::RenderTexture> CmdRenderTexture::Texture() {
    return DrawHologramLayer(m_Camera, m_Texture, kTextureSize, kTextureSize);
}

// Nothing is corrected until Texture() has made a texture, so a portrait without a camera keeps
// its inherited scale.
void CmdRenderTexture::OnLateFrame() {
    if (m_Texture) KeepWorldScaleOne(GetNode());
}

// Replaces the portrait: the old one is discarded first, then the new one is cloned, moved to the
// camera's layer and reduced to its half or full figure.
void CmdRenderTexture::SetCmdID(int ID, bool, bool IsHalf) {
    // Called for its effect, not its result: the texture is in place even if nobody has asked for
    // it yet.
    Texture();
    // The camera may be one of the children, and discarding it with the old portrait would leave
    // nothing to draw the next one.
    const Ref<Node> keep = m_Camera ? m_Camera->GetNode() : Ref<Node>();
    // The loop walks its own copy of the list, so discarding children does not disturb it.
    const std::vector<Ref<Node>> children = GetNode()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child != keep) Discard(*child);
    }
    // ID 7 asks for "Spine/Prefabs/Spine_0007", and the default 32 for "Spine/Prefabs/Spine_0032".
    // If neither loads, the method ends with the old portrait already gone.
    Ref<Node> source = LoadPart(engine::Compose("Spine/Prefabs/Spine_{0:0000}", ID));
    if (!source) source = LoadPart(engine::Compose("Spine/Prefabs/Spine_{0:0000}", DefaultID));
    if (!source) return;
    const Ref<Node> portrait = source->Clone(GetNode());
    TransformTool::ChangeLayersRecursively(portrait, SpaceStationRenderTexture::kLayer);
    PlaceUnder(portrait, nullptr);
    portrait->SetActive(true);
    // Children are told apart by name. One whose name holds neither word stays as the prefab has
    // it; if a name held both, the "Full" test would decide, as it comes last.
    for (const Ref<Node>& child : portrait->Children()) {
        if (child->Name().find("Half") != std::string::npos) child->SetActive(IsHalf);
        if (child->Name().find("Full") != std::string::npos) child->SetActive(!IsHalf);
    }
}

// The title

BlockBattleTitle::Losses BlockBattleTitle::CountLosses(const std::vector<int>& units) {
    // Every unit starts as left and is taken off only when found dead or damaged, so left, dead
    // and damaged always add up to the size of the list.
    Losses losses{.left = static_cast<int>(units.size())};
    for (const int unit : units) {
        int cur = 0;
        int max = 0;
        // A unit whose hit points cannot be read stays counted as left and adds no lost power.
        if (!SysPluginBattleSingle::FuncBattle_GetUnitHP(unit, cur, max)) continue;
        // With a maximum of 100, a unit at 0 is dead, one at 50 is damaged and one at 51 still
        // counts as left.
        if (cur < 1) {
            ++losses.dead;
        } else if (static_cast<float>(cur) <= static_cast<float>(max) * 0.5F) {
            ++losses.damaged;
        } else {
            continue;
        }
        --losses.left;
        // Reached for dead and damaged units alike; the power is not scaled by the hit points
        // lost.
        losses.power += SysPluginBattleSingle::FuncBattle_GetUnitPower(unit);
    }
    return losses;
}

void BlockBattleTitle::OnEnabled() {
    ShowIfPresent(RenderTextureRoot, true);
    // SetReport looks up captains only when the plugin exists, so without it both portraits are
    // filled here.
    if (!SysPlugin::instance) {
        if (m_AtkCmdRT) m_AtkCmdRT->SetCmdID(0, false, true);
        if (m_DefCmdRT) m_DefCmdRT->SetCmdID(0, false, true);
    }
    for (const Ref<ui::Picture>& picture : {m_AtkMainCmd, m_DefMainCmd}) {
        // A picture that already has a material is skipped, so enabling the block again makes no
        // second copy.
        if (!picture || picture->GetMaterial()) continue;
        picture->SetMaterial(m_CommanderCopies.emplace_back(CommanderMaterial().Get()->Copy()));
    }
    // The texture can be bound before any captain is chosen; a later SetCmdID changes what is
    // drawn into it, not the binding.
    if (m_AtkMainCmd && m_AtkCmdRT) m_AtkMainCmd->SetTexture(m_AtkCmdRT->Texture());
    if (m_DefMainCmd && m_DefCmdRT) m_DefMainCmd->SetTexture(m_DefCmdRT->Texture());
}

void BlockBattleTitle::OnDisabled() {
    ShowIfPresent(RenderTextureRoot, false);
}

// Destroys only the copies made in OnEnabled; the shared source and any material a picture came
// with are left alone.
void BlockBattleTitle::OnDestroyed() {
    for (const Ref<engine::Material>& copy : m_CommanderCopies)
        if (copy) copy->Destroy();
}

// Chooses between a one-digit and a two-digit layout by switching the labels' parents. Level 7
// writes "7" to the single label; level 12 writes "2" to ones and "1" to tens. The tens label's
// parent is not switched here, only that of ones.
void BlockBattleTitle::ShowVip(const Ref<ui::Label>& single, const Ref<ui::Label>& ones, const Ref<ui::Label>& tens,
                               int vip) {
    if (single && single->GetNode()->Parent()) single->GetNode()->Parent()->SetActive(vip < 10);
    if (ones && ones->GetNode()->Parent()) ones->GetNode()->Parent()->SetActive(vip > 9);
    if (vip > 9) {
        SetTextIfPresent(ones, std::to_string(vip % 10));
        SetTextIfPresent(tens, std::to_string(vip / 10));
    } else {
        SetTextIfPresent(single, std::to_string(vip));
    }
}

void BlockBattleTitle::Common(const BattleReportBase& report, bool withEvent) {
    // Clears the places of a previous report. Without an event, m_EvtMap keeps its default values,
    // and both the position label and the event tap use those.
    m_AtkMap = {};
    m_DefMap = {};
    m_EvtMap = {};
    report.GetAtkMap(m_AtkMap.map_id, m_AtkMap.map_x, m_AtkMap.map_y);
    report.GetDefMap(m_DefMap.map_id, m_DefMap.map_x, m_DefMap.map_y);
    if (withEvent) report.GetEvtMap(m_EvtMap.map_id, m_EvtMap.map_x, m_EvtMap.map_y);
    SetTextIfPresent(m_AtkerPos, PlaceText(m_AtkMap));
    SetTextIfPresent(m_DeferPos, PlaceText(m_DefMap));
    SetTextIfPresent(m_EventPos, PlaceText(m_EvtMap));
    // Win and lose here are the viewer's, whichever side that was; the commanders' grey and
    // effects follow the attacker's result instead.
    const bool win = report.IsWinner(SysPluginPlayer::GetUserID());
    ShowIfPresent(m_WinBanner, win);
    ShowIfPresent(m_LoseBanner, !win);
    if (m_TitleBg) m_TitleBg->SetColor(win ? m_TitlebgColorWin : m_TitlebgColorLose);
    ShowIfPresent(m_TitleDecoWin, win);
    ShowIfPresent(m_TitleDecoLose, !win);
    SetTextIfPresent(m_AtkLv, "Lv\n" + std::to_string(report.AtkLv()));
    SetTextIfPresent(m_DefLv, "Lv\n" + std::to_string(report.DefLv()));
    ShowVip(m_AtkVipLv1, m_AtkVipLv21, m_AtkVipLv22, report.AtkVipLv());
    ShowVip(m_DefVipLv1, m_DefVipLv21, m_DefVipLv22, report.DefVipLv());
}

// Before OnEnabled has given the picture a material only the tint takes effect. Passing false
// restores both, so a reused block shows a former loser in full colour.
void BlockBattleTitle::Grey(const Ref<ui::Picture>& picture, bool grey) {
    if (!picture) return;
    if (const Ref<engine::Material>& material = picture->GetMaterial()) material->SetFloat("_IsGray", grey ? 1 : 0);
    picture->SetColor(grey ? kLoser : Color::White());
}

void BlockBattleTitle::SetReport(Shared<BattleReportBase> Report, const std::vector<int>& AtkIDList,
                                 const std::vector<int>& DefIDList) {
    if (!Report) return;
    const int64_t self = SysPluginPlayer::GetUserID();
    SetTextIfPresent(m_AtkerName, Report->AtkPlayerName());
    SetTextIfPresent(m_DeferName, Report->DefPlayerName());
    Common(*Report, true);
    const bool win = Report->IsWinner(self);
    ShowIfPresent(m_TitleTextWin, win);
    ShowIfPresent(m_TitleTextLose, !win);
    const bool allLost = Report->IsAllDestroy(self);
    // If the viewer lost everything, no captain is looked up and the portraits stay as they were.
    if (SysPlugin::instance && !allLost) {
        if (const auto ship = SysPluginMail::GetBattleReportAtkShipInfo(Report->ID(), 0); ship && m_AtkCmdRT) {
            m_AtkCmdRT->SetCmdID(ship->CaptainId, false, true);
        }
        // In an NPC battle only the attacker's captain is looked up.
        if (!Report->IsNpcBattle()) {
            if (const auto ship = SysPluginMail::GetBattleReportDefShipInfo(Report->ID(), 0); ship && m_DefCmdRT) {
                m_DefCmdRT->SetCmdID(ship->CaptainId, false, true);
            }
        }
    }
    // Exactly one commander is greyed, and the other one gets the effect further down.
    const bool attackerWon = Report->IsAtkWin();
    Grey(m_AtkMainCmd, !attackerWon);
    Grey(m_DefMainCmd, attackerWon);
    const Losses atk = CountLosses(AtkIDList);
    const Losses def = CountLosses(DefIDList);
    for (const auto& [label, value] :
         {std::pair{m_AtkPowerLost, atk.power}, std::pair{m_DefPowerLost, def.power},
          std::pair{m_AtkDmgCnt, atk.damaged}, std::pair{m_DefDmgCnt, def.damaged}, std::pair{m_AtkDeadCnt, atk.dead},
          std::pair{m_DefDeadCnt, def.dead}, std::pair{m_AtkLeftCnt, atk.left}, std::pair{m_DefLeftCnt, def.left}}) {
        SetTextIfPresent(label, std::to_string(value));
    }
    ShowIfPresent(m_AtkCmdEffect, attackerWon);
    ShowIfPresent(m_DefCmdEffect, !attackerWon);
    Tap(m_AtkerBtn, m_AtkMap);
    Tap(m_DeferBtn, m_DefMap);
    Tap(m_EventBtn, m_EvtMap);
    // Against an NPC the replay needs at least one attacking ship in the report; otherwise it is
    // offered unless the viewer lost everything, when the hint is shown instead.
    bool replay = true;
    if (Report->IsNpcBattle()) {
        ShowIfPresent(m_HintAllDestroy, false);
        replay = SysPluginMail::GetBattleReportAtkShipCount(Report->ID()) != 0;
    } else {
        ShowIfPresent(m_HintAllDestroy, allLost);
        replay = !allLost;
    }
    ShowIfPresent(m_BtnReplay, replay);
    if (replay && m_BtnReplay) {
        m_BtnReplay->onClick.Set(Action<>::Ownerless([Report] { RePlayBlockScr::SetRePlayMonsterBattle(Report, 0); }));
    }
}

void BlockBattleTitle::SetPVPReport(Shared<BaseWarBattleReport> Report) {
    if (!Report) return;
    SetTextIfPresent(m_AtkerName, Report->AtkPlayerName());
    SetTextIfPresent(m_DeferName, Format::Text(kUnnamedPlayer, Report->DefPlayerID()));
    Common(*Report, false);
    const bool win = Report->IsWinner(SysPluginPlayer::GetUserID());
    // One node serves both results: the lose title is always shown, and its label takes the colour
    // and text of the actual result.
    ShowIfPresent(m_TitleTextWin, false);
    ShowIfPresent(m_TitleTextLose, true);
    if (m_TitleTextLose) {
        if (const Ref<ui::Label> label = m_TitleTextLose->FindInChildren<ui::Label>(true)) {
            label->SetColor(win ? kWonText : kLostText);
            label->SetText(SysPlugin::Sys_GetTextData(win ? kWon : kLost));
        }
    }
    ShowIfPresent(m_HintAllDestroy, false);
    // These figures are shown as they stand, so the report must have been calculated before it is
    // passed in.
    const BaseWarBattleReport::CalculateData& counted = Report->m_CalculateData;
    for (const auto& [label, value] :
         {std::pair{m_AtkPowerLost, counted.AtkLostPower}, std::pair{m_DefPowerLost, counted.DefLostPower},
          std::pair{m_AtkDmgCnt, counted.AtkDmgCnt}, std::pair{m_DefDmgCnt, counted.DefDmgCnt},
          std::pair{m_AtkDeadCnt, counted.AtkDeadCnt}, std::pair{m_DefDeadCnt, counted.DefDeadCnt},
          std::pair{m_AtkLeftCnt, counted.AtkLeftCnt}, std::pair{m_DefLeftCnt, counted.DefLeftCnt}}) {
        SetTextIfPresent(label, std::to_string(value));
    }
    ShowIfPresent(m_AtkCmdEffect, Report->IsAtkWin());
    ShowIfPresent(m_DefCmdEffect, !Report->IsAtkWin());
    Tap(m_AtkerBtn, m_AtkMap);
    Tap(m_DeferBtn, m_DefMap);
    Tap(m_EventBtn, m_EvtMap);
    if (m_BtnReplay) m_BtnReplay->onClick.Set(Action<>::Ownerless([Report] { PlayerBattleMain::PlayReport(Report); }));
}

// The buttons

void BlockBattleBtn::SetBuffBtnClick(ReportAction callback, Shared<BattleReportBase> Report) {
    // The action keeps its own callback and report, so neither has to be held by the caller until
    // the tap.
    if (m_BtnBuff) m_BtnBuff->onClick.Set(Action<>::Ownerless([callback, Report] { callback(Report); }));
}

void BlockBattleBtn::SetDetailBtnClick(DetailAction callback, Shared<BattleReportBase> Report,
                                       const std::vector<int>& AtkIDList, const std::vector<int>& DefIDList) {
    if (!m_BtnBattleDetail) return;
    // Both lists are copied into the action, so the caller's vectors may change or go away before
    // the tap.
    m_BtnBattleDetail->onClick.Set(
        Action<>::Ownerless([callback, Report, AtkIDList, DefIDList] { callback(Report, AtkIDList, DefIDList); }));
}

void BlockBattleBtn::SetPVPBuffBtnClick(PvpAction callback, Shared<BaseWarBattleReport> Report) {
    // Uses the same button as SetBuffBtnClick, so whichever of the two was called last decides
    // what a tap does.
    if (m_BtnBuff) m_BtnBuff->onClick.Set(Action<>::Ownerless([callback, Report] { callback(Report); }));
}

void BlockBattleBtn::SetPVPDetailBtnClick(PvpDetailAction callback, Shared<BaseWarBattleReport> Report,
                                          const std::vector<int>& AtkIDList, const std::vector<int>& DefIDList) {
    if (!m_BtnBattleDetail) return;
    m_BtnBattleDetail->onClick.Set(
        Action<>::Ownerless([callback, Report, AtkIDList, DefIDList] { callback(Report, AtkIDList, DefIDList); }));
}
