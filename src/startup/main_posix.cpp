/*
 * Runs anaCalis with the arguments after the program name, the system platform and the build's
 * edition key, and always exits with 0.
 */
#include "startup/platform.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> argumanlar(argv + 1, argv + argc);
    const auto platform = sistemPlatformu();
    anaCalis(argumanlar, *platform, surumAnahtari());
    return 0;
}
