#pragma once

#include <string_view>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}

namespace SV_MapEditor {

/// A label that follows the pointer over the map and reads out the value that a scenery drag changes. With no text
/// it stays where it was.
class UIControlValueViewer : public engine::Component {
public:
    /// Added to the pointer's place, in interface units.
    Vec3 Offset;

    void SetUp();
    void SetText(std::string_view text);
    std::string_view Text() const;

private:
    void OnLateFrame() override;

    Ref<ui::Label> m_Label;
    FIELDS(Offset);
};

}  // namespace SV_MapEditor
