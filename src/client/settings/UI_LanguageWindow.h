#pragma once

#include <vector>

#include "client/ui/foundation/LangInfo.h"
#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui
class UniversalButton;
class WindowFrame;

/// One row of the language picker: the caption, a check and a background that mark the selected row.
class LangInfoItem : public engine::Component {
public:
    void SetUp(const LangInfo& langInfo);
    void SetSelectState(bool selected);
    int DataIdx() const { return langInfo_ ? langInfo_->langIndex : -1; }
    const Maybe<LangInfo>& GetLangInfo() const { return langInfo_; }

private:
    void UpdateColors_();

    Ref<ui::Sprite> m_BgSprite;
    Ref<Node> m_CheckIcon;
    Ref<ui::Label> m_LangLabel;
    Maybe<LangInfo> langInfo_;
};

/// The language picker, for the game's language (indices from 1) or a guild's (from 0, with "any" first). It only
/// shows and reports: on confirm it hands the index to the core and the chosen entry to the caller, which decides what
/// follows. The pop-up manager opens it.
class UI_LanguageWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    void PopUp(const LangInfo& langInfo, LanguageWindowType type);
    void RegisterOnClose(Action<> callback) { OnClickCloseBtn_ = std::move(callback); }
    void RegisterOnConfirm(Action<const LangInfo&> callback) { OnClickConfirmBtn_ = std::move(callback); }
    bool bShowWindowAfterConfirm = false;

    const Maybe<LangInfo>& Selected() const { return selectLangInfo_; }
    /// Marks the entry of that index as chosen, as a tap on it does, without the tap's sound.
    void Select(int index);

private:
    void OnFixedStep() override { Reposition(); }
    void Reposition();
    void CloseLangWindow_();
    void CloseLangWindowWithoutSoundEffect_() { OnClose(); }
    void OnClickConfirm_();
    void OnItemClick_(int index);

    Ref<WindowFrame> frame_;
    Ref<UniversalButton> confirmButton_;
    Ref<Node> m_UnitGridObj;
    Ref<ui::Table> m_Grid;
    Ref<Node> m_UIPanel;
    std::vector<Ref<LangInfoItem>> items_;
    Maybe<LangInfo> selectLangInfo_;
    float LastReposTime = 0;
    Action<> OnClickCloseBtn_;
    Action<const LangInfo&> OnClickConfirmBtn_;
};
