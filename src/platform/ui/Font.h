#pragma once

#include <string_view>

#include "platform/assets/Asset.h"

namespace ui {

class FontFamily;

/// A font as an asset. A `.font` file holds just the name of a built-in one.
class Font : public engine::Asset {
public:
    /// "text", "title" or "icons"; empty for any other name.
    static Ref<Font> Named(std::string_view name);

    explicit Font(const FontFamily& family) : m_Family(&family) {}
    const FontFamily& Family() const { return *m_Family; }

private:
    const FontFamily* m_Family = nullptr;
};

}  // namespace ui
