#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

/// The shown nodes at and below a node, one a line, with their texts and their rectangles in screenshot pixels.
std::string DescribeTree(const Ref<Node>& node);
/// The scenes and the texts on screen, for a failure's message.
std::string DescribeScreen();
/// The labels with a text that show and that nothing covers.
std::vector<Ref<Node>> ShownTexts();
/// The labels on top that are cut short, overlap one another or leave the screen.
std::vector<std::string> FindTextProblems();
