#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"

namespace ui {
class Font;
}

/// Gives the regular and the bold font of a language, as the asset "Font/FontList" names them.
class FontLoader {
public:
    static constexpr std::string_view FONT_DEFAULT = "GOTHIC";
    static constexpr std::string_view PATH_FONT = "Font/";

    struct FontType {
        bool IsSameFontInBold = false;
        std::string RegularFont;
        std::string BoldFont;
    };

    static FontLoader& Instance();
    /// From lines of "LANGUAGE=regular,bold". Other lines are skipped, and a language's first line wins.
    explicit FontLoader(std::string_view fontList);

    /// The default font for a language or font that is missing; empty when that is missing too.
    Ref<ui::Font> GetRegularFont(const std::string& lang) const { return FontOf(lang, &FontType::RegularFont); }
    Ref<ui::Font> GetBoldFont(const std::string& lang) const { return FontOf(lang, &FontType::BoldFont); }
    /// These three go by the player's language.
    Ref<ui::Font> GetRegularFont() const;
    Ref<ui::Font> GetBoldFont() const;
    bool CheckIsTheSameFontInBold() const;

    bool UseSpecialFont() const { return m_UseSpecialFont; }
    /// Switches the special font on when the first number in the system's description is 13 or more.
    void SetSystemVersionNumForIOS(const std::string& systemDescription);

private:
    void ReadFontList(std::string_view fontList);
    void ReadFonts();
    Ref<ui::Font> FontOf(const std::string& lang, std::string FontType::* weight) const;
    Ref<ui::Font> Loaded(std::string_view name) const;

    std::map<std::string, Ref<ui::Font>, std::less<>> m_FontMap;
    std::map<std::string, FontType> m_FontTypeMap;
    bool m_UseSpecialFont = false;
};
