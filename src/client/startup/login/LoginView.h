#pragma once

#include <string>

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// The login screen: what start-up is doing, how far it has come, and the version.
class LoginView : public engine::Component {
public:
    void SetStep(TextId step);
    void SetDetail(const std::string& detail);
    void SetProgress(float progress);
    void SetVersion(const std::string& version);

private:
    Ref<ui::Label> m_Step;
    Ref<ui::Label> m_Detail;
    Ref<ui::Label> m_Version;
    Ref<ui::ProgressBar> m_Bar;

    FIELDS(m_Step, m_Detail, m_Version, m_Bar);
};
