// wendra: the game in a window (SDL2 and OpenGL 3.3), with the test hooks of wendra-sim.
#include "tools/wendra/DesktopLaunch.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    wendra::DesktopLaunch launch;
    if (std::string error = wendra::DesktopLaunch::parse(args, launch); !error.empty()) {
        if (error != "help") {
            std::cerr << "wendra: " << error << "\n";
            wendra::DesktopLaunch::usage(std::cerr);
            return wendra::DesktopLaunch::kUsage;
        }
        wendra::DesktopLaunch::usage(std::cout);
        return 0;
    }
    return launch.run(std::cout, std::cerr);
}
