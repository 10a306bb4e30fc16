/// Draws a layout, a particle file or an emoji skeleton into a PNG, so that its author can see it without the game.

#include "host/director/director.h"
#include "host/director/window.h"
#include "host/effect/particle_system.h"
#include "host/layout/layout.h"
#include "host/layout/skeleton_animation.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

namespace {

using namespace moru::host;

constexpr Color BACKDROP{0x27, 0x22, 0x62};
// Holds only for a single shot; with several, each shot has its own column.
constexpr int COLUMNS = 3;

// Filled from the command line; the initial values stand for options left out.
struct Options {
    std::vector<std::string> resources;
    std::string output;
    double seconds = 0.3;
    int shots = 1;
    double scale = 1;
};

/// Puts each prefab's bare layout in its placeholder, as the game would put the prefab.
void fillPlaceholders(Node& node)
{
    // Children come first, so a prefab added below is not searched for placeholders of its own,
    // and the list does not grow while it is walked.
    for (const NodePtr& child : node.getChildren())
        fillPlaceholders(*child);
    // Cuts the name at the first hyphen: "prefab_a-2" loads csb/prefab/prefab_a.csb. Without a
    // hyphen the whole name is used.
    if (const std::string& name = node.getName(); name.starts_with("prefab"))
        node.addChild(loadLayout("csb/prefab/" + name.substr(0, name.find('-')) + ".csb"));
}

// Chooses the loader by extension and treats anything unknown as a layout. Particles run by
// themselves, while skeletons and layouts are given an animation to play.
NodePtr load(const std::filesystem::path& path)
{
    if (path.extension() == ".plist")
        return make<ParticleSystem>(path.string());
    if (path.extension() == ".json") {
        // The atlas lies beside the skeleton under the same stem: emoji/3/3.json needs
        // emoji/3/3.atlas.
        auto skeleton = make<SkeletonAnimation>(path.string(), (path.parent_path() / path.stem()).string() + ".atlas");
        skeleton->setAnimation("animation", true);
        return skeleton;
    }
    NodePtr layout = loadLayout(path.string());
    fillPlaceholders(*layout);
    layout->runAction(loadTimeline(path.string()).play("default"));
    return layout;
}

/// Centres the node, or its "rootPanel" when it has no size itself.
void centre(Node& node)
{
    const Node* panel = node.findNode("rootPanel");
    const bool byPanel = panel && node.getContentSize().isEmpty();
    // Moves the box's centre to the origin: a node at (0, 0) with its centre at (40, 30) goes to
    // (-40, -30). preview calls this before the node gets its holder, so the holder later scales
    // around that centre.
    node.setPosition(node.getPosition() - (byPanel ? *panel : node).getWorldBoundingBox().center());
}

void preview(const Options& options)
{
    Director director;
    const auto scene = make<Scene>();
    scene->add<ColorLayer>(BACKDROP);
    director.replaceScene(scene);
    director.step(0);

    const int cells = static_cast<int>(options.resources.size()) * options.shots;
    // Several shots give each resource a row of its own: 2 resources with 3 shots fill 3 columns
    // and 2 rows. With one shot, 5 resources take 3 columns and (5 + 2) / 3 = 2 rows.
    const int columns = options.shots > 1 ? options.shots : std::min(cells, COLUMNS);
    const int rows = (cells + columns - 1) / columns;
    const Size screen = director.getVisibleSize();

    // The latest moment is started first, so that one picture shows them all.
    for (int shot = options.shots - 1; shot >= 0; --shot) {
        // A resource's cells follow each other, one per shot, so the next resource lies
        // options.shots cells further on.
        int cell = shot;
        for (const std::string& resource : options.resources) {
            const NodePtr node = load(resource);
            centre(*node);
            const int row = cell / columns;
            Node& holder = scene->add();
            holder.addChild(node);
            holder.setScale(options.scale);
            // Middle of the cell. With two rows, the first lies at 0.75 of the height and the
            // second at 0.25.
            holder.setPosition(screen.width * (cell % columns + 0.5) / columns,
                               screen.height * (1 - (row + 0.5) / rows));
            cell += options.shots;
        }
        // Each pass plays one share of the time for everything loaded so far. With 0.6 seconds and
        // 3 shots, the node loaded first has played 0.6 seconds at the end, the next 0.4 and the
        // last 0.2.
        for (long frame = std::lround(options.seconds / options.shots / Timeline::FRAME_SECONDS); frame > 0; --frame)
            director.step(Timeline::FRAME_SECONDS);
    }
    Window(director, {.offscreen = true}).saveScreenshot(options.output);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Draws layouts, particles or emoji into a PNG.");
    // Being required, the list is never empty, which keeps the column count in preview above zero.
    app.add_option("resources", options.resources, "csb/X.csb, particle/X.plist or emoji/N/N.json")->required();
    app.add_option("-o,--output", options.output, "The PNG to write")->required();
    app.add_option("--time", options.seconds, "Seconds to play first")->check(CLI::Range(0.0, 60.0));
    app.add_option("--shots", options.shots, "Moments to show side by side, up to that time")->check(CLI::Range(1, 12));
    app.add_option("--scale", options.scale, "Magnification")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    // A resource that fails to load ends the run before any picture is written.
    try {
        preview(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
