#pragma once

#include <string>
#include <string_view>

#include "client/captains/HeroInfoEnums.h"
#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace ui {
class Label;
}

/// Shows how a captain list is sorted, tells the list's owner, and remembers the choice for each window.
class ComboBoxNameCtrl : public engine::Component {
public:
    static constexpr std::string_view HEROINFO_HERO_LIST_DEFAULT_SORT_KEY = "HeroInfoHeroListDefaultSortKey";
    static constexpr std::string_view FORMATINFO_HERO_LIST_DEFAULT_SORT_KEY = "FormatInfoHeroListDefaultSortKey";

    void RegisterOnDetectHeroListCallback(Action<HeroInfoEnums::HeroListSortType> callback) {
        OnDetectHeroListCallback = std::move(callback);
    }
    /// Shows and applies the entry that the open window starts with. Register the callback first.
    void InitComboBoxNameCtrl();
    /// `text` is an entry's name, or its text id in digits.
    void DetectSelectComboBoxItem(const std::string& text);
    static void CheckIsCurrShowHint();

private:
    void OnStarted() override;
    void SaveChoice() const;

    Ref<ui::Label> m_NameLabel;
    TextId m_SortKey = 0;
    Action<HeroInfoEnums::HeroListSortType> OnDetectHeroListCallback;
};
