/*
 * Fills and runs a scrolling list of languages, one of them marked as chosen. SetUp finds the
 * nodes and hides the template row; PopUp builds the entries, clones or reuses rows and starts a
 * countdown, after which Reposition lays out and scrolls the list once. Taps go through Select
 * into selectLangInfo_, which confirming passes on. OnClose drops both callbacks, so they have to
 * be registered again for each opening.
 */
#include "client/settings/UI_LanguageWindow.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_LanguageWindow);
REGISTER_COMPONENT(LangInfoItem);

namespace {

constexpr TextId kTitle{208000017}, kConfirm{100004001};
constexpr float kLayOutDelay = 0.1f;
constexpr std::string_view kList = "Panel/Content/LangInfoScrollView/";

}  // namespace

// Runs again on a reused row for each opening. langInfo_ has to be stored before SetSelectState,
// which returns at once while it is empty.
void LangInfoItem::SetUp(const LangInfo& langInfo) {
    m_BgSprite = Find<ui::Sprite>("Img");
    m_CheckIcon = GetNode()->Find("CheckIcon");
    m_LangLabel = Find<ui::Label>("Label");
    langInfo_ = langInfo;
    SetTextIfPresent(m_LangLabel, langInfo.langText);
    SetSelectState(langInfo.isSelected);
}

void LangInfoItem::SetSelectState(bool selected) {
    if (!langInfo_) return;
    langInfo_->isSelected = selected;
    ShowIfPresent(m_CheckIcon, selected);
    if (m_BgSprite) m_BgSprite->SetSprite(selected ? "Frame_Option02" : "Frame_Option");
    UpdateColors_();
}

void LangInfoItem::UpdateColors_() {
    if (m_LangLabel && langInfo_) m_LangLabel->SetColor(Format::GetLanguageStatusColors(langInfo_->isSelected)[1]);
}

void UI_LanguageWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_LanguageWindow::CloseLangWindowWithoutSoundEffect_});
    if ((frame_ = Find<WindowFrame>("Panel/Content/WindowFrame"))) {
        frame_->RegisterOnClickCloseBtn({this, &UI_LanguageWindow::CloseLangWindow_});
        frame_->SetUp();
        frame_->SetTitle(Format::GetTextData(kTitle));
    }
    if ((confirmButton_ = Find<UniversalButton>("Panel/Content/ConfirmButton/UniversalButton"))) {
        confirmButton_->SetUp(ButtonEnum::GREEN, {this, &UI_LanguageWindow::OnClickConfirm_});
        confirmButton_->ShowText(Format::GetTextData(kConfirm));
    }
    m_Grid = Find<ui::Table>(std::string(kList) + "ScrollViewPanel/Grid");
    m_UIPanel = GetNode()->Find(std::string(kList) + "ScrollViewPanel");
    m_UnitGridObj = GetNode()->Find(std::string(kList) + "Obj/LangInfoItem");
    ShowIfPresent(m_UnitGridObj, false);
}

void UI_LanguageWindow::PopUp(const LangInfo& langInfo, LanguageWindowType type) {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    GetNode()->SetActive(true);
    selectLangInfo_ = langInfo;
    const bool guild = type == LanguageWindowType::GUILD;
    const std::vector<std::string>& texts = SysPlugin::instance
                                                ? (guild ? SysPlugin::instance->GetGuildLanguageTexts()
                                                         : SysPlugin::instance->GetSystemSettingLanguageTexts())
                                                : std::vector<std::string>{};
    // A guild's list has one entry more, for index 0. With a language count of 3 it holds indices
    // 0 to 3, while the system list holds 1 to 3.
    const int count = SysPluginPlayer::GetLanguageCount() + (guild ? 1 : 0);
    std::vector<LangInfo> entries;
    for (int i = 0; i < count; ++i) {
        const int index = guild ? i : i + 1;
        // Captions go by position, not by index: in the system list position 0 holds the text of
        // index 1. If there are too few texts, the caption is left empty.
        entries.push_back({.langIndex = index,
                           .langText = i < static_cast<int>(texts.size()) ? texts.at(i) : "",
                           .isSelected = index == langInfo.langIndex});
    }
    if (!m_Grid || !m_UnitGridObj) return;
    // Rows stay in items_ for reuse. After four guild entries, a system list of three takes the
    // first three and leaves the fourth hidden.
    for (const Ref<LangInfoItem>& item : items_) item->GetNode()->SetActive(false);
    while (items_.size() < entries.size()) {
        const Ref<Node> row = m_UnitGridObj->Clone(m_Grid->GetNode());
        PlaceUnder(row, nullptr);
        items_.push_back(row->GetOrAddComponent<LangInfoItem>());
    }
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const Ref<LangInfoItem>& item = items_.at(i);
        item->GetNode()->SetActive(true);
        item->SetUp(entries.at(i));
        ui::Listen(item->GetNode()).click = {this, [this, index = entries.at(i).langIndex] { OnItemClick_(index); }};
    }
    LastReposTime = kLayOutDelay;
    PlayTweenWindow();
}

// Counts down from the delay PopUp set and does its work in the single step in which the timer
// runs out; afterwards the first test ends each call.
void UI_LanguageWindow::Reposition() {
    if (LastReposTime <= 0) return;
    LastReposTime -= Time::kFixedStep;
    if (LastReposTime > 0) return;
    if (m_Grid) m_Grid->Reposition();
    const Ref<ui::ScrollView> scroll = m_UIPanel ? m_UIPanel->GetComponent<ui::ScrollView>() : nullptr;
    if (!scroll) return;
    scroll->ResetPosition();
    // The list opens with the language that is chosen in view.
    for (const Ref<LangInfoItem>& item : items_) {
        // Hidden rows keep the entry of an earlier opening, so an index match alone could reveal
        // the wrong row.
        if (item->GetNode()->IsActive() && selectLangInfo_ && item->DataIdx() == selectLangInfo_->langIndex)
            scroll->Reveal(item->GetNode());
    }
    // A row that the top of the list cuts goes out of view with the gap below it, so that the list opens on the top
    // of a whole row; the chosen one, further down, stays in view.
    const float top = scroll->ViewRect().YMax();
    bool cut = false;
    for (const Ref<LangInfoItem>& item : items_) {
        if (!item->GetNode()->IsActive()) continue;
        const Rect row = ui::BoundsOf(item->GetNode(), scroll->GetNode());
        // With the view's top at 0 and a cut row from -60 to 20, a next row whose top is at -70
        // gives a move of 70, which brings that row's top to 0.
        if (cut) return scroll->MoveBy({0, top - row.YMax()});
        cut = row.y < top && row.YMax() > top;
    }
}

void UI_LanguageWindow::CloseLangWindow_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    OnClose();
}

void UI_LanguageWindow::OnItemClick_(int index) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    Select(index);
}

// An index that no visible row has clears every visible mark yet leaves selectLangInfo_ as it was.
// The entry is copied after SetSelectState, so the copy carries isSelected as true.
void UI_LanguageWindow::Select(int index) {
    for (const Ref<LangInfoItem>& item : items_) {
        if (!item->GetNode()->IsActive()) continue;
        item->SetSelectState(item->DataIdx() == index);
        if (item->DataIdx() == index) selectLangInfo_ = item->GetLangInfo();
    }
}

void UI_LanguageWindow::OnClickConfirm_() {
    if (!selectLangInfo_) return;
    if (OnClickConfirmBtn_) {
        engine::Log::Info("SysPlugin.instance.Player.SetLanguage {0}", selectLangInfo_->langIndex);
        SysPluginPlayer::SetLanguage(static_cast<uint8_t>(selectLangInfo_->langIndex));
        // A copy is handed over, since the callback may open or change this window and so
        // overwrite selectLangInfo_ while it still reads its argument.
        const LangInfo chosen = *selectLangInfo_;
        OnClickConfirmBtn_(chosen);
    }
    if (!bShowWindowAfterConfirm) OnClose();
}

void UI_LanguageWindow::OnClose() {
    TweenWindow::OnClose();
    // Both callbacks are cleared before the close callback runs, so that it can open the window
    // again and register new ones without losing them here.
    const Action<> close = std::move(OnClickCloseBtn_);
    OnClickCloseBtn_ = nullptr;
    OnClickConfirmBtn_ = nullptr;
    GetNode()->SetActive(false);
    if (close) close();
}
