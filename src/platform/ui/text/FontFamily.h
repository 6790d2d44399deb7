#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace ui {

class Typeface;

/// A regular and a bold typeface, each followed by those that stand in for the scripts it lacks.
class FontFamily {
public:
    /// "text", "title" or "icons"; null for any other name.
    static const FontFamily* Find(std::string_view name);
    static const FontFamily& Default();
    /// The player's language, as a locale ("ja", "zh_CN"): ideographs and kana take the forms that its readers know,
    /// Japanese ones in Japanese and Chinese ones otherwise. Set once, before any text is shaped.
    static void UseLanguage(std::string_view language);

    std::string_view Name() const { return m_Name; }
    Typeface& Main(bool bold) const { return *(bold ? m_Bold : m_Regular).front(); }
    /// The first typeface that has `character`, else the main one.
    Typeface& For(char32_t character, bool bold) const;

private:
    FontFamily(std::string_view name, std::string_view regularFile, std::string_view boldFile);
    static std::span<FontFamily> All();
    void ListFaces();

    std::string_view m_Name;
    std::string_view m_RegularFile;
    std::string_view m_BoldFile;
    std::vector<Typeface*> m_Regular;
    std::vector<Typeface*> m_Bold;
};

}  // namespace ui
