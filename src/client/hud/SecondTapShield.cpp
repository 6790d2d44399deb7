/*
 * Covers a button with a hit box of the same size on a sibling node, whose active state decides
 * whether touches are taken. Raise sets a deadline in real time and Hold sets a flag; OnFrame
 * takes the node down once the flag is clear and the deadline has passed.
 */
#include "client/hud/SecondTapShield.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/HitBox.h"

REGISTER_COMPONENT(SecondTapShield);

Ref<SecondTapShield> SecondTapShield::Over(const Ref<Node>& button) {
    const Ref<ui::HitBox> face = button->GetComponent<ui::HitBox>();
    const Ref<Node> node = Node::Create(button->Name() + "Shield", button->Parent());
    node->SetLocalPosition(button->LocalPosition());
    node->SetLocalScale(button->LocalScale());
    const Ref<ui::HitBox> box = node->AddComponent<ui::HitBox>();
    if (face) {
        box->SetSize(face->Size());
        box->SetCenter(face->Center());
    }
    node->SetActive(false);
    return node->AddComponent<SecondTapShield>();
}

void SecondTapShield::Raise() {
    m_Until = Time::Real() + kSeconds;
    GetNode()->SetActive(true);
}

void SecondTapShield::Hold(bool held) {
    m_Held = held;
    // Letting go does not lower it at once: OnFrame does that, and not before the raised time has
    // run out.
    if (held) GetNode()->SetActive(true);
}

void SecondTapShield::OnFrame() {
    if (!m_Held && Time::Real() >= m_Until) GetNode()->SetActive(false);
}
