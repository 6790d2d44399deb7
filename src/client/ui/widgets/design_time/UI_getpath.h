#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A designer's aid: works out the path from one node to another below it.
class UI_getpath : public engine::Component {
public:
    /// Its own node when empty.
    Ref<Node> parent;
    Ref<Node> target;
    std::string path;
    // The designer's settings, which the game does not read.
    bool copywholeline = false;
    bool rename = false;
    std::string Myname;

    /// Leaves the result in `path`.
    void GetPath();

    FIELDS(parent, target, path, copywholeline, rename, Myname);
};
