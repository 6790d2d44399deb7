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
/// The labels on top that are cut short, overlap one another, leave the screen or run out of their frames.
std::vector<std::string> FindTextProblems();
/// The frame, a parent drawn as a panel, card or button that the label stands in, out of which its letters reach, or
/// the list whose side cuts them off; none when they keep inside it.
Ref<Node> FrameLeftBy(const Ref<Node>& text);
