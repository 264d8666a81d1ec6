#pragma once
// What each graphics quality level of the options menu buys on the desktop. Software renderers
// spend their time per pixel, so the low levels draw the scene at a fraction of the window's
// resolution and with fewer lights; the interface is always drawn sharp.
#include "platform/render/RenderSettings.h"

#include <algorithm>

namespace wendra {

struct RenderQuality {
    float resolutionScale = 1; // of the window, for the 3D picture
    int maxLights = 4;         // lights shading one object, the strongest first (the torch leads)
    bool specular = true;      // highlights on surfaces
    bool shadows = false;      // the strongest spot light (the torch) casts shadows

    static RenderQuality forLevel(int level) {
        switch (std::clamp(level, 0, RenderSettings::qualityLevelCount - 1)) {
        case 0:
            return {0.5f, 1, false, false};
        case 1:
            return {0.5f, 2, false, false};
        case 2:
            return {1.0f, 3, true, false};
        default:
            return {1.0f, 4, true, true};
        }
    }
};

} // namespace wendra
