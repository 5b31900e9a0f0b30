// The game binary: reads the command line, opens the engine, registers the scenes and plays.
#include <cstdio>

#include "engine/app/Application.h"
#include "game/GameScenes.h"

// Returns 0 after printing the help, 2 for a bad command line or an unknown scene, 1 when the
// engine cannot open, and otherwise what the run returns.
int main(int argc, char** argv) {
    eng::CommandLineResult cli = eng::parseCommandLine(argc, argv);
    if (!cli.ok || cli.helpAsked) {
        if (!cli.ok) std::fprintf(stderr, "velvetmane: %s\n", cli.error.c_str());
        // Usage that was asked for goes to stdout; after an error it follows the message to
        // stderr.
        std::fprintf(cli.ok ? stdout : stderr, "%s\n", eng::usageLine("velvetmane").c_str());
        return cli.ok ? 0 : 2;
    }
    eng::Application app(cli.options);
    if (!app.open(game::kGameName)) return 1;
    game::openServices(app.dataDir());
    game::registerScenes(app.engine().scenes());
    std::string first = cli.options.scene.empty() ? game::firstSceneName() : cli.options.scene;
    // The name can be checked only once registerScenes has run.
    if (!app.engine().scenes().hasScene(first)) {
        std::fprintf(stderr, "velvetmane: no scene is called '%s'\n%s\n", first.c_str(),
                     eng::usageLine("velvetmane").c_str());
        return 2;
    }
    return app.run(first);
}
