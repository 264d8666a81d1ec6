#pragma once
// What each graphics quality level of the options menu buys on the desktop. Software renderers
// spend their time per pixel, so the levels below the top draw the scene at a fraction of the
// window's resolution and light every pixel of an object with fewer lights (the torch always
// among them; the others light it at its corners); the interface is always drawn sharp. Low
// takes the torch alone at 40%, which is what makes it cheaper than Medium's torch and lamp at
// half: at half the resolution a light more or less is little of a frame's cost. High keeps
// the top level's lights and highlights at 60%, which a frame of the house at 1280x720 on two
// of the software renderer's threads affords at 60 a second.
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
            return {0.4f, 1, false, false};
        case 1:
            return {0.5f, 2, false, false};
        case 2:
            return {0.6f, 3, true, false};
        default:
            return {1.0f, 4, true, true};
        }
    }
};

} // namespace wendra
