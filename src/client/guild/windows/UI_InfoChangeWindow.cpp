#include "client/guild/windows/UI_InfoChangeWindow.h"
#include "client/core_bridge/SysPluginData.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildManager.h"
#include "client/guild/windows/GuildNameRules.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_InputController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UI_InfoChangeWindow);

namespace {

constexpr int kWidth = 700, kHeight = 350;
constexpr TextId kTips{456}, kEnter{100004001}, kUnchanged{528}, kBadCharacters{208114005}, kNoRoom{208114007};
/// The designer constant of the price of a new name or tag, the one the guild's settings ask too.
constexpr int kChangePrice = 633;

struct TypeTexts {
    int limit, minimum;
    TextId placeholder, title, hint;
};

// The name's rule here adds what the input's own check holds besides the founding's: at most five Chinese characters.
constexpr TypeTexts kNameTexts{UI_InfoChangeWindow::MAX_LIMIT_GUILD_NAME_LENGTH,
                               UI_InfoChangeWindow::MIN_LIMIT_GUILD_NAME_LENGTH, 815, 208000020, 454};
constexpr TypeTexts kTagTexts{UI_InfoChangeWindow::MAX_LIMIT_GUILD_CODE_NAME_LENGTH,
                              UI_InfoChangeWindow::MIN_LIMIT_GUILD_CODE_NAME_LENGTH, 818, 208000019, 208000021};

}  // namespace

void UI_InfoChangeWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_InfoChangeWindow::OnCloseBtnClick});
}

void UI_InfoChangeWindow::SetUp(InfoChangeType type) {
    if (!std::exchange(_IsInit, true)) {
        _WindowFrame->SetUp();
        _WindowFrame->SetSize(kWidth, kHeight);
        _WindowFrame->RegisterOnClickCloseBtn({this, &UI_InfoChangeWindow::OnCloseBtnClick});
        _InputController->SetUp(true);
        _BtnEnter->GetOrAddComponent<ui::Button>()->onClick.Set({this, &UI_InfoChangeWindow::OnClickEnterMsg});
    }
    _InfoChangeType = type;
    const TypeTexts& texts = type == InfoChangeType::ChangeGuildName ? kNameTexts : kTagTexts;
    _InputController->SetInputCharacterLimit(texts.limit, texts.minimum);
    _InputController->isEqualCharacterLimit = true;
    // The mark agrees with OK: a text whose characters OK refuses, or that has no room in the record, is no check.
    const auto kind = type == InfoChangeType::ChangeGuildName ? GuildNameRules::Kind::GuildName
                                                              : GuildNameRules::Kind::GuildShortName;
    _InputController->SetTextRule(
        [kind, limit = texts.limit](const std::string& text) { return GuildNameRules::IsAllowed(kind, text, limit); });
    _InputController->SetCount(GuildNameRules::Room);
    _InputController->SetInputDefultText(Format::GetTextData(texts.placeholder));
    _WindowFrame->SetTitle(Format::GetTextData(texts.title));
    _LabelMsgHint->SetText(Format::GetTextData(texts.hint));
    const float price = SysPluginData::GetModulusValue(kChangePrice);
    _LabelMsgTips->SetText(Format::Text(kTips, Format::ValueFormat(engine::ToInt(price))));
    _LabelBtnEnter->SetText(Format::GetTextData(kEnter));
    _InputController->Init();
    GetNode()->SetActive(true);
    PlayTweenWindow();
}

void UI_InfoChangeWindow::OnClickEnterMsg() {
    Taps::PlayConfirm();
    _InputController->CheckInputChange();
    const std::string text = _InputController->GetInputText();
    const bool name = _InfoChangeType == InfoChangeType::ChangeGuildName;
    // The tag and name go into other players' labels and logs: the characters that the inputs allow, and no others.
    // A text refused for them says why, ahead of the rule of the length.
    const auto kind = name ? GuildNameRules::Kind::GuildName : GuildNameRules::Kind::GuildShortName;
    const int limit = name ? kNameTexts.limit : kTagTexts.limit;
    if (!text.empty() && !GuildNameRules::IsAllowed(kind, text, limit)) {
        return text.size() > static_cast<size_t>(limit) ? Msg::Show(Format::Text(kNoRoom, limit))
                                                        : Msg::Show(kBadCharacters);
    }
    // What is left to refuse is a text too short, none at all included: the rule under the box says how long.
    if (_InputController->IsReject()) return Msg::Show((name ? kNameTexts : kTagTexts).hint);
    const GuildInfo guild = GuildManager::GetSelfGuildInfo().Or({});
    if (text == (name ? guild.name.str() : guild.short_name.str())) return Msg::Show(kUnchanged);
    // A new name or tag is paid in credits, which are spent only once the player agrees.
    const float price = SysPluginData::GetModulusValue(kChangePrice);
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, engine::ToInt(price),
                                    {this, [this, text, name](int) { Send_(text, name); }});
}

void UI_InfoChangeWindow::Send_(const std::string& text, bool name) {
    // The editor stays open until the core answers: a refusal, told by the guild's manager, leaves the text to mend.
    Listen_(true);
    name ? GuildManager::SetGuildChangeName(text) : GuildManager::SetGuildChangeCodeName(text);
}

void UI_InfoChangeWindow::OnAnswer_(int result) {
    Listen_(false);
    if (result == GameResult::BASIC_SUCCESS) OnCloseBtnClick();
}

void UI_InfoChangeWindow::Listen_(bool on) {
    GuildManager::UnRegisterOnRecvGuildChangeName02({this, &UI_InfoChangeWindow::OnAnswer_});
    GuildManager::UnRegisterOnRecvGuildChangeCodeName02({this, &UI_InfoChangeWindow::OnAnswer_});
    if (!on) return;
    GuildManager::RegisterOnRecvGuildChangeName02({this, &UI_InfoChangeWindow::OnAnswer_});
    GuildManager::RegisterOnRecvGuildChangeCodeName02({this, &UI_InfoChangeWindow::OnAnswer_});
}

void UI_InfoChangeWindow::OnCloseBtnClick() {
    Listen_(false);
    Taps::PlayConfirm();
    TweenWindow::OnClose();
    GetNode()->SetActive(false);
}
