/*
 * Runs the tool window: it makes a page object for each panel it finds, shows one page at a time
 * and routes taps and input changes to the pages' callbacks. A page registers a callback and gets
 * back a small handler that knows just the event id; when the control fires, the handler looks the
 * callback up by that id and runs it. Closing goes through ClosePage for both the close button and
 * the back key, which differ in who takes the window off the UI stack.
 */
#include "client/tools/qa/UI_QA_Tool_Center.h"

#include "client/core_bridge/Msg.h"
#include "client/tools/UI_QA_Tool.h"
#include "client/tools/qa/UI_QA_Tool_Pages.h"
#include "client/tools/qa/UI_QA_Tool_Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(UI_QA_Tool_Center);

namespace {

struct PagePanel {
    UI_QA_Tool_Center::PageID id;
    std::string_view panel;
    std::unique_ptr<UI_QA_Tool_Page> (*make)(Ref<Node> panel);
};

template <class Page>
std::unique_ptr<UI_QA_Tool_Page> Make(Ref<Node> panel) {
    return std::make_unique<Page>(std::move(panel));
}

// Ship_Tech and Module_Tech have no entry; their buttons on the main page show a message and do
// not reach ChangePage.
constexpr PagePanel kPages[] = {
    {UI_QA_Tool_Center::Main, "Window/Panel_Main", &Make<UI_QA_Tool_Main>},
    {UI_QA_Tool_Center::Res_Set, "Window/Panel_Res", &Make<UI_QA_Tool_ResSet>},
    {UI_QA_Tool_Center::Buff_Add, "Window/Panel_Add_Buff", &Make<UI_QA_Tool_BuffAdd>},
    {UI_QA_Tool_Center::Buff_Del, "Window/Panel_Del_Buff", &Make<UI_QA_Tool_BuffDel>},
    {UI_QA_Tool_Center::Build, "Window/Panel_Build", &Make<UI_QA_Tool_Build_Up>},
    {UI_QA_Tool_Center::Tech, "Window/Panel_Tech", &Make<UI_QA_Tool_Tech>},
    {UI_QA_Tool_Center::Scenes, "Window/Panel_Scenes", &Make<UI_QA_Tool_Scenes>},
};

}  // namespace

// Defaulted here, where UI_QA_Tool_Page is a complete type, because the unique_ptrs in m_PageMap
// have to delete it.
UI_QA_Tool_Center::~UI_QA_Tool_Center() = default;

void UI_QA_Tool_Center::OnCreated() {
    if (!Instance) Instance = this;
}

void UI_QA_Tool_Center::Init() {
    // Set before the pages are made, because their OnInit registers events through Center(), which
    // dereferences this pointer.
    Instance = this;
    SetClick(Find("Window/WindowFrame/CloseButton"), {this, [this](Ref<Node>) { ClosePage(); }});
    for (const PagePanel& page : kPages) {
        const Ref<Node> panel = Find(page.panel);
        // A panel missing from the scene gives no page, and Page then returns null for its id.
        if (!panel) continue;
        m_PageMap.emplace_back(page.id, page.make(panel));
        m_PageMap.back().second->OnInit();
    }
    Stack();
    engine::Log::Debug("[UI_QA_Tool_Center] {} pages, {} events", m_PageMap.size(), m_EventID);
}

UI_QA_Tool_Page* UI_QA_Tool_Center::Page(PageID id) const {
    for (const auto& [key, page] : m_PageMap)
        if (key == id) return page.get();
    return nullptr;
}

void UI_QA_Tool_Center::ChangePage(PageID id) {
    for (const auto& [key, page] : m_PageMap) {
        if (key != id) {
            page->Panel()->SetActive(false);
            continue;
        }
        m_CurrPageID = id;
        // The page fills itself while still hidden, so its lists are ready when the panel appears.
        page->OnChangePage();
        page->Panel()->SetActive(true);
    }
}

void UI_QA_Tool_Center::ClosePage() {
    // Comes before the page change, while m_CurrPageID still names the page being left.
    if (UI_QA_Tool_Page* page = Page(m_CurrPageID)) page->OnClose();
    if (m_CurrPageID != Main) {
        ChangePage(Main);
    } else {
        UIManager::Instance().RemoveUI(GetNode(), false);
        UI_QA_Tool::Instance().Close();
    }
}

void UI_QA_Tool_Center::Stack() {
    UIManager::Instance().AddUI(GetNode(), {this, &UI_QA_Tool_Center::OnBack});
}

// The stack has let the window go; a cheat page only goes back to the main page, so the window stacks itself again.
void UI_QA_Tool_Center::OnBack() {
    // Read before ClosePage, which sets m_CurrPageID to Main on the way out of a cheat page; read
    // afterwards, a step back to the main page would look like closing the window.
    const bool leaves = m_CurrPageID == Main;
    ClosePage();
    if (!leaves) Stack();
}

// One counter serves the three maps, so an id such as 5 belongs to exactly one of them. The
// callback stays in the map, and the returned handler is bound to this window and carries just the
// id.
Action<Ref<Node>> UI_QA_Tool_Center::RegisterEvent(std::function<void()> callback) {
    const int id = ++m_EventID;
    m_EventVoidMap[id] = std::move(callback);
    return {this, [this, id](Ref<Node>) { OnEventVoid(id); }};
}

Action<Ref<Node>> UI_QA_Tool_Center::RegisterEventInt(int value, std::function<void(int)> callback) {
    const int id = ++m_EventID;
    m_EventIntMap[id] = {value, std::move(callback)};
    return {this, [this, id, value](Ref<Node>) { OnEventInt(id, value); }};
}

Action<Ref<Node>> UI_QA_Tool_Center::RegisterEventInt3(int a, int b, int c,
                                                       std::function<void(int, int, int)> callback) {
    const int id = ++m_EventID;
    m_EventInt3Map[id] = {{a, b, c}, std::move(callback)};
    return {this, [this, id, a, b, c](Ref<Node>) { OnEventInt3(id, a, b, c); }};
}

void UI_QA_Tool_Center::OnEventVoid(int id) {
    const auto found = m_EventVoidMap.find(id);
    if (found == m_EventVoidMap.end()) return engine::Log::Warning("[UI_QA_Tool_Center] No event {}", id);
    found->second();
}

void UI_QA_Tool_Center::OnEventInt(int id, int value) {
    const auto found = m_EventIntMap.find(id);
    if (found == m_EventIntMap.end()) return engine::Log::Warning("[UI_QA_Tool_Center] No event {}", id);
    // Uses the value passed in, not the copy stored beside the callback; a tap passes the same
    // one.
    found->second.second(value);
}

void UI_QA_Tool_Center::OnEventInt3(int id, int a, int b, int c) {
    const auto found = m_EventInt3Map.find(id);
    if (found == m_EventInt3Map.end()) return engine::Log::Warning("[UI_QA_Tool_Center] No event {}", id);
    found->second.second(a, b, c);
}

bool UI_QA_Tool_Center::SetClick(const Ref<Node>& node, Action<Ref<Node>> handler) {
    if (!node) return false;
    ui::Listen(node).click = std::move(handler);
    return true;
}

void UI_QA_Tool_Center::SetChange(const Ref<ui::TextInput>& input, Action<Ref<Node>> handler) {
    if (!input) return;
    // The input's change event carries no node, so the handler gets nullptr. Handlers made by the
    // Register methods ignore that argument.
    input->onChange.Set(Action<>::Ownerless([handler] { handler(nullptr); }));
}

void UI_QA_Tool_Main::OnInit() {
    SetBtnClickEvent("Item_Res/Btn", UI_QA_Tool_Center::Res_Set);
    SetBtnClickEvent("Item_Add_Buff/Btn", UI_QA_Tool_Center::Buff_Add);
    SetBtnClickEvent("Item_Del_Buff/Btn", UI_QA_Tool_Center::Buff_Del);
    SetBtnClickEvent("Item_Build/Btn", UI_QA_Tool_Center::Build);
    SetBtnClickEvent("Item_Ship_Tech/Btn", UI_QA_Tool_Center::Ship_Tech);
    SetBtnClickEvent("Item_Module_Tech/Btn", UI_QA_Tool_Center::Module_Tech);
    SetBtnClickEvent("Item_Tech/Btn", UI_QA_Tool_Center::Tech);
    SetBtnClickEvent("Item_Scenes/Btn", UI_QA_Tool_Center::Scenes);
}

void UI_QA_Tool_Main::SetBtnClickEvent(std::string_view path, UI_QA_Tool_Center::PageID page) {
    const Ref<Node> button = m_Panel->Find(path);
    if (!button) return;
    // The page id travels as the event's value, so one callback serves the whole row of buttons.
    UI_QA_Tool_Center::SetClick(button, Center().RegisterEventInt(page, [this](int id) { OnClickBtn(id); }));
}

void UI_QA_Tool_Main::OnClickBtn(int page) {
    // These two ids are answered here, before the cast, since no page stands behind them.
    if (page == UI_QA_Tool_Center::Ship_Tech || page == UI_QA_Tool_Center::Module_Tech) {
        Msg::Show(std::string(kClosedPage));
        return;
    }
    Center().ChangePage(static_cast<UI_QA_Tool_Center::PageID>(page));
}
