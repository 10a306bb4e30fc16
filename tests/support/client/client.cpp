/*
 * Turns paths of names into nodes of the running scene and plays touches and keys on them while
 * stepping the game frame by frame. Each lookup walks the live node tree afresh through findAll,
 * so nothing is cached between steps. Taps and drags all end up in drag, which presses, steps the
 * game and releases; run and waitUntil advance the same stepped clock. The window is created only
 * when something has to be drawn.
 */
#include "support/client/client.h"

#include "app/config.h"
#include "host/widget/list_view.h"
#include "ui/base/base_scene.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace moru::test {
namespace {

using Nodes = std::vector<host::Node*>;

/// Whether a list has only put the node aside because it is scrolled out of view.
bool isCulled(const host::Node& node)
{
    // A list's items sit in a content node, so the list is the grandparent. An item without
    // children is not counted as culled.
    const host::Node* content = node.getParent();
    return content && dynamic_cast<host::ListView*>(content->getParent()) && !node.getChildren().empty();
}

// Walks depth first, parent before child. A hidden node cuts off its whole subtree, and the
// starting node is tested as well.
void collect(host::Node& node, const std::function<bool(const host::Node&)>& matches, Nodes& found)
{
    if (!node.isVisible() && !isCulled(node))
        return;
    if (matches(node))
        found.push_back(&node);
    for (const auto& child : node.getChildren())
        collect(*child, matches, found);
}

bool goesBy(const host::Node& node, std::string_view name)
{
    // Taking size minus two characters from index 1 drops both quotes.
    if (name.starts_with('\'')) {
        const auto* label = dynamic_cast<const host::Label*>(&node);
        return label && label->getString() == name.substr(1, name.size() - 2);
    }
    return node.getName() == name || node.getName().ends_with(T("/%s.csb", name));
}

/// The pop-ups and the layers of the scene, from the front to the back.
Nodes frontToBack()
{
    // The pop-up layer is replaced by its children, so that each pop-up is a search root of its
    // own and a front one hides matches in those behind.
    Nodes layers;
    if (const host::Scene* scene = host::director().getCurrentScene()) {
        const BaseScene* base = BaseScene::curRunningScene();
        for (const auto& layer : scene->getChildren()) {
            if (!base || layer.get() != &base->getPopLayer())
                layers.push_back(layer.get());
            else
                for (const auto& popUp : layer->getChildren())
                    layers.push_back(popUp.get());
        }
    }
    return {layers.rbegin(), layers.rend()};
}

Nodes findAll(std::string_view path)
{
    Nodes roots = frontToBack();
    for (;;) {
        // The search for the slash starts at the closing quote, so a label such as '1/2' stays one
        // name.
        const std::size_t end = path.find('/', path.starts_with('\'') ? path.find('\'', 1) : 0);
        std::string_view name = path.substr(0, end);
        std::size_t nth = 0;
        // A mark inside the quotes belongs to the text: 'A#1' is taken whole, while 'OK'#2 means
        // the second such label.
        if (const std::size_t mark = name.rfind('#'); mark != std::string_view::npos && !name.ends_with('\'')) {
            nth = std::stoul(std::string(name.substr(mark + 1)));
            name = name.substr(0, mark);
        }

        const auto matches = [name](const host::Node& node) { return goesBy(node, name); };
        Nodes found;
        // Stops at the first root with a match, so "#n" and count see that root's matches only,
        // not those of all roots.
        for (auto root = roots.begin(); root != roots.end() && found.empty(); ++root)
            collect(**root, matches, found);
        if (nth > 0)
            found = nth <= found.size() ? Nodes{found[nth - 1]} : Nodes{};
        if (end == std::string_view::npos)
            return found;
        // An empty result leaves no roots, so the remaining names find nothing either.
        roots = found;
        path.remove_prefix(end + 1);
    }
}

} // namespace

Client::Client(GameOptions options)
{
    if (options.dataDir.empty())
        options.dataDir = _dataDir.path();
    if (options.frame.isEmpty())
        options.frame = config::designResolution;
    if (!options.audio)
        options.audio = std::make_unique<host::SilentAudio>();
    options.survivesErrors = false;
    _game = std::make_unique<Game>(std::move(options));
}

// Members go in reverse order of declaration: the window, then the game, and the data directory
// last.
Client::~Client() = default;

void Client::step(double dt)
{
    _game->step(dt);
    if (_drawsEveryFrame)
        window().drawFrame();
}

void Client::drawEveryFrame()
{
    _drawsEveryFrame = true;
    window().waitForEachFrame();
}

void Client::run(double seconds)
{
    // Rounds to whole frames: 0.1 seconds gives 6 steps, and less than half a frame gives none.
    for (auto frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        step();
}

bool Client::waitUntil(const std::function<bool()>& condition, double timeoutSeconds)
{
    // The deadline is in real time, while each round steps a sixtieth of a second of game time and
    // sleeps about 2 ms, so game time can run up to eight times faster.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

host::Node& Client::waitFor(std::string_view path, double timeoutSeconds)
{
    host::Director& director = host::director();
    if (!waitUntil([&] { return director.getRunningScene() && director.touches().isEnabled() && has(path); },
                   timeoutSeconds))
        throw std::runtime_error(T("waited in vain for %s", path));
    return get(path);
}

host::Node* Client::find(std::string_view path) const
{
    const Nodes found = findAll(path);
    return found.empty() ? nullptr : found.front();
}

host::Node& Client::get(std::string_view path) const
{
    host::Node* node = find(path);
    if (!node)
        throw std::runtime_error(T("%s is not on the screen", path));
    return *node;
}

int Client::count(std::string_view path) const
{
    return static_cast<int>(findAll(path).size());
}

std::string Client::text(std::string_view path) const
{
    const auto isLabel = [](const host::Node& node) { return dynamic_cast<const host::Label*>(&node) != nullptr; };
    Nodes labels;
    // The node itself is collected too, so a path to a label gives its own text.
    collect(get(path), isLabel, labels);
    std::string texts;
    for (const host::Node* label : labels)
        texts += (label == labels.front() ? "" : "|") + dynamic_cast<const host::Label&>(*label).getString();
    return texts;
}

host::Vec2 Client::centerOf(const host::Node& node)
{
    return node.convertToWorldSpace(node.getContentSize().center());
}

host::Window& Client::window()
{
    if (!_window) {
        const host::WindowOptions options{.size = host::director().getVisibleSize() * 0.5, .offscreen = true};
        _window = std::make_unique<host::Window>(host::director(), options);
    }
    return *_window;
}

void Client::screenshot(const std::filesystem::path& file)
{
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    window().saveScreenshot(file);
}

void Client::scrollIntoView(const host::Node& node)
{
    // Goes from the inner list to the outer, so each outer list measures the node where the inner
    // one has left it.
    for (host::Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        auto* list = dynamic_cast<host::ListView*>(ancestor);
        if (!list)
            continue;
        list->doLayout();
        const host::Vec2 point = list->convertToNodeSpace(centerOf(node));
        if (list->getContentRect().inflated(-1).contains(point))
            continue;
        const host::Vec2 away = point - list->getContentSize().center();
        const bool isVertical = list->getDirection() == host::Direction::Vertical;
        // Offsets grow downwards while y grows upwards: a node 50 below the centre has away.y =
        // -50, which adds 50 to the offset.
        list->scrollToOffset(list->getScrollOffset() + (isVertical ? -away.y : away.x));
        list->doLayout();
    }
}

void Client::tap(std::string_view path, double settle)
{
    const host::Node& node = get(path);
    scrollIntoView(node);
    tapAt(centerOf(node), settle);
}

void Client::tapAt(host::Vec2 point, double settle)
{
    // Zero seconds means no moves; the one frame of holding lets the game step between press and
    // release.
    drag(point, point, 0, frameSeconds, settle);
}

void Client::drag(host::Vec2 from, host::Vec2 to, double seconds, double holdSeconds, double settle)
{
    host::TouchDispatcher& touches = host::director().touches();
    touches.press(from);
    run(holdSeconds);
    // Rounds up, so 0.03 seconds takes 2 frames, with moves to the halfway point and to the end.
    const auto frames = static_cast<int>(std::ceil(seconds / frameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        touches.move(host::mix(from, to, static_cast<double>(frame) / frames));
        step();
    }
    touches.release(to);
    run(settle);
}

void Client::type(std::string_view path, std::string_view text)
{
    // No settling, but the tap's held frame still runs. The text goes to the shared keyboard, not
    // to the node, so the tap has to come first.
    tap(path, 0);
    host::director().keyboard().type(text);
    step();
}

} // namespace moru::test
