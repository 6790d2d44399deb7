/*
 * Shows one captain's level and experience and plays a three-step effect when the level changes.
 * SetCaptainInstID loads the captain's records and then calls Refresh, which reads fresh figures,
 * compares them with those of the last Refresh and redraws. The figures come from the captain
 * selected in HeroInfoMgr, while the level cap and the portrait follow m_CaptainInstID, so both
 * must point to the same captain.
 */
#include "client/shop/UI_UseStateHeroExp.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/fleet/troops/UITroopInfoIconTroop.h"
#include "client/shop/SpeedUpParts.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_UseStateHeroExp);

namespace {

constexpr TextId kLevelUp{206000018}, kPowerUp{206000020}, kTroopsUp{206000019};
constexpr float kEffectSeconds = 1;
constexpr Vec3 kEffectRise{0, 50, 0};

}  // namespace

void UI_UseStateHeroExp::SetCaptainInstID(int aHeroID) {
    if (m_HeroIcon) m_HeroIcon->SetUp();
    DataInitByCaptainInsID(aHeroID);
    Refresh();
}

void UI_UseStateHeroExp::DataInitByCaptainInsID(int ID) {
    m_CaptainInstID = ID;
    _ins = SysPluginCaptain::GetCaptainInstance(ID);
    // The type data hangs on the instance: with no instance it is emptied too, so the name of an
    // earlier captain can't remain.
    _type_data = _ins ? SysPluginData::GetCaptainTypeData(_ins->m_DataID) : Maybe<CaptainTypeData>();
}

void UI_UseStateHeroExp::Refresh() {
    HeroInfoMgr& captains = HeroInfoMgr::Instance();
    if (m_HeroIcon) m_HeroIcon->SetIconTroopType(UITroopInfoIconTroop::IconTroopType::EXP_ADD);
    // Kept before the fields are overwritten, as the effect shows differences: power going from
    // 900 to 960 gives 60.
    const int oldLevel = m_CurLv, oldPower = m_PowerCount, oldTroops = m_TroopCount;
    m_PowerCount = captains.GetHeroPowerBySelectHero();
    int troops1 = 0, troops2 = 0, troops3 = 0;
    captains.GetHeroTroopCountBySelectHero(troops1, troops2, troops3);
    m_TroopCount = troops1 + troops2;
    captains.GetHeroLvAndExpBySelectHero(m_CurLv, m_MaxLv, m_FromExp, m_ToExp, m_CurExp);
    // The first Refresh only sets the base. Without the m_InitData test, a captain of level 12
    // would seem to rise from the default level 1.
    if (m_CurLv != oldLevel && m_InitData) {
        m_DeltaPowerCount = m_PowerCount - oldPower;
        m_DeltaTroopCount = m_TroopCount - oldTroops;
        DoLvUpEffect();
    }
    int shown = m_CurExp, goal = m_ToExp - m_FromExp;
    // At the cap the bar is drawn full with the span of the level before: bounds of 5000 and 8000
    // show 3000/3000. m_CurExp is set to match, so HeroCurrExp equals HeroGoalExp.
    if (m_CurLv >= SysPluginCaptain::GetCaptainMaxLV(m_CaptainInstID)) {
        int from = 0, to = 0;
        SysPluginCaptain::GetCaptainExpDetail(m_CaptainInstID, m_CurLv - 1, from, to);
        shown = goal = to - from;
        m_CurExp = shown;
    }
    m_GoalExp = goal;
    SetExpText(shown, goal);
    if (m_HeroIcon && _ins) {
        m_HeroIcon->LoadIconHero(_ins->m_DataID, m_CurLv, false);
        m_HeroIcon->GetNode()->SetActive(true);
    }
    if (m_HeroName) m_HeroName->SetText(_type_data ? SysPlugin::Sys_GetTextData(_type_data->m_NameID) : std::string());
    if (m_HeroLV) m_HeroLV->SetText(Format::Text(LevelMarks::kLevel, m_CurLv));
    m_InitData = true;
}

void UI_UseStateHeroExp::SetExpText(int now, int goal) {
    if (m_HeroExp) {
        m_HeroExp->SetText(engine::Concat(Format::ValueFormat(now), "[-]/", Format::ValueFormat(goal), "XP"));
    }
    if (!m_ExpBar) return;
    // A goal of zero or less gives a full bar and avoids the division.
    m_ExpBar->SetValue(goal > 0 ? static_cast<float>(now) / static_cast<float>(goal) : 1.f);
    // Passing the bar's own value moves the prediction back to the present state, in place of what
    // SetPredicValue last drew.
    DrawPrediction(m_ExpBar, m_ExpBar->Value());
}

void UI_UseStateHeroExp::SetPredicValue(float value) {
    DrawPrediction(m_ExpBar, value);
}

void UI_UseStateHeroExp::DoLvUpEffect() {
    if (!Lbl_LvUpEffect) Lbl_LvUpEffect = Find<ui::Label>("Hero_Data/Lbl_LvUpEffect");
    m_TweenRound = 0;
    // Called directly to start round 0; after that, the end of each rise calls it for the next
    // round.
    OnFinishedEvent();
}

void UI_UseStateHeroExp::OnFinishedEvent() {
    if (!Lbl_LvUpEffect) return;
    std::string text;
    switch (m_TweenRound) {
        case 0: text = Format::GetTextData(kLevelUp); break;
        case 1: text = Format::Text(kPowerUp, m_DeltaPowerCount); break;
        case 2: text = Format::Text(kTroopsUp, m_DeltaTroopCount); break;
        // Round 3 ends here without a new tween, which stops the chain.
        default: return;
    }
    ++m_TweenRound;
    const Ref<Node> label = Lbl_LvUpEffect->GetNode();
    Lbl_LvUpEffect->SetText(text);
    // The round before faded the label to 0, so it has to be made visible again.
    Lbl_LvUpEffect->SetAlpha(1);
    ui::TweenTo<ui::TweenAlpha>(label, 0, kEffectSeconds);
    const Vec3 start = label->LocalPosition();
    const Ref<ui::TweenPosition> rise = ui::TweenTo<ui::TweenPosition>(label, start + kEffectRise, kEffectSeconds);
    // Added before the handler for the next round, which reads the label's position as its start.
    // Without this reset the rounds would begin 0, 50 and 100 units above the resting place.
    rise->onFinished += Action<>::Ownerless([label, start] {
        if (label) label->SetLocalPosition(start);
    });
    rise->onFinished += {this, &UI_UseStateHeroExp::OnFinishedEvent};
}
