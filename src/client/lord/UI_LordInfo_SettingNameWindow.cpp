/*
 * Lets the player type a new name or nickname, judges it while it is typed and sends it to the
 * core once confirmed. InitObj finds the parts, SetUp then picks which of the two names is
 * changed, and Show opens the window. On each frame SetConfirm tests the entry and, at intervals,
 * asks the core about it; the answer is only stored, and SetConfirm2 applies it from OnFrame and
 * arms the button. CheckAllowed or CheckAllowedNickName tests the entry once more before sending.
 * Results and sent names are static, so an answer needs no living window.
 */
#include "client/lord/UI_LordInfo_SettingNameWindow.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "client/content/PlayerPrefsManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/UI_LordInfo_MainPanel.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_InputController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Names.h"
#include "platform/base/Utf8.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UI_LordInfo_SettingNameWindow);

namespace {

constexpr TextId kTitle{200010010}, kTips{200010011}, kConfirm{100004001}, kPlaceholder{100004007};
constexpr TextId kSameName{199000010}, kBadName{199000011}, kTaken{200010012}, kRenamed{200010013};
constexpr TextId kTooLong{200010024}, kTooManyIdeographs{200010025};
constexpr TextId kEnough{102000003}, kShort{102000005};
constexpr TextId kNickNameTitle{36}, kNickNameChanged{900329}, kNickNameTips{200010018};
// Keys for GetModulusValue, not amounts: the first yields the price in credits, the second the id
// of the resource that serves as rename item.
constexpr int kPriceConstant = 112, kItemConstant = 113;
constexpr int kRenameItemIcon = 61, kNickNameItem = 62;
constexpr int kRenameTutorialSection = 4, kRenameTutorialStep = 123;
constexpr int kWidth = 700, kHeight = 400;
constexpr size_t kShortestPlainName = 3;
/// The name's record holds this many bytes, and a letter beyond A to Z takes two to four of them.
constexpr size_t kNameBytes = 31;
/// The box takes more letters than any name holds, so that a name too long shows and is refused with its reason, where
/// a box that stopped at the limit dropped the letters beyond it in silence.
constexpr int kMostTyped = static_cast<int>(kNameBytes);
constexpr int kGemStore = 4;
// The wait for the core's check of a typed name, which its answer ends, also one that comes after the window closed,
// and no other part's.
TimeoutManager::Waits g_NameChecked;

/// The letters that a name of `limit` holds with the text in it. The ideographs typed, which a name holds no more than
/// five of, take one letter each and their bytes, and the rest of the room goes by the bytes that the other letters
/// take, so that a name in Chinese counts against its fifteen letters and ten Hangul syllables fill one.
int RoomOf(const std::string& text, int limit) {
    std::u32string others = engine::utf8::Decode(text);
    // One call does both jobs: it counts the ideographs and leaves only the other letters in the
    // text for the byte count below.
    const auto ideographs = static_cast<int>(std::erase_if(others, UI_InputController::IsIdeograph));
    constexpr size_t kIdeographBytes = 3;
    // The cap keeps the subtraction below from wrapping round: five ideographs keep 15 bytes and
    // leave 16, while eleven uncapped would keep 33 of the 31.
    const size_t kept =
        kIdeographBytes * static_cast<size_t>(std::min(ideographs, UI_InputController::kMostIdeographs));
    return std::min(limit, ideographs + engine::names::Room(engine::utf8::Encode(others), kNameBytes - kept));
}

int Price() {
    return static_cast<int>(SysPluginData::GetModulusValue(kPriceConstant));
}

int RenameItems() {
    // Two lookups: the constant gives the item's id, and the resource store gives how many of it
    // the player holds.
    return SysPluginResource::Instance()->GetResourceValue(
        static_cast<int>(SysPluginData::GetModulusValue(kItemConstant)));
}

int NickNameItems() {
    return SysPluginResource::Instance()->GetResourceValue(kNickNameItem);
}

std::string CurrentNickName() {
    return SysPluginPlayer::GetUserNickName();
}

int Credits() {
    return SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT);
}

/// Whether a rename's refusal is about the name itself; any other (too few credits, not possible now, the lost
/// connection) is told in its own words, not blamed on the name.
bool RefusedTheName(int result) {
    return result == GameResult::BASIC_INVALID || result == GameResult::LORD_NAME_SAME;
}

bool LiveCheckIsOpen() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::M7_ChangeName);
}

}  // namespace

// Without an input box the entry reads as empty, which every test here treats as no name.
std::string UI_LordInfo_SettingNameWindow::Entry() const {
    return inputController_ ? inputController_->GetInputText() : "";
}

void UI_LordInfo_SettingNameWindow::InitObj() {
    frame_ = Find<WindowFrame>("Panel/Content/WindowFrame");
    if (frame_) {
        frame_->SetUp();
        frame_->RegisterOnClickCloseBtn({this, &UI_LordInfo_SettingNameWindow::OnCloseClick});
        frame_->SetSize(kWidth, kHeight);
        frame_->SetTitle(Format::GetTextData(kTitle));
    }
    inputController_ = Find<UI_InputController>("Panel/Content/NameInput");
    if (inputController_) {
        inputController_->SetUp(false);
        inputController_->m_UpdateIcon = false;
    }
    checkIcon_ = GetNode()->Find("Panel/Content/NameInput/CheckIcon");
    rejectIcon_ = GetNode()->Find("Panel/Content/NameInput/RejectIcon");
    m_CountTime = 0;
    hintLabel_ = Find<ui::Label>("Panel/Content/EditMsgObj/Hint");
    tipsLabel_ = Find<ui::Label>("Panel/Content/EditMsgObj/Tips");
    ShowIfPresent(hintLabel_, false);
    SetTextIfPresent(tipsLabel_, Format::GetTextData(kTips));
    MultiLineButton_ = Find<UniversalButton>("Panel/Content/EditMsgObj/EnterBtn/UniversalButton");
    if (MultiLineButton_) {
        MultiLineButton_->SetActive(true);
        MultiLineButton_->SetUp();
        MultiLineButton_->ShowText(Format::GetTextData(kConfirm));
        // Only the press down writes the flag, so it still holds at the click that follows the
        // release, and each new press replaces a value that no click used up.
        ui::Listen(MultiLineButton_->GetNode()).press = {this, [this](Ref<Node>, bool down) {
                                                             if (down) {
                                                                 m_PressedGrey =
                                                                     MultiLineButton_->GetStatus() == ButtonEnum::GRAY;
                                                             }
                                                         }};
    }
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_LordInfo_SettingNameWindow::OnCloseClick});
}

// Needs the parts that InitObj finds. The room function keeps the limit of the kind chosen here,
// 15 or 6, so changing the kind takes another call.
void UI_LordInfo_SettingNameWindow::SetUp(LordInfoChangeItem item) {
    lordInfoChangeItem_ = item;
    const bool nickName = IsNickName();
    if (frame_) frame_->SetTitle(Format::GetTextData(nickName ? kNickNameTitle : kTitle));
    SetTextIfPresent(tipsLabel_, Format::GetTextData(nickName ? kNickNameTips : kTips));
    if (!inputController_) return;
    inputController_->SetInputCharacterLimit(kMostTyped, 0);
    inputController_->isEqualCharacterLimit = false;
    // The counter counts letters against the room that those typed leave: ten Hangul syllables fill a name, and
    // fifteen letters a name in Chinese.
    inputController_->SetRoom([limit = Limit()](const std::string& text) { return RoomOf(text, limit); });
    inputController_->SetInputDefultText(Format::GetTextData(kPlaceholder));
    inputController_->Init();
    inputController_->SetOrignalName(nickName ? CurrentNickName() : UI_LordInfo_MainPanel::GetMyNameWithoutGuild());
}

int UI_LordInfo_SettingNameWindow::Limit() const {
    return IsNickName() ? MAX_NICKNAME_LENGTH : MAX_NAME_LENGTH;
}

void UI_LordInfo_SettingNameWindow::Show() {
    FlowMgr::RefreshDepth(GetNode());
    // A window closed while its payment question was open shows its frame again when it comes back.
    asking_ = Asking::No;
    ShowAt(GetNode(), "Panel/Content", true);
    if (inputController_) inputController_->Init();
    GetNode()->SetActive(true);
    PlayTweenWindow();
}

void UI_LordInfo_SettingNameWindow::OnCloseClick() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}

void UI_LordInfo_SettingNameWindow::OnClose() {
    TweenWindow::OnClose();
    OnCloseClick();
}

// Closes without the close button's sound, for when the window goes by itself, as after a
// successful rename.
void UI_LordInfo_SettingNameWindow::Close() {
    GetNode()->SetActive(false);
}

// SetConfirm goes first because it may refuse a name without asking the core and set m_check
// itself; SetConfirm2 then shows that refusal in the same frame.
void UI_LordInfo_SettingNameWindow::OnFrame() {
    ShowFrameOnceAnswered();
    SetConfirm();
    if (m_check) SetConfirm2();
}

void UI_LordInfo_SettingNameWindow::SetHint(TextId tip, bool foundHere) {
    if (!hintLabel_ || !(foundHere || LiveCheckIsOpen())) return;
    hintLabel_->SetActive(true);
    hintLabel_->SetText(Format::GetTextData(tip));
}

// Takes the click handler away as well as the colour, so a refused name cannot be confirmed. A
// hint of 0 leaves the hint label as it is.
void UI_LordInfo_SettingNameWindow::Refuse(TextId hint, bool foundHere) {
    if (MultiLineButton_) {
        MultiLineButton_->SetStatus(ButtonEnum::GRAY);
        MultiLineButton_->OnClickBtn = nullptr;
    }
    ShowIfPresent(checkIcon_, false);
    ShowIfPresent(rejectIcon_, true);
    if (hint != 0) SetHint(hint, foundHere);
}

// Runs on every frame. An entry equal to the last one checked matches none of the branches below
// and keeps the button and icons as its check left them.
void UI_LordInfo_SettingNameWindow::SetConfirm() {
    if (!inputController_ || !MultiLineButton_) return;
    if (IsNickName()) {
        // A nickname is paid with its card alone.
        MultiLineButton_->ShowIconTextValue(kNickNameItem, Format::GetTextData(kConfirm), "1");
    } else {
        MultiLineButton_->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kConfirm),
                                            Format::ValueToString(Price(), true));
    }
    inputController_->CheckInputChangeWithoutIllegalChar();
    // Counts the time since the last check and is not reset by typing. After a check at 0 s,
    // changes at 0.5 s and 1.2 s lead to one check at 2 s, of the text as it stands then.
    m_CountTime += Time::Delta();
    const std::string entry = Entry();
    if (entry.empty()) {
        MultiLineButton_->SetStatus(ButtonEnum::GRAY);
        MultiLineButton_->OnClickBtn = nullptr;
        ShowIfPresent(checkIcon_, false);
        ShowIfPresent(hintLabel_, false);
    } else if (entry == (IsNickName() ? CurrentNickName() : UI_LordInfo_MainPanel::GetMyNameWithoutGuild())) {
        // The name already borne is refused at once with its reason: the entry has no check to wait for when it
        // equals the name last sent to the core, as it does right after a rename.
        Refuse(kSameName);
    } else if (TooManyIdeographs()) {
        // Tested ahead of the length, so that a name breaking both rules, such as eleven
        // ideographs with their 33 bytes, is told about the ideographs.
        Refuse(kTooManyIdeographs, true);
        // Forgets the last checked name. Otherwise a player who typed past the limit and deleted
        // back to that name would match it, get no new check and be left with a grey button.
        m_LastInput.clear();
    } else if (TooLong()) {
        // Refused at once, with no check to wait for; the name that fits again is checked anew.
        Refuse(kTooLong, true);
        m_LastInput.clear();
    } else if (entry != m_LastInput && LiveCheckIsOpen()) {
        // A changed name loses the verdict on the previous one at once, even while the interval
        // still holds back its own check.
        MultiLineButton_->SetStatus(ButtonEnum::GRAY);
        MultiLineButton_->OnClickBtn = nullptr;
        ShowIfPresent(checkIcon_, false);
        ShowIfPresent(rejectIcon_, false);
        ShowIfPresent(hintLabel_, false);
        if (m_CountTime >= kCheckInterval) {
            m_CountTime = 0;
            // Noted before the outcome is known, so that the same text is not checked again on the
            // next frames.
            m_LastInput = entry;
            // A name the entry refuses, such as one with control characters or markup, never reaches the core.
            if (inputController_->IsReject() || !CheckName()) {
                // Replaces the result of an earlier name with one that SetConfirm2 passes over, so
                // that its own tests of the entry decide what is shown.
                m_result = GameResult::BASIC_NONE;
                m_check = true;
            } else {
                // The wait begins only when the call reports the request as sent, since it is the
                // answer that ends it.
                if (SentOrTold(
                        SysPluginLord::CheckName(entry, CoreCallback<&UI_LordInfo_SettingNameWindow::OnCheckNameCB>)))
                    g_NameChecked.Start(true);
            }
        }
    }
    if (IsNickName()) {
        MultiLineButton_->IsValueEnough(NickNameItems() >= 1);
    } else if (RenameItems() < 1) {
        MultiLineButton_->IsValueEnough(Credits() >= Price());
    } else {
        // Replaces the credit price shown further up: one rename item is enough to pay, whatever
        // credits the player has, and SetName makes the same choice.
        MultiLineButton_->ShowIconTextValue(kRenameItemIcon, Format::GetTextData(kConfirm), "1");
        MultiLineButton_->IsValueEnough(true);
    }
}

// Touches no window, only static state, so it may run after the window has closed. The verdict is
// shown on the next frame of an open one.
void UI_LordInfo_SettingNameWindow::OnCheckNameCB(int result) {
    m_result = result;
    g_NameChecked.End();
    m_check = true;
}

void UI_LordInfo_SettingNameWindow::SetConfirm2() {
    // Cleared first, so that each answer is applied once.
    m_check = false;
    // The text may have changed while the answer was under way, so the entry is tested again, not
    // just the core's result.
    const bool refused = inputController_->CheckInputChangeWithoutIllegalChar();
    // Length and ideograph faults are found here and show their hint even with the live check
    // closed; a bad name's hint depends on that flag.
    if (!CheckName() || refused) Refuse(Refusal(), TooManyIdeographs() || TooLong());
    switch (m_result) {
        case GameResult::BASIC_NONE: break;
        case GameResult::BASIC_SUCCESS:
        case GameResult::BASIC_CHECK_SUCCESS:
            // The core's consent does not light the button when the entry fails the window's own
            // rules.
            if (!CheckName() || refused) break;
            MultiLineButton_->SetStatus(ButtonEnum::GREEN);
            // The one place that gives the button a click handler; the refusals, an empty entry
            // and a changed name take it away.
            MultiLineButton_->OnClickBtn = {this, IsNickName() ? &UI_LordInfo_SettingNameWindow::CheckAllowedNickName
                                                               : &UI_LordInfo_SettingNameWindow::CheckAllowed};
            ShowIfPresent(checkIcon_, true);
            ShowIfPresent(rejectIcon_, false);
            ShowIfPresent(hintLabel_, false);
            break;
        case GameResult::LORD_NAME_EXIST:
        case GameResult::LORD_NAME_SAME: Refuse(kSameName); break;
        default: Refuse(kBadName); break;
    }
}

bool UI_LordInfo_SettingNameWindow::TooLong() const {
    const std::string entry = Entry();
    // Both limits count. Eleven Hangul syllables are within 15 letters but take 33 bytes and are
    // refused; sixteen ASCII letters fit the bytes but not the letters. For a nickname the letters
    // decide, as six take at most 24 bytes.
    return entry.size() > kNameBytes || static_cast<int>(engine::utf8::Decode(entry).size()) > Limit();
}

bool UI_LordInfo_SettingNameWindow::TooManyIdeographs() const {
    return UI_InputController::isChinese(Entry()) > UI_InputController::kMostIdeographs;
}

TextId UI_LordInfo_SettingNameWindow::Refusal() const {
    // Does not test whether the name is refused at all: a good name gets kBadName too, so it is to
    // be asked only after a refusal.
    return TooManyIdeographs() ? kTooManyIdeographs : TooLong() ? kTooLong : kBadName;
}

// Ideographs are not counted here; TooManyIdeographs is a separate test.
bool UI_LordInfo_SettingNameWindow::CheckName() const {
    const std::string entry = Entry();
    if (entry.empty() || TooLong()) return false;
    // Works on bytes: one byte outside the class, as in any letter beyond ASCII, lifts the
    // minimum. So "ab" fails, "abc" passes, and a single Hangul syllable passes.
    static const std::regex kNotPlain("[^A-Za-z0-9]");
    const bool plain = !std::regex_search(entry, kNotPlain);
    return !plain || entry.size() >= kShortestPlainName;
}

void UI_LordInfo_SettingNameWindow::CheckAllowed() {
    // Reads and clears the flag together, so that one click is dropped and the next press counts
    // normally.
    if (std::exchange(m_PressedGrey, false)) return;
    const std::string entry = Entry();
    if (entry == UI_LordInfo_MainPanel::GetMyNameWithoutGuild()) return Msg::Show(kSameName);
    if (TooManyIdeographs()) return Msg::Show(kTooManyIdeographs);
    if (TooLong()) return Msg::Show(kTooLong);
    if (inputController_->CheckInputChangeWithoutIllegalChar() || !CheckName()) return Msg::Show(kBadName);
    // Kept apart from the entry because it is used later, when the payment question is answered
    // and again in the message after the core's answer.
    okName_ = entry;
    // A rename item is used before credits, and without a payment question.
    if (RenameItems() >= 1) return SetName();
    if (Credits() < Price()) {
        // The action owns nothing of this window, which closes just below before the player
        // answers; it looks up the managers afresh when it runs.
        CreditConfirmWindow::ShowWindow(
            ResourceType::CREDIT, Price(), Action<int>::Ownerless([](int) {
                if (!FlowMgr::instance) return;
                FlowMgr::instance->SaveScreen();
                FlowMgr::instance->ShowShopInfoScene(
                    kGemStore, Action<>::Ownerless([] {
                        if (PopWindowManager::instance && PopWindowManager::instance->settingNameWindow)
                            PopWindowManager::instance->settingNameWindow->Close();
                        FlowMgr::instance->UnLoadScene(Scene::LordInfo);
                    }));
            }),
            kEnough, kShort);
        return Close();
    }
    if (LinkSystem::instance && LinkSystem::instance->m_PlayerPrefsMgr->CreditPayHintStatus()) {
        // Tied to this window, unlike the shop action above: the window stays active here and only
        // its frame is hidden.
        return AskToPay({this, [this](int) { SetName(); }});
    }
    SetName();
}

void UI_LordInfo_SettingNameWindow::AskToPay(Action<int> paid) {
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, Price(), std::move(paid), kEnough, kShort);
    ShowAt(GetNode(), "Panel/Content", false);
    asking_ = Asking::Opening;
}

void UI_LordInfo_SettingNameWindow::ShowFrameOnceAnswered() {
    const Ref<CreditConfirmWindow> question = CreditConfirmWindow::Instance();
    const bool open = question && question->IsActiveInHierarchy();
    // The question may not be active yet on the first frames. Without the Opening state its
    // absence would pass for an answer and bring the frame back too early.
    if (asking_ == Asking::Opening && open) asking_ = Asking::Open;
    if (asking_ != Asking::Open || open) return;
    asking_ = Asking::No;
    ShowAt(GetNode(), "Panel/Content", true);
}

void UI_LordInfo_SettingNameWindow::SetName() {
    // The leading 0 marks the lord's name, where the nickname sends 1. The last argument is true
    // when no rename item is held, so that credits pay.
    SentOrTold(SysPluginLord::SetName(0, okName_, CoreCallback<&UI_LordInfo_SettingNameWindow::OnSetNameCB>,
                                      RenameItems() < 1));
    if (!TutorialFlowMgr::Instance().CheckTriggerTutorial(kRenameTutorialSection, true))
        TutorialFlowMgr::SendServerFinishTutorial(kRenameTutorialStep);
}

void UI_LordInfo_SettingNameWindow::OnSetNameCB(int result) {
    // The window may be gone by the time the answer comes, so it is looked up again and may be
    // null. Only a success closes it; after a refusal another name can be tried.
    const Ref<UI_LordInfo_SettingNameWindow> window =
        PopWindowManager::instance ? PopWindowManager::instance->settingNameWindow : nullptr;
    if (result == GameResult::CHECK_SUCCESS || result == GameResult::BASIC_SUCCESS) {
        if (window) window->Close();
        Msg::Show(Format::Text(kRenamed, okName_));
        // Named on the way to the map: go on there.
        if (TutorialFlowMgr::Instance().m_GalaxyAfterNaming && LordInfoNewMgr::Instance)
            LordInfoNewMgr::Instance->Leave();
    } else if (result == GameResult::LORD_NAME_EXIST) {
        Msg::Show(kTaken);
    } else if (RefusedTheName(result)) {
        // The result code alone does not choose the text: a sent name equal to the present one is
        // told as the same, any other as a bad name.
        Msg::Show(LordInfoMgr::GetMyNameWithoutGuild() == okName_ ? kSameName : kBadName);
    } else {
        Msg::ShowResult(result);
    }
    // Runs after a refusal as well as after a success.
    OnRefreshName_();
}

void UI_LordInfo_SettingNameWindow::CheckAllowedNickName() {
    if (std::exchange(m_PressedGrey, false)) return;
    if (!LordInfoMgr::Instance().MyLord()) LordInfoMgr::Instance().GetMyLordInfoData();
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    const std::string entry = Entry();
    // Worked out before the tests below but reported last, so that the more exact reasons come
    // first.
    const bool refused = inputController_->CheckInputChangeWithoutIllegalChar() || !CheckName();
    if (entry == CurrentNickName()) return Msg::Show(kSameName);
    if (TooManyIdeographs()) return Msg::Show(kTooManyIdeographs);
    if (TooLong()) return Msg::Show(kTooLong);
    if (refused) return Msg::Show(kBadName);
    okNickName_ = entry;
    SentOrTold(
        SysPluginLord::SetName(1, okNickName_, CoreCallback<&UI_LordInfo_SettingNameWindow::OnSetNickNameCB>, false));
    // Closes without waiting for the answer, which can then only be told in a message; okNickName_
    // keeps the name for it.
    OnCloseClick();
}

void UI_LordInfo_SettingNameWindow::OnSetNickNameCB(int result) {
    if (result == GameResult::CHECK_SUCCESS || result == GameResult::BASIC_SUCCESS) {
        Msg::Show(Format::Text(kNickNameChanged, okNickName_));
    } else if (RefusedTheName(result)) {
        Msg::Show(CurrentNickName() == okNickName_ ? kSameName : kBadName);
    } else {
        Msg::ShowResult(result);
    }
    // The lord's data is asked for again whatever the result, before the listener is called.
    LordInfoMgr::Instance().GetMyLordInfoData();
    OnRefreshNickName_();
}
