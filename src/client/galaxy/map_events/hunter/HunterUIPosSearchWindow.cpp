/*
 * Runs a small window with two number inputs. SetUp hooks the buttons and inputs and then hides
 * the window. A change in either input sends both through Corrected, and a text that differs is
 * written back. The search button repeats this check once both inputs hold text.
 */
#include "client/galaxy/map_events/hunter/HunterUIPosSearchWindow.h"
#include "client/core_bridge/TextId.h"

#include <algorithm>
#include <charconv>

#include "client/core_bridge/Msg.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(HunterUIPosSearchWindow);

namespace {

constexpr TextId kSearchClosed{955000024}, kSearching{955000025};

constexpr TextId kEnterBoth{199000019};

/// The text that a typed position becomes: at most max, and digits only.
std::string Corrected(std::string text, int max) {
    const std::string limit = std::to_string(max);
    // For a max of 1200, "12000" is too long, "12a" has a letter and "1300" is too large, so each
    // becomes "1200"; "0050" stays as typed. Testing the length first also bounds the number of
    // digits that from_chars has to read.
    if (text.size() > limit.size()) return limit;
    // An empty text stays empty, so the player can clear the field and type anew.
    if (text.empty()) return text;
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return limit;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value > max ? limit : text;
}

}  // namespace

void HunterUIPosSearchWindow::SetUp() {
    InitStatic();
    InitPopSearch();
    InitBtns();
    ShowPosSearchWindow(false);
}

void HunterUIPosSearchWindow::InitStatic() {
    if (const Ref<ui::Button> bg = Find<ui::Button>("Static/BgBtn")) {
        bg->onClick.Set({this, &HunterUIPosSearchWindow::OnClickBgBtn});
    }
}

void HunterUIPosSearchWindow::InitPopSearch() {
    m_XLabel = Find<ui::Label>("X/Input/Label");
    m_YLabel = Find<ui::Label>("Y/Input/Label");
    // Both inputs share one handler that checks the pair, so it need not know which of them
    // changed.
    for (Ref<ui::TextInput>* input : {&m_XInput, &m_YInput}) {
        *input = Find<ui::TextInput>(input == &m_XInput ? "X/Input" : "Y/Input");
        if (*input) (*input)->onChange.Set({this, &HunterUIPosSearchWindow::OnCheckInputPos});
    }
}

void HunterUIPosSearchWindow::InitBtns() {
    if (const Ref<ui::Button> search = Find<ui::Button>("PosSearchBtn")) {
        search->onClick.Set({this, &HunterUIPosSearchWindow::OnClickPosSearchBtn});
    }
}

void HunterUIPosSearchWindow::ShowPosSearchWindow(bool show) {
    SetActive(show);
    // Over the ground, whose back key leaves it: the key closes the search first.
    if (show) UIManager::Instance().AddLightPopUp(GetNode(), {this, [this] { ShowPosSearchWindow(false); }});
}

void HunterUIPosSearchWindow::OnCheckInputPos() {
    CheckInputPos(m_XLabel, m_XInput, m_MaxMapX);
    CheckInputPos(m_YLabel, m_YInput, m_MaxMapY);
}

void HunterUIPosSearchWindow::CheckInputPos(const Ref<ui::Label>& label, const Ref<ui::TextInput>& input, int max) {
    // The input's value is what its label shows while it is typed.
    const std::string typed = input ? input->Value() : label ? label->Text() : std::string{};
    const std::string text = Corrected(typed, max);
    // This runs from the input's own onChange, so it writes only when the correction changed
    // something.
    if (input && text != typed) input->SetValueQuietly(text);
    if (!input && label) label->SetText(text);
}

void HunterUIPosSearchWindow::OnClickBgBtn() {
    SoundMgr::SoundPlay(SoundMgr::BGClick);
    Msg::Show(kSearchClosed);
    ShowPosSearchWindow(false);
}

void HunterUIPosSearchWindow::OnClickPosSearchBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    Msg::Show(kSearching);
    // A missing input counts as an empty one; either leads to the prompt to enter both.
    const bool both = m_XInput && m_YInput && !m_XInput->Value().empty() && !m_YInput->Value().empty();
    if (both)
        OnCheckInputPos();
    else
        Msg::Show(kEnterBoth);
}
