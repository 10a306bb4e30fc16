#include "soak/random_player.h"

#include "scene/battle_scene.h"
#include "scene/battle_wait_scene.h"
#include "tool/language.h"
#include "ui/base/base_scene.h"

#include <cxxabi.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <thread>

namespace moru::test {
namespace {

constexpr std::size_t keptInputs = 40;

/// Stops at the first button when `found` is null, and then says whether there was one.
bool collectButtons(host::Node& node, const host::Rect& screen, std::vector<host::Node*>* found)
{
    if (!node.isVisible())
        return false;
    if (node.hasTouchListeners()) {
        const host::Rect box = node.getWorldBoundingBox();
        const bool isBackdrop = box.width * box.height >= 0.9 * screen.width * screen.height;
        const host::Vec2 centre = Client::centerOf(node);
        if (!isBackdrop && screen.contains(centre) && host::director().touches().frontmostAt(centre) == &node) {
            if (!found)
                return true;
            found->push_back(&node);
        }
    }
    for (const auto& child : node.getChildren())
        if (collectButtons(*child, screen, found))
            return true;
    return false;
}

std::string typeName(const host::Node& node)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free};
    return status == 0 ? name.get() : typeid(node).name();
}

std::string describe(host::Vec2 point)
{
    return T("(%.0f, %.0f)", point.x, point.y);
}

} // namespace

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stoull(value) : fallback;
}

std::vector<host::Node*> RandomPlayer::buttons() const
{
    std::vector<host::Node*> found;
    host::Director& director = host::director();
    if (host::Scene* scene = director.getRunningScene(); scene && director.touches().isEnabled())
        collectButtons(*scene, {{}, director.getVisibleSize()}, &found);
    return found;
}

bool RandomPlayer::hasButtons() const
{
    host::Director& director = host::director();
    host::Scene* scene = director.getRunningScene();
    return scene && director.touches().isEnabled() && collectButtons(*scene, {{}, director.getVisibleSize()}, nullptr);
}

void RandomPlayer::act()
{
    noteScreen();
    const double roll = uniform(0, 1);
    if (roll < 0.05 && host::director().keyboard().isActive())
        typeSomething();
    else if (roll < 0.1)
        idle();
    else if (roll < 0.75)
        tapButton();
    else if (roll < 0.87)
        tapAnywhere();
    else
        dragAnywhere();
}

void RandomPlayer::tapButton()
{
    std::vector<host::Node*> shown = buttons();
    // The developer's console is always at hand, and would otherwise take a good share of the taps.
    if (uniform(0, 1) < 0.9)
        std::erase_if(shown, [](const host::Node* node) { return node->getName() == "spBtnDebug"; });
    if (shown.empty()) {
        tapAnywhere();
        return;
    }
    const host::Node& button = *shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(_dice)];
    const host::Vec2 point = Client::centerOf(button);
    note(T("tap %s '%s' at %s", typeName(button), button.getName(), describe(point)));
    // Mostly a quick tap; now and then a long press, which some buttons answer with a tip.
    const double hold = uniform(0, 1) < 0.1 ? uniform(0.3, 1.2) : Client::frameSeconds;
    host::TouchDispatcher& touches = host::director().touches();
    touches.press(point);
    settle(hold);
    touches.release(point);
    settle(uniform(0, 0.6));
}

void RandomPlayer::tapAnywhere()
{
    const host::Vec2 point = anywhere();
    note("tap at " + describe(point));
    host::TouchDispatcher& touches = host::director().touches();
    touches.press(point);
    settle(Client::frameSeconds);
    touches.release(point);
    settle(uniform(0, 0.6));
}

void RandomPlayer::dragAnywhere()
{
    // From a button as often as not, so that the moru on the board get dragged onto each other.
    const std::vector<host::Node*> shown = buttons();
    const bool fromButton = !shown.empty() && uniform(0, 1) < 0.5;
    const host::Vec2 from =
        fromButton ? Client::centerOf(*shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(_dice)])
                   : anywhere();
    const host::Vec2 to =
        uniform(0, 1) < 0.3 && !shown.empty()
            ? Client::centerOf(*shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(_dice)])
            : anywhere();
    const double seconds = uniform(0.05, 0.8);
    note(T("drag from %s to %s in %.2f s", describe(from), describe(to), seconds));

    host::TouchDispatcher& touches = host::director().touches();
    touches.press(from);
    settle(uniform(0, 0.3));
    const int frames = std::max(1, static_cast<int>(seconds / Client::frameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        touches.move(host::mix(from, to, static_cast<double>(frame) / frames));
        settle(Client::frameSeconds);
    }
    touches.release(to);
    settle(uniform(0, 0.6));
}

void RandomPlayer::idle()
{
    const double seconds = uniform(0.5, 4);
    note(T("wait %.1f s", seconds));
    settle(seconds);
}

void RandomPlayer::typeSomething()
{
    static const std::array<std::string, 6> texts{
        "soak", "摩露",
        "a",    "名字名字名字名字名字名字名字名字名字名字名字名字名字名字名字名字",
        "🐱🐱",   "12345678901234567890"};
    const std::string& text = texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(_dice)];
    note("type " + text);
    host::director().keyboard().type(text);
    settle(uniform(0, 0.3));
}

void RandomPlayer::settle(double seconds)
{
    host::Director& director = host::director();
    for (auto frames = std::max(1L, std::lround(seconds / Client::frameSeconds)); frames > 0; --frames) {
        const auto frameStart = std::chrono::steady_clock::now();
        _client.step();
        // A look for buttons costs a walk over the scene for each listener, so it is taken a few times a second.
        if (++_frame % 8 == 0)
            _isDead = !hasButtons();
        const bool isDead = _isDead;
        if (isDead) {
            if (_deadFor == 0)
                _deadSince = frameStart;
            _deadFor += Client::frameSeconds;
            // A client that waits for the server is owed some real time too, for a slow server is not a dead screen.
            if (_deadFor >= deadSeconds && frameStart - _deadSince >= std::chrono::seconds(5))
                throw std::runtime_error(T("input has been dead for %.0f s on %s", _deadFor, _screen));
        } else {
            _deadFor = 0;
        }
        // The game's clock may run ahead of the real one, but not so far that the server, which keeps real time,
        // seems slow: the waits for it have their patience, and a match goes no faster than its key frames come.
        const host::Scene* scene = director.getCurrentScene();
        const double ahead = dynamic_cast<const BattleWaitScene*>(scene)   ? 4
                             : dynamic_cast<const BaseBattleScene*>(scene) ? matchSpeed
                             : isDead                                      ? 10
                                                                           : 0;
        if (ahead == 0)
            continue;
        const auto shortest = std::chrono::duration<double>(Client::frameSeconds / ahead);
        std::this_thread::sleep_until(frameStart + shortest);
    }
}

void RandomPlayer::note(std::string input)
{
    if (std::getenv("MORU_SOAK_TRACE"))
        std::cerr << _screen << ": " << input << "\n";
    _lastInputs.push_back(_screen + ": " + std::move(input));
    if (_lastInputs.size() > keptInputs)
        _lastInputs.pop_front();
}

void RandomPlayer::noteScreen()
{
    const host::Scene* scene = host::director().getCurrentScene();
    if (!scene)
        return;
    std::string screen = typeName(*scene);
    if (const BaseScene* base = BaseScene::curRunningScene(); base && !base->getPopLayer().getChildren().empty())
        screen += " + " + base->getPopLayer().getChildren().back()->getName();
    if (screen != _screen)
        ++_seen[screen];
    _screen = std::move(screen);
}

std::string RandomPlayer::lastInputs() const
{
    std::ostringstream lines;
    for (const std::string& input : _lastInputs)
        lines << "  " << input << '\n';
    return lines.str();
}

host::Vec2 RandomPlayer::anywhere()
{
    const host::Size size = host::director().getVisibleSize();
    return {uniform(0, size.width), uniform(0, size.height)};
}

} // namespace moru::test
