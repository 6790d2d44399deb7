/*
 * Switches the lock, the empty sign, the background and the portrait of one captain place, and
 * keeps the captain's id beside them. Init has to run first, because the other methods use the
 * nodes it finds. An id of 0 means that no captain is placed.
 */
#include "client/fleet/troop_scene/edit/Format_CaptainContainer.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Format_CaptainContainer);

namespace {
constexpr std::string_view kPortraitPath = "Icons/Commanders03/{0}";
}

void Format_CaptainContainer::Init() {
    btn_container = GetNode();
    empty = Child("empty");
    locked = Child("Locked");
    bg = Child("BG");
    Img = Find<ui::Sprite>("Icon_Item");
    texture = Find<ui::Picture>("Icon_Item");
}

void Format_CaptainContainer::SetLocked() {
    bg->SetActive(false);
    Child("Icon_Item")->SetActive(false);
    empty->SetActive(false);
    locked->SetActive(true);
    _isLocked = true;
    CaptainInsID = 0;
}

// Leaves the background, the portrait and CaptainInsID as they are, so a filled place has to go
// through Release or SetLocked first.
void Format_CaptainContainer::SetEmpty() {
    locked->SetActive(false);
    empty->SetActive(true);
    _isLocked = false;
}

void Format_CaptainContainer::SetLayoutByInsID(int id) {
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(id);
    // An id without a captain instance leaves the place exactly as it was.
    if (!captain) return;
    CaptainInsID = captain->m_DataID;
    const Maybe<CaptainData> row = SysPluginData::GetCaptainData(captain->m_DataID);
    // The portrait takes two lookups, captain row and then captain type; if either is missing, the
    // picture gets a null texture.
    const Maybe<CaptainTypeData> type =
        row ? SysPluginData::GetCaptainTypeData(row->m_CaptainType) : Maybe<CaptainTypeData>{};
    if (texture) {
        const Ref<engine::Texture> portrait = type ? ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(
                                                         engine::Compose(kPortraitPath, type->m_Portrait.view()))
                                                   : nullptr;
        texture->SetTexture(portrait);
    }
    Child("Icon_Item")->SetActive(true);
    bg->SetActive(true);
    empty->SetActive(false);
    locked->SetActive(false);
}

// Does not touch _isLocked, so callers must skip a locked place or lock it again afterwards.
void Format_CaptainContainer::Release() {
    bg->SetActive(false);
    Child("Icon_Item")->SetActive(false);
    empty->SetActive(true);
    locked->SetActive(false);
    CaptainInsID = 0;
    if (SetSelectPageCaptainUnlocked) SetSelectPageCaptainUnlocked(0);
}

void Format_CaptainContainer::SetCaptainClick(Action<Ref<Node>> callback) {
    ui::Listen(btn_container).click = std::move(callback);
}
