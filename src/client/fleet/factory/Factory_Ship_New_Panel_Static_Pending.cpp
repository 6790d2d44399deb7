/*
 * Answers a jump to the factory by calling NotBuilt, then returning false.
 */
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "platform/base/NotBuilt.h"

bool Factory_Ship_New_Panel_Static::_Set_Jump_To_Make(int, int) {
    NotBuilt("Factory_Ship_New_Panel_Static::_Set_Jump_To_Make");
    return false;
}
