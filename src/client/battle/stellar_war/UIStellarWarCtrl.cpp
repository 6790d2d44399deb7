#include "client/battle/stellar_war/UIStellarWarCtrl.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UIStellarWarHPCtrl);
REGISTER_COMPONENT(UIStellarWarCtrl);

namespace {

constexpr int kRounds = 10;
constexpr int kWaves = 10;
constexpr float kWaveSeconds = 2;
constexpr const char* kKindNames[] = {"T0", "T1", "T2", "T3"};

struct LabelColours {
    const char* name;
    const char* power;
    const char* bar;
};
constexpr LabelColours kAttacking{"#e8f5f9ff", "#9ee7ffff", "#50f9ffff"};
constexpr LabelColours kDefending{"#ff8150ff", "#ff5f40ff", "#ff5f40ff"};
constexpr LabelColours kSpecial{"#d4ffb5ff", "#a6ff46ff", "#c4ff51ff"};

Color Colour(const char* hex) {
    return Color::Parse(hex).value_or(Color::White());
}

void SetBar(const Ref<ui::ProgressBar>& bar, float value) {
    if (bar) bar->SetValue(value);
}

}  // namespace

// One label

void UIStellarWarHPCtrl::OnCreated() {
    m_RankSprite = Find<ui::Sprite>("Rank");
    m_NameLabel = Find<ui::Label>("Name");
    m_PowerLabel = Find<ui::Label>("Power");
    m_BarSprite = Find<ui::Sprite>("Bar");
}

void UIStellarWarHPCtrl::SetName(const std::string& name) {
    SetTextIfPresent(m_NameLabel, name);
}

void UIStellarWarHPCtrl::SetPower(int power) {
    SetTextIfPresent(m_PowerLabel, std::to_string(power));
}

void UIStellarWarHPCtrl::SetRank(int rank) {
    if (!m_RankSprite) return;
    m_RankSprite->SetSprite(rank >= 1 && rank <= 5 ? Format::Fill("ranking_{0:00}", rank) : std::string());
}

void UIStellarWarHPCtrl::SetColor(int colorState) {
    const LabelColours& colours = colorState == 0 ? kAttacking : colorState == 1 ? kDefending : kSpecial;
    if (m_NameLabel) m_NameLabel->SetColor(Colour(colours.name));
    if (m_PowerLabel) m_PowerLabel->SetColor(Colour(colours.power));
    if (m_BarSprite) m_BarSprite->SetColor(Colour(colours.bar));
}

// The HUD

std::string UIStellarWarCtrl::ThousandsCommaString(int number) {
    std::string text;
    while (number >= 1000) {
        text = Format::Fill(",{0:000}", number % 1000) + text;
        number /= 1000;
    }
    return std::to_string(number) + text;
}

std::string UIStellarWarCtrl::TimeText(int lastSec) {
    return Format::Fill("{0}:{1:00}", lastSec / 60, lastSec % 60);
}

void UIStellarWarCtrl::OnCreated() {
    m_Main = Find("Main");
    m_End = Find("End");
    m_Wave = Find("Wave");
    m_Labels = Find("Labels");
    m_UICam = Find<ui::UiCamera>("Camera");
    m_HPTemplate = Find<UIStellarWarHPCtrl>("Labels/HPTemplate");
    if (m_HPTemplate) m_HPTemplate->GetNode()->SetActive(false);
    LabelPlanetName = Find<ui::Label>("Main/Top/PlanetName");
    LabelRound = Find<ui::Label>("Main/Top/Round");
    LabelWave = Find<ui::Label>("Main/Top/Wave");
    LabelTime = Find<ui::Label>("Main/Top/Time");
    BtnExit = Find<ui::Button>("Main/BtnExit");
    BtnEndReplay = Find<ui::Button>("End/Panel/Replay");
    BtnEndBack = Find<ui::Button>("End/Panel/Back");
    for (const bool atk : {true, false}) {
        SidePanel& side = Side(atk);
        const std::string root = atk ? "Main/Atk/" : "Main/Def/";
        side.power = Find<ui::Label>(root + "Power");
        side.bar = Find<ui::ProgressBar>(root + "Bar");
        for (int t = 0; t < kKinds; ++t) {
            const std::string kind = root + "Types/" + kKindNames[t] + "/";
            side.typeCount[static_cast<std::size_t>(t)] = Find<ui::Label>(kind + "Count");
            side.typePower[static_cast<std::size_t>(t)] = Find<ui::Label>(kind + "Power");
            side.typeBar[static_cast<std::size_t>(t)] = Find<ui::ProgressBar>(kind + "Bar");
        }
    }
    ShowIfPresent(m_Wave, false);
    SwitchMain();
}

void UIStellarWarCtrl::SetPlanetName(const std::string& name) {
    SetTextIfPresent(LabelPlanetName, name);
}

void UIStellarWarCtrl::SetRound(int round) {
    SetTextIfPresent(LabelRound, Format::Fill("ROUND {0}/{1}", round, kRounds));
}

void UIStellarWarCtrl::SetWave(int wave) {
    SetTextIfPresent(LabelWave, Format::Fill("WAVE {0}/{1}", wave, kWaves));
}

void UIStellarWarCtrl::SetTime(int lastSec) {
    SetTextIfPresent(LabelTime, TimeText(lastSec));
}

void UIStellarWarCtrl::SetTotalPower(bool isAtk, int power) {
    Side(isAtk).total = power;
}

void UIStellarWarCtrl::SetCurrPower(bool isAtk, int power) {
    SidePanel& side = Side(isAtk);
    side.current = power;
    SetTextIfPresent(side.power, ThousandsCommaString(power));
    SetBar(side.bar, engine::Share(power, side.total));
}

void UIStellarWarCtrl::SetTypeCount(bool isAtk, int count, int type) {
    if (type < 0 || type >= kKinds) return;
    SidePanel& side = Side(isAtk);
    side.count[static_cast<std::size_t>(type)] = count;
    SetTextIfPresent(side.typeCount[static_cast<std::size_t>(type)], std::to_string(count));
}

void UIStellarWarCtrl::SetTypeTotalPower(bool isAtk, int power, int type) {
    if (type < 0 || type >= kKinds) return;
    Side(isAtk).typeTotal[static_cast<std::size_t>(type)] = power;
}

void UIStellarWarCtrl::SetTypeCurrPower(bool isAtk, int power, int type) {
    if (type < 0 || type >= kKinds) return;
    SidePanel& side = Side(isAtk);
    const auto t = static_cast<std::size_t>(type);
    side.typeCurrent[t] = power;
    SetTextIfPresent(side.typePower[t], ThousandsCommaString(power));
    SetBar(side.typeBar[t], engine::Share(power, side.typeTotal[t]));
}

void UIStellarWarCtrl::ShowWave() {
    if (!m_Wave) return;
    m_Wave->SetActive(true);
    m_WaveTask.Stop();
    m_WaveTask = Start(HideWaveLater());
}

Task UIStellarWarCtrl::HideWaveLater() {
    co_await Wait::Seconds(kWaveSeconds);
    if (m_Wave) m_Wave->SetActive(false);
}

void UIStellarWarCtrl::SwitchEnd() {
    ShowIfPresent(m_Main, false);
    ShowIfPresent(m_End, true);
}

void UIStellarWarCtrl::SwitchMain() {
    ShowIfPresent(m_Main, true);
    ShowIfPresent(m_End, false);
}

void UIStellarWarCtrl::Place(const Ref<Node>& target, const Ref<Node>& label) const {
    if (!target || !label || !m_MainSceneCam || !m_UICam) return;
    const Vec3 screen = m_MainSceneCam->WorldToScreen(target->Position());
    const Vec3 world = m_UICam->ScreenToWorld({screen.x, screen.y, 0});
    const Ref<Node> parent = label->Parent();
    label->SetLocalPosition(parent ? parent->ToLocal(world) : world);
}

Ref<UIStellarWarHPCtrl> UIStellarWarCtrl::GenerateHPFollow(const Ref<Node>& target, int state) {
    if (!m_MainSceneCam) {
        engine::Log::Error("UIStellarWarCtrl's m_MainSceneCam is null.");
        return nullptr;
    }
    if (!target || !m_HPTemplate || HasHPFollow(target)) return nullptr;
    const Ref<Node> copy = m_HPTemplate->GetNode()->Clone(m_HPTemplate->GetNode()->Parent());
    copy->SetLocalScale(1);
    copy->SetActive(true);
    m_TargetHPMap[target.Get()] = {target, copy};
    const Ref<UIStellarWarHPCtrl> label = copy->GetComponent<UIStellarWarHPCtrl>();
    label->SetColor(state - 1);
    Place(target, copy);
    return label;
}

void UIStellarWarCtrl::RemoveHPFollow(const Ref<Node>& target) {
    const auto found = m_TargetHPMap.find(target.Get());
    if (found == m_TargetHPMap.end()) return;
    if (found->second.second) found->second.second->Destroy();
    m_TargetHPMap.erase(found);
}

void UIStellarWarCtrl::OnFixedStep() {
    for (const auto& [key, entry] : m_TargetHPMap) Place(entry.first, entry.second);
}

void UIStellarWarCtrl::ShowLabels(bool shown) {
    ShowIfPresent(m_Labels, shown);
}

void UIStellarWarCtrl::SetBtnExitCall(Action<> call) {
    if (BtnExit) BtnExit->onClick.Set(std::move(call));
}

void UIStellarWarCtrl::SetBtnEndBackCall(Action<> call) {
    if (BtnEndBack) BtnEndBack->onClick.Set(std::move(call));
}

void UIStellarWarCtrl::SetBtnEndReplayCall(Action<> call) {
    if (BtnEndReplay) BtnEndReplay->onClick.Set(std::move(call));
}
