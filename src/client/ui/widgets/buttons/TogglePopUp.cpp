/*
 * Flips the active state of popUpWindow, and does nothing when none is set.
 */
#include "client/ui/widgets/buttons/TogglePopUp.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TogglePopUp);

void TogglePopUp::OnClick() {
    if (popUpWindow) popUpWindow->SetActive(!popUpWindow->IsActive());
}
