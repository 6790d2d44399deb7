#pragma once

#include <string>

#include "platform/render/Image.h"

namespace engine {

/// A PNG several times quicker to write than Image::EncodePng's and larger, for a picture that is written once and
/// looked at, such as a screenshot; the same pixels.
std::string EncodeQuickPng(const Image& image);

}  // namespace engine
