#pragma once

#include <map>
#include <vector>

#include "client/ui/widgets/portraits/HeadImages.h"
#include "platform/scene/Node.h"

/// The uploaded pictures of players that are in use, so that each is fetched once.
class HeadTextureMgr {
public:
    struct HeadData {
        HeadImages::Picture Texture;
        /// The server's time of its last use.
        uint32_t TimeMark = 0;
    };

    static HeadTextureMgr& Instance();

    /// Has the node's Lord_Head show the player's picture, now or once it has come.
    void GetHeadTextureFromPool(int64_t id, Ref<Node> lordHeadObj);
    /// A picture that no portrait waits for is dropped.
    void AddHeadDataPool(int64_t id, HeadImages::Picture texture);
    /// Empty when it is not in the pool. Counts as a use.
    HeadImages::Picture GetTexture(int64_t id);
    /// Replaces the player's own picture, or puts it into the pool.
    void SetMy(HeadImages::Picture newTexture);

    std::map<int64_t, HeadData>& GetHeadDataPool() { return HeadDataPool; }
    std::map<int64_t, std::vector<Ref<Node>>>& GetHeadObjPool() { return HeadObjPool; }

private:
    void ShowOn(const Ref<Node>& portrait, int64_t id);

    std::map<int64_t, HeadData> HeadDataPool;
    /// The portraits that wait for each player's picture.
    std::map<int64_t, std::vector<Ref<Node>>> HeadObjPool;
};
