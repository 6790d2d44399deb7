#pragma once

#include <cstdint>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/GuildRecords.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class GuildFlag;
class HorizontalTab;
class IconColorHint;
class SimpleScrollView;
class SimpleSpriteMask;
class UniversalButton;
class WindowFrame;

/// The preview of the flag being composed, its random button and its colour palette.
class IconInfo : public engine::Component {
public:
    static constexpr int INT_FLAG_NOT_COLOR = 4;
    static constexpr int INT_FLAG_COLOR = 5;
    static constexpr int kParts = 6;

    void SetUp();
    void SetTitle(std::string_view text);
    void RegisterOnClickRandomBtn(Action<> action) { OnClickRandomBtn_ = std::move(action); }
    /// Whole, the preview takes the array itself; else only the badge, frame, pattern and colour pair.
    void SetIconArray(Shared<std::vector<uint16_t>> parts, bool whole);
    const Shared<std::vector<uint16_t>>& GetIconArray() const { return iconArray_; }
    void SetIconIndex(int part, int choice);
    void CloseIconHint();
    /// Every part, the sixth too, takes a value from 0 to 15.
    void RandomGenerateIcon();
    void SetFlagByGuildInfo();
    void SetTerritoryColor(int colorIndex);
    void OnSelectColor(int index);

private:
    void ClickRandomBtn_();
    void OnClickColorBtn();
    void OnAnimFinish();

    Ref<ui::Label> titleLabel_;
    Ref<GuildFlag> guildFlag_;
    Ref<Node> colorBtn_;
    Ref<IconColorHint> hintColor_;
    Ref<Node> hintColorBG_;
    Ref<ui::Sprite> territorySprite_;
    bool isHintColorOpened_ = false;
    Shared<std::vector<uint16_t>> iconArray_;
    Action<> OnClickRandomBtn_;
};

/// One of the sixteen choices of a flag part.
class IconSelectItem : public engine::Component {
public:
    void SetUp();
    void RegisterOnClick(Action<int, int> action) { OnClick_ = std::move(action); }
    void SetIconInfo(int part, int choice);
    /// The colour choices take the shape of the chosen pattern.
    void SetMask(const std::vector<uint16_t>& parts);
    void SetSelect(bool selected);
    int Choice() const { return currentIconIndex_; }

private:
    void HideAll_();
    void Click_();

    Ref<ui::Sprite> badge_, frame_, pattern_;
    Ref<SimpleSpriteMask> maskColor_;
    Ref<Node> select_;
    Action<int, int> OnClick_;
    int currentIconType_ = 0;
    int currentIconIndex_ = 0;
};

/// Composes a guild's flag: badge, frame, pattern and colour pair in four tabs of sixteen choices, a random roll and
/// a palette for the flag colour. In create mode the choice is handed back at once; in change mode it must differ
/// from the guild's flag and is paid for with credits after a confirmation.
class UI_IconWindow : public TweenWindow {
public:
    static constexpr TextId ID_STR_THE_SAME_NAME = 199000026;
    static constexpr int kChoices = 16;

    void SetUp() override;
    void OnClose() override;
    void Close();
    void RegisterOnClickCloseBtn(Action<> action) { OnClickCloseBtn_ = std::move(action); }
    void RegisterOnClickConfirmBtn(Action<const std::vector<uint16_t>&> action) {
        OnClickConfirmBtn_ = std::move(action);
    }
    void SetCreateMode(bool isCreate) { bInCreateMode_ = isCreate; }
    void PopUp(const GuildInfo& guild, int depth, int creditPrice);

    const std::vector<uint16_t>& Parts() const { return *iconArray_; }
    int CurrentTab() const { return currentTabIndex_; }

    // The handlers of the tabs, the choices, the random button and the confirm button.
    void ClickTab_(int tab);
    void ClickSelectItem_(int part, int choice);
    void ClickClickRandomBtn_();
    void ClickConfirmBtn_();

private:
    void CloseWindow_();
    void GenerateIconSelectItems_();
    void UpdateIconSelectItems_();
    void SetButton();
    void SetButtonUseCredit(int price);
    void HandBack_();

    Ref<Node> iconSelectItemPrefab;
    Ref<WindowFrame> frame_;
    Ref<HorizontalTab> horizontalTab_;
    Ref<IconInfo> iconInfo_;
    Ref<SimpleScrollView> iconSelectItemScrollView_;
    Ref<UniversalButton> confirmButton_;
    Action<> OnClickCloseBtn_;
    Action<const std::vector<uint16_t>&> OnClickConfirmBtn_;
    GuildInfo guildInfo_;
    Shared<std::vector<uint16_t>> iconArray_ = MakeShared<std::vector<uint16_t>>(IconInfo::kParts);
    int currentTabIndex_ = 0;
    std::vector<Ref<IconSelectItem>> iconSelectItemList_;
    bool bInCreateMode_ = true;
    std::vector<uint16_t> defaultIconArray_;
    int creditValue_ = 0;
};
