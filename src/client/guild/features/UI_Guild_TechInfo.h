#pragma once

#include <array>
#include <vector>

#include "client/core_bridge/records/GuildViews.h"
#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/TechRecords.h"
#include "platform/scene/Component.h"

class UI_Guild_TechDonateInfo;
class WindowFrame;
namespace ui {
class Label;
class Panel;
class ProgressBar;
class Sprite;
}  // namespace ui

/// A technology's icon, with the marks of a locked one.
class UI_Guild_TechIcon : public engine::Component {
public:
    void SetUp();
    void SetLock(bool isLock);
    void SetIcon(std::string_view atlasName, std::string_view spriteName);

private:
    Ref<ui::Sprite> icon_;
    Ref<Node> mask_, lock_;
};

/// The head of both technology windows: icon, name, level bar, description, and the effect now and at the next level.
class UI_Guild_TechDetial : public engine::Component {
public:
    void SetUp();
    void SetData(const GuildTechInfo& info, bool isLock);

private:
    Ref<UI_Guild_TechIcon> guildTechIcon_;
    Ref<ui::Label> description_, currentEffect_, nextEffect_;
    Ref<Node> arrow_;
};

/// One prerequisite of a locked technology, with the button that takes the tree to it.
class UI_Guild_TechConditionInfo : public engine::Component {
public:
    void SetUp();
    /// None hides the row.
    void SetConditionInfo(const Maybe<TechData>& techData);
    void SetGoButton(bool shown);
    bool HasGoButton() const;

private:
    void ClickGoBtn_();

    Ref<ui::Label> titleLabel_, techLabel_;
    Ref<Node> goButtonCtrl_;
    Ref<ui::Sprite> preTechSprite;
    Maybe<TechData> techData_;
};

/// The window of a technology that cannot take donations: locked by its prerequisites, or at its top level.
class UI_Guild_TechLock : public TweenWindow {
public:
    static constexpr int MAX_TECH_INFO_COUNT = 3;

    void SetUp() override;
    void OnClose() override;
    void Show(const GuildTechInfo& info, bool isLevelMax);
    void Hide();
    void RegisterOnClickInfoBtn(Action<> action) { OnClickInfoBtn_ = std::move(action); }
    /// Wide enough for its prerequisites.
    static std::pair<int, int> FrameSize(int prerequisites);

private:
    void SetInfo(const GuildTechInfo& info);

    Ref<WindowFrame> windowFrame_;
    Ref<UI_Guild_TechDetial> guildTechDetial_;
    std::array<Ref<UI_Guild_TechConditionInfo>, MAX_TECH_INFO_COUNT> guildTechConInfoArray_;
    Ref<ui::Label> conditionLabel_;
    Ref<Node> conditionTitleObj_, conditionTableObj_, conditionMaxObj_, infoBtn_;
    Action<> OnClickInfoBtn_;
};

/// The window of a technology that takes donations: its head and the donation pane.
class UI_Guild_TechUnLock : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    void Show(const GuildTechInfo& info);
    void Hide();
    void RegisterOnClickInfoBtn(Action<> action) { OnClickInfoBtn_ = std::move(action); }
    Ref<UI_Guild_TechDonateInfo> Donations() const { return guildTechDonateInfo_; }

private:
    Ref<WindowFrame> windowFrame_;
    Ref<UI_Guild_TechDetial> guildTechDetial_;
    Ref<UI_Guild_TechDonateInfo> guildTechDonateInfo_;
    Ref<Node> infoBtn_;
    Action<> OnClickInfoBtn_;
};

/// Shows a technology in the locked or the unlocked window, and shows it again after each donation result.
class UI_Guild_TechInfo : public engine::Component {
public:
    void SetUp();
    void Show(const GuildTechInfo& info);
    /// With the page's new rows after a level-up, so that the window moves to the group's new level.
    void Refresh(const std::vector<TechData>& curTechData);
    void Hide();
    void SetDepth(int depth);
    bool ShowsUnlocked() const;
    bool ShowsLocked() const;
    Ref<UI_Guild_TechLock> Locked() const { return guildTechLock_; }
    Ref<UI_Guild_TechUnLock> Unlocked() const { return guildTechUnLock_; }
    const Maybe<GuildTechInfo>& Shown() const { return guildTechInfo_; }

private:
    void ShowTechInfoWindow_();

    Ref<UI_Guild_TechLock> guildTechLock_;
    Ref<UI_Guild_TechUnLock> guildTechUnLock_;
    Maybe<GuildTechInfo> guildTechInfo_;
};

/// The words for what one level of a technology gives: its first bonus. Empty when the bonus does not exist.
Maybe<std::string> GuildTechEffect(const TechData& row);
