#pragma once

#include <string_view>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

namespace ui {
class Label;
class TweenAlpha;
}  // namespace ui

namespace SV_MapEditor {

/// The map editor's message line: a text that shows at once and fades out. A new message replaces the old one and
/// starts its fade afresh.
class UIMapEditorMsg : public engine::Component {
public:
    void SetUp();
    /// `time` is the fade's length; -1 for the line's own.
    void Show(std::string_view text, float time);
    void OnClose();
    std::string_view Text() const;

private:
    Task IShow();

    Ref<ui::Label> m_MsgLabel;
    Ref<ui::TweenAlpha> m_TweenPanelAlpha;
    TaskHandle m_ShowCoroutine;
    float m_OrigTweenDuration = 0;
};

}  // namespace SV_MapEditor
