#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class TextInput;
}  // namespace ui

class UI_QA_Tool_Page;

/// The testers' tool window: a main page of buttons that lead to the cheat pages, each of which sends one
/// developer command. The window turns each control's handler into an event id of its own, so that a page's handlers
/// live exactly as long as the window.
class UI_QA_Tool_Center : public engine::Component {
public:
    enum PageID { Main, Res_Set, Buff_Add, Buff_Del, Build, Ship_Tech, Module_Tech, Tech, Scenes, Max };

    static inline Ref<UI_QA_Tool_Center> Instance;

    ~UI_QA_Tool_Center() override;

    /// Binds the close button, makes the pages and stacks the window, so that the back key closes it as the close
    /// button does; the scene shows the main page and hides the others.
    void Init();
    void ChangePage(PageID id);
    /// The close button: a cheat page goes back to the main page, and the main page closes the window.
    void ClosePage();
    PageID CurrentPage() const { return m_CurrPageID; }
    UI_QA_Tool_Page* Page(PageID id) const;

    /// A tap handler that runs the callback, under the next event id.
    Action<Ref<Node>> RegisterEvent(std::function<void()> callback);
    Action<Ref<Node>> RegisterEventInt(int value, std::function<void(int)> callback);
    Action<Ref<Node>> RegisterEventInt3(int a, int b, int c, std::function<void(int, int, int)> callback);
    /// The id that the last registration took; 0 before any.
    int LastEventID() const { return m_EventID; }

    void OnEventVoid(int id);
    void OnEventInt(int id, int value);
    void OnEventInt3(int id, int a, int b, int c);

    /// Replaces the taps of the node's button with the handler; false when there is no such node.
    static bool SetClick(const Ref<Node>& node, Action<Ref<Node>> handler);
    /// Replaces the changes of an input with the handler.
    static void SetChange(const Ref<ui::TextInput>& input, Action<Ref<Node>> handler);

protected:
    void OnCreated() override;

private:
    void Stack();
    void OnBack();

    PageID m_CurrPageID = Main;
    std::vector<std::pair<PageID, std::unique_ptr<UI_QA_Tool_Page>>> m_PageMap;
    int m_EventID = 0;
    std::map<int, std::function<void()>> m_EventVoidMap;
    std::map<int, std::pair<int, std::function<void(int)>>> m_EventIntMap;
    std::map<int, std::pair<std::array<int, 3>, std::function<void(int, int, int)>>> m_EventInt3Map;
};

/// One page of the tool window, on its panel. A page binds its controls while it is made.
class UI_QA_Tool_Page {
public:
    explicit UI_QA_Tool_Page(Ref<Node> panel) : m_Panel(std::move(panel)) {}
    virtual ~UI_QA_Tool_Page() = default;

    virtual void OnInit() {}
    /// The page is about to be shown.
    virtual void OnChangePage() {}
    /// The close button leaves the page.
    virtual void OnClose() {}

    const Ref<Node>& Panel() const { return m_Panel; }

protected:
    static UI_QA_Tool_Center& Center() { return *UI_QA_Tool_Center::Instance; }

    Ref<Node> m_Panel;
};

/// The main page's buttons, one to each cheat page.
class UI_QA_Tool_Main : public UI_QA_Tool_Page {
public:
    using UI_QA_Tool_Page::UI_QA_Tool_Page;
    static constexpr std::string_view kClosedPage = "請先儲值到VIP到99，功能才會開放。";

    void OnInit() override;
    void OnClickBtn(int page);

private:
    void SetBtnClickEvent(std::string_view path, UI_QA_Tool_Center::PageID page);
};
