/*
 * Lets a player compose a guild flag from numbered choices, one per part, and hands the resulting
 * numbers to a registered callback. PopUp copies the guild's current numbers into a vector that
 * the window and its preview then share, so a change made on either side reaches the other. The
 * tabs decide which part the list of choices edits, while the preview offers the random button and
 * the territory colour. Confirming either hands the result back directly or first goes through the
 * credit confirmation. SetUp must come before PopUp, since it finds the widgets and leaves the
 * window hidden.
 */
#include "client/settings/UI_IconWindow.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/IconColorHint.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/effects/SimpleSpriteMask.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_IconWindow);
REGISTER_COMPONENT(IconInfo);
REGISTER_COMPONENT(IconSelectItem);

namespace {

constexpr TextId kTitle{208000023}, kPreview{208000035}, kRandom{208000024}, kConfirm{100004001};
constexpr TextId kTabs[] = {208000025, 208000026, 208000027, 208000028};
constexpr Vec2 kTabSize{140, 50};
constexpr int kTabPadding = 2;
// These numbers are at once positions in the part vector and, for the first four, tab indices, so
// kTabs must keep the same order. Part 4 has no tab; it is picked in the preview's colour hint.
constexpr int kBadgePart = 0, kFramePart = 1, kPatternPart = 2, kColoursPart = 3, kColourPart = 4;
constexpr std::string_view kList = "Panel/Content/IconSelectItemScrollView";

// Out-of-range choices are pulled to the nearest end: -1 reads row 0, and kChoices reads row
// kChoices - 1. The result can still be empty, so callers must test it.
Maybe<BadgeData> BadgeAt(int choice) {
    return SysPluginGuild::GetBadgeDataByIndex(std::clamp(choice, 0, UI_IconWindow::kChoices - 1));
}

// The table's names carry no leading hash, so one is added before parsing: "FF0000" becomes
// "#FF0000". Text that does not parse gives white.
Color HtmlColour(std::string_view name) {
    return Color::Parse("#" + std::string(name)).value_or(Color::White());
}

}  // namespace

// The preview

void IconInfo::SetUp() {
    // A vector of zeros to start with, so that the methods below have something to index before
    // SetIconArray supplies the window's own.
    iconArray_ = MakeShared<std::vector<uint16_t>>(kParts);
    titleLabel_ = Find<ui::Label>("TitleLabel");
    if (const Ref<Node> holder = GetNode()->Find("GuildFlag")) {
        // A flag already sitting on the holder is reused; one is created only when there is none.
        guildFlag_ =
            holder->GetComponent<GuildFlag>() ? holder->GetComponent<GuildFlag>() : GuildFlag::CreateLasting(holder);
    }
    if (const Ref<UniversalButton> random = Find<UniversalButton>("RandomBtn/UniversalButton")) {
        random->SetUp(ButtonEnum::BLUE, {this, &IconInfo::ClickRandomBtn_});
        random->ShowIconTextValue("Icon_Random", Format::GetTextData(kRandom), "");
        random->IsValueEnough(true);
    }
    colorBtn_ = GetNode()->Find("BtnColor");
    hintColorBG_ = GetNode()->Find("HintColor/Collider");
    if (colorBtn_) ui::Listen(colorBtn_).click = {this, &IconInfo::OnClickColorBtn};
    // The hint's background collider shares the button's toggle, so a tap on it while the hint is
    // open closes the hint.
    if (hintColorBG_) ui::Listen(hintColorBG_).click = {this, &IconInfo::OnClickColorBtn};
    territorySprite_ = Find<ui::Sprite>("Territory");
    if (const Ref<Node> hint = GetNode()->Find("HintColor")) {
        // This handler serves both directions of the tween; isHintColorOpened_ tells it which one
        // has just ended.
        if (const Ref<ui::Tweener> tween = hint->GetComponent<ui::Tweener>())
            tween->onFinished.Set({this, &IconInfo::OnAnimFinish});
        hintColor_ = hint->GetComponent<IconColorHint>();
        if (hintColor_) hintColor_->SetUp();
        hint->SetActive(false);
    }
    isHintColorOpened_ = false;
}

void IconInfo::SetTitle(std::string_view text) {
    SetTextIfPresent(titleLabel_, text);
}

// With whole set, the preview adopts the caller's vector itself, and later writes through either
// handle are seen by both. Otherwise only parts 0 to 3 are copied and the preview's territory
// colour at index 4 is kept: {1,2,3,4,9} given {5,6,7,8,0} becomes {5,6,7,8,9}. Both ways end with
// a redraw.
void IconInfo::SetIconArray(Shared<std::vector<uint16_t>> parts, bool whole) {
    if (whole) {
        iconArray_ = std::move(parts);
    } else {
        for (int i = kBadgePart; i <= kColoursPart; ++i) iconArray_->at(i) = parts->at(i);
    }
    SetFlagByGuildInfo();
}

void IconInfo::SetIconIndex(int part, int choice) {
    iconArray_->at(part) = static_cast<uint16_t>(choice);
    SetFlagByGuildInfo();
}

// Hides the hint at once, without the reverse tween. The flag is cleared along with it so that a
// tween end arriving afterwards is not taken for an opening.
void IconInfo::CloseIconHint() {
    ShowAt(GetNode(), "HintColor", false);
    isHintColorOpened_ = false;
}

// Overwrites the numbers in place, the territory colour included. Because the vector is shared
// after PopUp, the window's selection changes with it.
void IconInfo::RandomGenerateIcon() {
    for (uint16_t& part : *iconArray_)
        part = static_cast<uint16_t>(engine::Random::Global().Range(0, UI_IconWindow::kChoices));
    SetFlagByGuildInfo();
}

void IconInfo::SetFlagByGuildInfo() {
    if (guildFlag_) guildFlag_->SetGuildIconInfo(*iconArray_);
    SetTerritoryColor(iconArray_->at(kColourPart));
}

void IconInfo::SetTerritoryColor(int colorIndex) {
    if (territorySprite_)
        territorySprite_->SetColor(
            GalaxyGuildAreaLogicGridList::GenterateColorByIconID(static_cast<uint32_t>(colorIndex)));
}

// The new numbers must be in place before the callback runs, since the window refreshes its list
// from them there.
void IconInfo::ClickRandomBtn_() {
    RandomGenerateIcon();
    if (OnClickRandomBtn_) OnClickRandomBtn_();
}

// Toggles the hint by the node's active state. When closing, the node stays active until the
// reverse tween ends and OnAnimFinish hides it; without a tween it is hidden directly. The flag is
// set before the tween starts because OnAnimFinish relies on it.
void IconInfo::OnClickColorBtn() {
    const Ref<Node> hint = GetNode()->Find("HintColor");
    if (!hint) return;
    const Ref<ui::Tweener> tween = hint->GetComponent<ui::Tweener>();
    if (hint->IsActive()) {
        isHintColorOpened_ = false;
        if (!tween) return hint->SetActive(false);
        tween->PlayReverse();
        return;
    }
    hint->SetActive(true);
    if (hintColor_) {
        hintColor_->SetUp();
        hintColor_->RegisterOnSelectIndex({this, &IconInfo::OnSelectColor});
    }
    isHintColorOpened_ = true;
    // Without a tween no end event would come, so the finishing step is called by hand to mark the
    // current colour.
    if (!tween) return OnAnimFinish();
    tween->PlayForward();
}

// After a closing tween this hides the node. After an opening one it lays out the colours and then
// marks the one in use.
void IconInfo::OnAnimFinish() {
    const Ref<Node> hint = GetNode()->Find("HintColor");
    if (!hint) return;
    if (!isHintColorOpened_) return hint->SetActive(false);
    if (!hintColor_) return;
    hintColor_->Reposition();
    hintColor_->SelectIndex(iconArray_->at(kColourPart));
}

// Writes the index to part 4 of the shared vector, so the window has the colour at confirmation
// without being notified.
void IconInfo::OnSelectColor(int index) {
    iconArray_->at(kColourPart) = static_cast<uint16_t>(index);
    SetFlagByGuildInfo();
}

// One choice

void IconSelectItem::SetUp() {
    badge_ = Find<ui::Sprite>("Badge");
    frame_ = Find<ui::Sprite>("Frame");
    pattern_ = Find<ui::Sprite>("Pattern");
    maskColor_ = Find<SimpleSpriteMask>("MaskColor");
    if (maskColor_) maskColor_->SetUp();
    select_ = GetNode()->Find("Select");
    ui::Listen(GetNode()).click = {this, &IconSelectItem::Click_};
}

// Clears the selection mark too, so SetSelect has to be called after SetIconInfo, never before it.
void IconSelectItem::HideAll_() {
    for (const Ref<ui::Sprite>& part : {badge_, frame_, pattern_}) ShowIfPresent(part, false);
    ShowIfPresent(maskColor_, false);
    ShowIfPresent(select_, false);
}

void IconSelectItem::SetIconInfo(int part, int choice) {
    HideAll_();
    // Part and choice are stored whether or not a table row is found, so a click reports them even
    // when the early return below leaves the graphic unset.
    currentIconType_ = part;
    switch (part) {
        case kBadgePart: ShowIfPresent(badge_, true); break;
        case kFramePart: ShowIfPresent(frame_, true); break;
        case kPatternPart: ShowIfPresent(pattern_, true); break;
        case kColoursPart: ShowIfPresent(maskColor_, true); break;
        default: break;
    }
    currentIconIndex_ = choice;
    const Maybe<BadgeData> row = BadgeAt(choice);
    if (!row) return;
    switch (part) {
        case kBadgePart:
            if (badge_) badge_->SetSprite(row->m_DesignName.view());
            break;
        case kFramePart:
            if (frame_) frame_->SetSprite(row->m_BorderName1.view());
            break;
        case kPatternPart:
            if (pattern_) pattern_->SetSprite(row->m_PatternName.view());
            break;
        case kColoursPart:
            if (!maskColor_) break;
            maskColor_->SetMaskColor1(HtmlColour(row->m_ColorName1.view()));
            maskColor_->SetMaskColor2(HtmlColour(row->m_ColorName2.view()));
            break;
        default: break;
    }
}

// Gives the colour swatch the shape of the chosen pattern. Choices count from 0 and sprite names
// from 1, padded to two digits: pattern 0 gives "flag_ptn01", pattern 9 gives "flag_ptn10".
void IconSelectItem::SetMask(const std::vector<uint16_t>& parts) {
    if (maskColor_) maskColor_->SetMaskSpriteName(fmt::format("flag_ptn{:02d}", parts.at(kPatternPart) + 1));
}

void IconSelectItem::SetSelect(bool selected) {
    ShowIfPresent(select_, selected);
}

void IconSelectItem::Click_() {
    if (OnClick_) OnClick_(currentIconType_, currentIconIndex_);
}

// The window

void UI_IconWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_IconWindow::CloseWindow_});
    if ((frame_ = Find<WindowFrame>("Panel/Content/WindowFrame"))) {
        frame_->SetUp();
        frame_->SetTitle(Format::GetTextData(kTitle));
        frame_->RegisterOnClickCloseBtn({this, &UI_IconWindow::CloseWindow_});
    }
    if (const Ref<Node> preview = GetNode()->Find("Panel/Content/IconInfo")) {
        iconInfo_ = preview->GetOrAddComponent<IconInfo>();
        iconInfo_->SetUp();
        iconInfo_->SetTitle(Format::GetTextData(kPreview));
        iconInfo_->RegisterOnClickRandomBtn({this, &UI_IconWindow::ClickClickRandomBtn_});
    }
    if ((horizontalTab_ = Find<HorizontalTab>("Panel/Content/HorizontalTab"))) {
        horizontalTab_->tabBtnSize = kTabSize;
        horizontalTab_->padding = kTabPadding;
        std::vector<std::string> titles;
        for (const TextId tab : kTabs) titles.push_back(Format::GetTextData(tab));
        horizontalTab_->SetUp(titles, 0);
        horizontalTab_->RegisterOnClickTab({this, &UI_IconWindow::ClickTab_});
    }
    SetButton();
    iconSelectItemScrollView_ = Find<SimpleScrollView>(kList);
    if (iconSelectItemScrollView_) iconSelectItemScrollView_->SetUp();
    // Serves as the template for the list's items; it is kept hidden and only its clones are
    // shown.
    iconSelectItemPrefab = GetNode()->Find(std::string(kList) + "/Obj/IconSelectItem");
    ShowIfPresent(iconSelectItemPrefab, false);
    GetNode()->SetActive(false);
}

// Starts a fresh editing session for the guild. The part vector and the tab must be set before the
// items are generated, because each item reads both to decide its graphic and its mark. A non-zero
// price puts the cost on the confirm button; zero gives the plain one.
void UI_IconWindow::PopUp(const GuildInfo& guild, int depth, int creditPrice) {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    guildInfo_ = guild;
    iconArray_ = MakeShared<std::vector<uint16_t>>(guild.icon.begin(), guild.icon.end());
    // A separate copy of the values, not another handle, so it stays unchanged during editing and
    // can show at confirmation whether anything differs.
    defaultIconArray_ = *iconArray_;
    currentTabIndex_ = 0;
    GetNode()->SetActive(true);
    if (iconInfo_) {
        // Passing true makes the preview share this vector instead of copying from it.
        iconInfo_->SetIconArray(iconArray_, true);
        iconInfo_->CloseIconHint();
    }
    GenerateIconSelectItems_();
    if (horizontalTab_) horizontalTab_->SetTabToIndex(0);
    Format::SortPanelsByDepth(GetNode(), depth);
    creditPrice != 0 ? SetButtonUseCredit(creditPrice) : SetButton();
    PlayTweenWindow();
}

void UI_IconWindow::GenerateIconSelectItems_() {
    if (!iconSelectItemPrefab || !iconSelectItemScrollView_) return;
    // The old items and the handles to them are dropped together, so the list holds only the items
    // of this session.
    iconSelectItemScrollView_->ClearAllItem();
    iconSelectItemList_.clear();
    for (int choice = 0; choice < kChoices; ++choice) {
        const Ref<Node> copy = iconSelectItemPrefab->Clone(nullptr);
        // The template is inactive, so each clone has to be switched on.
        copy->SetActive(true);
        iconSelectItemScrollView_->AddItem(copy);
        const Ref<IconSelectItem> item = copy->GetOrAddComponent<IconSelectItem>();
        item->SetUp();
        item->SetIconInfo(currentTabIndex_, choice);
        item->SetMask(*iconArray_);
        item->SetSelect(choice == iconArray_->at(currentTabIndex_));
        item->RegisterOnClick({this, &UI_IconWindow::ClickSelectItem_});
        iconSelectItemList_.push_back(item);
    }
    // Layout waits until all the items are in; the table is arranged first and the scroll view
    // after it.
    iconSelectItemScrollView_->TableReposition();
    iconSelectItemScrollView_->ScrollViewReposition();
}

// Turns the existing items over to the current tab without rebuilding them: each keeps its choice
// number and only its part changes. The mark comes last because SetIconInfo clears it.
void UI_IconWindow::UpdateIconSelectItems_() {
    for (const Ref<IconSelectItem>& item : iconSelectItemList_) {
        item->SetIconInfo(currentTabIndex_, item->Choice());
        item->SetMask(*iconArray_);
        item->SetSelect(item->Choice() == iconArray_->at(currentTabIndex_));
    }
}

void UI_IconWindow::ClickTab_(int tab) {
    currentTabIndex_ = tab;
    UpdateIconSelectItems_();
}

// Stores the choice under the part the item was showing: choice 4 on tab 1 sets element 1 to 4.
// The preview is then redrawn with its colour kept. Only the marks are refreshed here; after a new
// pattern the colour swatches get their mask when the tab changes, through UpdateIconSelectItems_.
void UI_IconWindow::ClickSelectItem_(int part, int choice) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    iconArray_->at(part) = static_cast<uint16_t>(choice);
    if (iconInfo_) iconInfo_->SetIconArray(iconArray_, false);
    for (const Ref<IconSelectItem>& item : iconSelectItemList_)
        item->SetSelect(item->Choice() == iconArray_->at(currentTabIndex_));
}

void UI_IconWindow::ClickClickRandomBtn_() {
    // Takes up the preview's vector again, so both sides hold the same one whatever the preview
    // did with its own.
    if (iconInfo_) iconArray_ = iconInfo_->GetIconArray();
    UpdateIconSelectItems_();
}

// Outside create mode an unchanged flag is refused with a message. The comparison is by value, so
// changing a part and setting it back counts as unchanged. Create mode skips both this test and
// the credit confirmation.
void UI_IconWindow::ClickConfirmBtn_() {
    if (!bInCreateMode_ && *iconArray_ == defaultIconArray_) return Msg::Show(ID_STR_THE_SAME_NAME);
    // Bounded by both sizes, so a difference in length neither reads nor writes past an end.
    for (size_t i = 0; i < guildInfo_.icon.size() && i < iconArray_->size(); ++i)
        guildInfo_.icon[i] = iconArray_->at(i);
    if (!OnClickConfirmBtn_) return;
    if (bInCreateMode_) return HandBack_();
    // The numbers are handed back only from this callback; if it is not called, the window stays
    // open with the edits kept.
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, creditValue_, {this, [this](int) { HandBack_(); }},
                                    CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

void UI_IconWindow::HandBack_() {
    // Copied before the window is hidden and the callback runs, so the receiver's numbers do not
    // depend on the shared vector. Close is not used here, so the close callback does not fire on
    // confirmation.
    const std::vector<uint16_t> parts = iconInfo_ ? *iconInfo_->GetIconArray() : *iconArray_;
    GetNode()->SetActive(false);
    if (OnClickConfirmBtn_) OnClickConfirmBtn_(parts);
}

void UI_IconWindow::SetButton() {
    if (!(confirmButton_ = Find<UniversalButton>("Panel/Content/ConfirmButton/UniversalButton"))) return;
    confirmButton_->SetUp(ButtonEnum::GREEN, {this, &UI_IconWindow::ClickConfirmBtn_});
    confirmButton_->ShowText(Format::GetTextData(kConfirm));
}

void UI_IconWindow::SetButtonUseCredit(int price) {
    // Stored before the button lookup because ClickConfirmBtn_ later passes it to the credit
    // confirmation.
    creditValue_ = price;
    if (!(confirmButton_ = Find<UniversalButton>("Panel/Content/ConfirmButton/UniversalButton"))) return;
    confirmButton_->SetUp(ButtonEnum::GREEN, {this, &UI_IconWindow::ClickConfirmBtn_});
    confirmButton_->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kConfirm), std::to_string(price));
    // Holding exactly the price is enough: with a price of 500, 500 credits pass and 499 do not.
    confirmButton_->IsValueEnough(SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= price);
}

void UI_IconWindow::CloseWindow_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    Close();
}

void UI_IconWindow::OnClose() {
    TweenWindow::OnClose();
    CloseWindow_();
}

// The close callback runs while the window is still active; the node is hidden only afterwards.
void UI_IconWindow::Close() {
    if (OnClickCloseBtn_) OnClickCloseBtn_();
    GetNode()->SetActive(false);
}
