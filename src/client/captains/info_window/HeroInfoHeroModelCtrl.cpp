/*
 * Drives the hero model: SetUp finds the child node that the other methods act on, and OnFrame
 * turns it by mouse drag.
 */
#include "client/captains/info_window/HeroInfoHeroModelCtrl.h"

#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(HeroInfoHeroModelCtrl);

void HeroInfoHeroModelCtrl::SetUp() {
    // Clearing both first keeps a repeated SetUp from holding on to the former model when no child
    // matches.
    m_RotateTransform = nullptr;
    m_HeroAnimator = nullptr;
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (child->Name() != GetNode()->Name()) continue;
        m_RotateTransform = child;
        m_HeroAnimator = child->GetComponent<engine::Animator>();
        return;
    }
}

void HeroInfoHeroModelCtrl::PlayHeroAnim(HeroInfoEnums::HeroModelAnimType type) {
    if (!m_HeroAnimator) return;
    if (type == HeroInfoEnums::HeroModelAnimType::TYPE1) m_HeroAnimator->SetTrigger("standby01");
    if (type == HeroInfoEnums::HeroModelAnimType::TYPE2) m_HeroAnimator->SetTrigger("standby02");
}

float HeroInfoHeroModelCtrl::Scale() const {
    return m_RotateTransform ? m_RotateTransform->LocalScale().x : 1;
}

void HeroInfoHeroModelCtrl::SetScale(float value) {
    if (m_RotateTransform) m_RotateTransform->SetLocalScale({value, value, value});
}

void HeroInfoHeroModelCtrl::OnFrame() {
    if (!m_RotateTransform || !ALLOW_ROTATION) return;
    const Vec3 pointer{engine::Input::Pointer(), 0};
    // Taking the pointer's position at the press makes the first frame's turn zero instead of a
    // jump.
    if (engine::Input::Pressed(engine::MouseButton::Left)) {
        m_bTouch = true;
        m_LastMousePos = pointer;
    }
    if (engine::Input::Released(engine::MouseButton::Left)) m_bTouch = false;
    if (!m_bTouch) return;
    // Dragging 10 pixels left at speed 20 in a frame of 0.02 seconds turns the model by 10 * 20 *
    // 0.02 = 4 degrees.
    const float degrees = (m_LastMousePos.x - pointer.x) * HERO_ROTATE_SPEED * engine::Time::Delta();
    m_RotateTransform->SetLocalRotation(m_RotateTransform->LocalRotation() * Quat::Euler({0, degrees, 0}));
    m_LastMousePos = pointer;
}
