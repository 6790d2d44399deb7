#pragma once

#include <string>
#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"

class UI_3DAnchor;
namespace ui {
class Label;
class Tweener;
}  // namespace ui

/// A short-lived number over a map object or march: damage, a skill's value, a buff. It plays its tweens, perhaps
/// after a short random wait so that several do not rise together, and goes back to its pool after `m_Duration`.
class GalaxyUITextInfo : public ObjectPoolBase {
public:
    /// Its templates: damage to the hull and to the shield, a skill's value, a buff gained and a buff lost.
    static constexpr std::string_view NORMAL_DAMAGE_INFO_PATH = "prefabs/NewGalaxy/NormalDamageInfo";
    static constexpr std::string_view SHIELD_DAMAGE_INFO_PATH = "prefabs/NewGalaxy/ShieldDamageInfo";
    static constexpr std::string_view SKILL_VALUE_INFO_PATH = "prefabs/NewGalaxy/SkillValueInfo";
    static constexpr std::string_view BUFF_UP_INFO_PATH = "prefabs/NewGalaxy/BuffUpInfo";
    static constexpr std::string_view BUFF_DOWN_INFO_PATH = "prefabs/NewGalaxy/BuffDownInfo";

    /// Seconds it stays once its tweens start; set on the template.
    float m_Duration = 1;

    void SetUp() override;
    void SetAnchor(Ref<Node> target);
    void SetText(const std::string& text);
    void Show(bool isDelay);

private:
    void OnUpdate() override;
    void PlayAll();

    Ref<UI_3DAnchor> m_3DAnchor;
    std::vector<Ref<ui::Tweener>> m_Tweeners;
    Ref<ui::Label> m_Label;
    float m_CurrentTime = 0;
    bool m_IsDelay = false;
    float m_DelayTime = 0;
    FIELDS(m_Duration);
};
