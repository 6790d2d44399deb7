/*
 * Turns the text of a sort entry into a sort type. Both the entry a window starts with and the
 * player's choice go through `DetectSelectComboBoxItem`, which matches the text against a fixed
 * table, updates the label and calls the owner, then saves the key and closes the hint.
 */
#include "client/captains/sorting/ComboBoxNameCtrl.h"

#include <array>

#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ComboBoxNameCtrl);

namespace {

using SortType = HeroInfoEnums::HeroListSortType;

constexpr TextId kByPower{101000025};
constexpr TextId kRecommended{100006012};

// The first match in this order wins.
constexpr std::array<std::pair<TextId, SortType>, 5> kEntries{{
    {100006010, SortType::Quality},
    {100006011, SortType::STAR_LEVEL},
    {100006008, SortType::LEVEL},
    {kByPower, SortType::POWER},
    {kRecommended, SortType::RECOMMEND},
}};

}  // namespace

void ComboBoxNameCtrl::OnStarted() {
    m_NameLabel = GetComponent<ui::Label>();
}

void ComboBoxNameCtrl::InitComboBoxNameCtrl() {
    // Fetched here too, so that the owner need not wait for `OnStarted`.
    m_NameLabel = GetComponent<ui::Label>();
    const int window = FlowMgr::GetCurrUIIdx();
    // The captain window starts with its saved choice, or by power when none is saved; the
    // formation window starts with the recommended order. Elsewhere the text already on the label
    // decides.
    if (window == Scene::HeroInfo || window == Scene::FormatInfo) {
        m_SortKey = window == Scene::HeroInfo
                        ? engine::Preferences::GetInt(HEROINFO_HERO_LIST_DEFAULT_SORT_KEY, kByPower)
                        : kRecommended;
        m_NameLabel->SetText(Format::GetTextData(m_SortKey));
    }
    DetectSelectComboBoxItem(std::string(m_NameLabel->Text()));
}

void ComboBoxNameCtrl::DetectSelectComboBoxItem(const std::string& text) {
    for (const auto& [name, type] : kEntries) {
        // Both "101000025" and the text shown for that id select sorting by power.
        if (text != std::to_string(name) && text != Format::GetTextData(name)) continue;
        m_SortKey = name;
        m_NameLabel->SetText(Format::GetTextData(name));
        OnDetectHeroListCallback(type);
        break;
    }
    // A text that matches no entry leaves key and label alone, and the key held so far is saved.
    SaveChoice();
    CheckIsCurrShowHint();
}

void ComboBoxNameCtrl::SaveChoice() const {
    const int window = FlowMgr::GetCurrUIIdx();
    if (window == Scene::HeroInfo) engine::Preferences::SetInt(HEROINFO_HERO_LIST_DEFAULT_SORT_KEY, m_SortKey);
    if (window == Scene::FormatInfo) engine::Preferences::SetInt(FORMATINFO_HERO_LIST_DEFAULT_SORT_KEY, m_SortKey);
    engine::Preferences::Save();
}

void ComboBoxNameCtrl::CheckIsCurrShowHint() {
    if (PopWindowManager::instance) PopWindowManager::instance->hintWindow->Close();
    if (UIFormatInfoMain::Instance) UIFormatInfoMain::Instance->g_IsCurrShowHint = false;
}
