#pragma once
// The window's icon, drawn in code: a dark house under a night sky with one lit window.
#include "platform/desktop/PixelImage.h"

namespace wendra {

PixelImage makeWindowIcon(int size = 64);

} // namespace wendra
