/*
 * Keeps a requested id until its node is active, then downloads the picture and hands it to the
 * pool.
 */
#include "client/ui/widgets/portraits/UI_HeadTexture.h"

#include <utility>

#include "client/ui/widgets/portraits/HeadImages.h"
#include "client/ui/widgets/portraits/HeadTextureMgr.h"

void UI_HeadTexture::GetTexture(int64_t id) {
    ID = id;
    if (IsActiveInHierarchy()) OnFrame();
}

void UI_HeadTexture::OnFrame() {
    // Taking the id out starts one download per request, not one per frame.
    if (const Maybe<int64_t> id = std::exchange(ID, {})) Start(GetTextureFromServer(*id));
}

Task UI_HeadTexture::GetTextureFromServer(int64_t id) {
    return HeadImages::Download(
        id, {this, [id](HeadImages::Picture picture) { HeadTextureMgr::Instance().AddHeadDataPool(id, picture); }});
}
