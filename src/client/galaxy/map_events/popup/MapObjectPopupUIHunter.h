#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/galaxy/map_events/popup/MapObjectPopupCommands.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class GalaxyMarchController;
class UIItemIcon;
struct ItemData;
namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui

namespace MapObjectPopupUI {

/// Entries in the order they were added; a repeated key keeps its first value.
using OrderedTexts = std::vector<std::pair<std::string, std::string>>;
using OrderedCounts = std::vector<std::pair<int, int>>;

/// The buff list of a pop-up: a title and one row of name and description a buff.
class PopupUIScrollView : public engine::Component {
public:
    void SetTitle(const std::string& title);
    void SetContent(const Maybe<OrderedTexts>& entries);

private:
    void Bind();

    Ref<Node> scrollViewItem;
    Ref<ui::Label> titleLabel;
    Ref<ui::Table> scrollViewTable;
};

/// The possible rewards of a pop-up: a title and a fixed number of item slots; entries beyond them are not shown.
class PopupUIDropItemTable : public engine::Component {
public:
    void SetTitle(const std::string& title);
    void SetContent(const Maybe<OrderedCounts>& entries);
    static void OnClickItemIconShowHint(const Maybe<ItemData>& itemData, const Ref<UIItemIcon>& itemIcon);

private:
    void Bind();

    Ref<ui::Label> titleLabel;
    Ref<Node> dropItemTable;
};

/// What a template writes a map object's pop-up through; the hunter HUD's view is the one kind.
class IMapObjectPopupUI {
public:
    using Commands = std::vector<Shared<MapObjectPopupCommandBase>>;

    virtual ~IMapObjectPopupUI() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual IMapObjectPopupUI& Get() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void SetFollowPositon(const Ref<GalaxyMarchController>& march) = 0;
    virtual void SetIcon(const std::string& sprite) = 0;
    virtual void SetTextUnderIcon(bool show, const std::string& text) = 0;
    virtual void SetTimeInfo(bool show, uint32_t seconds) = 0;
    virtual void SetButton(const Maybe<Commands>& commands) = 0;
    virtual void SetTextUnderButton(bool show, const std::string& text) = 0;
    virtual void SetDetailInfo(const std::string& text) = 0;
    virtual void SetListInfo(const std::string& title, const Maybe<OrderedTexts>& entries) = 0;
    virtual void SetDropItemTabel(const std::string& title, const Maybe<OrderedCounts>& entries) = 0;
};

/// The pop-up of the hunting ground's map objects, on the hunter HUD: name, icon, position, a line under the icon, one
/// of three contents (a description, buffs or rewards) and one or two buttons. For a march it follows the fleet.
class MapObjectPopupUIHunter : public engine::Component, public IMapObjectPopupUI {
public:
    void Open() override;
    void Close() override;
    IMapObjectPopupUI& Get() override { return *this; }
    void SetTitle(const std::string& title) override;
    void SetPosition(int x, int y) override;
    /// Shows the fleet's cell, now and every second.
    void SetFollowPositon(const Ref<GalaxyMarchController>& march) override;
    void SetIcon(const std::string& sprite) override;
    void SetTextUnderIcon(bool show, const std::string& text) override;
    /// The end time is in seconds since 1970 (UTC).
    void SetTimeInfo(bool show, uint32_t seconds) override;
    /// One or two commands; another count changes no button.
    void SetButton(const Maybe<Commands>& commands) override;
    void SetTextUnderButton(bool show, const std::string& text) override;
    void SetDetailInfo(const std::string& text) override;
    void SetListInfo(const std::string& title, const Maybe<OrderedTexts>& entries) override;
    void SetDropItemTabel(const std::string& title, const Maybe<OrderedCounts>& entries) override;

    const std::vector<Shared<MapObjectPopupCommandBase>>& ButtonCommands() const { return m_ButtonCommand; }
    Ref<GalaxyMarchController> ObjectToFollow() const { return m_ObjectToFollow; }

private:
    void Bind();
    void ShowContent(const Ref<Node>& shown);
    void SetPositionByGalaxyMarchController();
    void RepeatSetTimeText();
    void OnDisabled() override;

    Ref<ui::Label> titleLabel, positionLabel, underIconLabel, underButtonLabel, timeLabel;
    Ref<ui::Sprite> iconSprite;
    Ref<Node> timeIcon, contentDescription, contentBuffList, contentDropItemList;
    Ref<Node> oneButtonContainer, twoButtonsContainer;
    Ref<GalaxyMarchController> m_ObjectToFollow;
    int64_t m_FollowedMarchId = 0;  ///< The march the view showed when the popup took it; a pooled view moves on.
    uint32_t m_TimeSeconds = 0;
    std::vector<Shared<MapObjectPopupCommandBase>> m_ButtonCommand;
};

}  // namespace MapObjectPopupUI
