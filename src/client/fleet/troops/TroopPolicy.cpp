/*
 * Writes a policy's name on a node's "Label" child, taking the text numbered 6000 plus the policy,
 * so policy 3 reads text 6003.
 */
#include "client/fleet/troops/TroopPolicy.h"

#include "client/core_bridge/SysPlugin.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kFirstPolicyText = 6000;

}  // namespace

void TroopPolicy::_SetTroopPolicy(const Ref<Node>& obj, int policy) {
    if (!obj) return;
    if (const Ref<ui::Label> label = obj->Find<ui::Label>("Label"))
        label->SetText(SysPlugin::Sys_GetTextData(kFirstPolicyText + policy));
}
