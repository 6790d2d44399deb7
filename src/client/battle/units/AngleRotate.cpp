/*
 * Turns a node on a key release, and saves a chosen node from going down with its parent.
 */
#include "client/battle/units/AngleRotate.h"

#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(AngleRotate);
REGISTER_COMPONENT(ChildSaver);

void AngleRotate::OnFrame() {
    if (engine::Input::Released(engine::Key::Space)) GetNode()->Rotate(angle);
}

void ChildSaver::OnDestroyed() {
    if (saveObj && (saveObj == GetNode() || saveObj->IsWithin(GetNode()))) {
        // World placement is kept, so it doesn't jump when let go.
        saveObj->SetParent(nullptr, engine::Keep::World);
    } else {
        saveObj = nullptr;
    }
}
