/*
 * Reads the keyframes of one property and returns a function that poses a node at a given frame.
 * `readPose` picks the property, `Keyframes` parses and checks the keys, and the returned closure
 * owns them, so posing touches no JSON. Position, scale, rotation, opacity and colour are blended
 * between keys; visibility and pictures hold the last key reached.
 */
#include "host/action/easing.h"
#include "host/layout/blueprint.h"
#include "host/node/sprite.h"
#include "host/render/json_values.h"

#include <algorithm>

namespace moru::host {

namespace {

/// Keeps rounding in the sum of frame times from showing a switch one frame late.
constexpr double FRAME_TOLERANCE = 1e-6;

template <class Value>
class Keyframes {
public:
    Keyframes(const JsonView& json, const std::function<Value(const JsonView&)>& readValue)
    {
        for (const JsonView& key : json.elements()) {
            const auto parts = key.elements();
            // Frames must rise strictly: `indexAt` searches a sorted list, and `blended` divides
            // by the distance between two neighbours, which would be 0 for a duplicate.
            if (parts.size() != 3 || (!_keys.empty() && parts[0].as<int>() <= _keys.back().frame))
                key.fail("expected [frame, value, ease], later than the key before");
            _keys.push_back({parts[0].as<double>(), readValue(parts[1]), readEasing(parts[2])});
        }
        // `indexAt` gives 0 even before the first key, so at least one key has to exist.
        if (_keys.empty())
            json.fail("a track needs a key");
    }

    /// The value of the last key reached, or of the first before any is.
    const Value& held(double frame) const { return _keys[indexAt(frame)].value; }

    Value blended(double frame) const
    {
        const std::size_t index = indexAt(frame);
        const Key& from = _keys[index];
        // The first value holds before its key, and the last one after its own. The tolerance can
        // also choose a key slightly ahead of `frame`, which would otherwise make the progress
        // negative.
        if (frame <= from.frame || index + 1 == _keys.size())
            return from.value;
        const Key& to = _keys[index + 1];
        // The easing is that of the key being approached. With linear keys of 0 at frame 10 and
        // 100 at frame 20, frame 15 gives progress 0.5 and value 50.
        return mix(from.value, to.value, to.easing((frame - from.frame) / (to.frame - from.frame)));
    }

private:
    struct Key {
        double frame;
        Value value;
        Easing easing;
    };

    static Easing readEasing(const JsonView& json)
    {
        return json.asOneOf<Easing>({{"linear", ease::linear},
                                     {"in", ease::quadIn},
                                     {"out", ease::quadOut},
                                     {"inOut", ease::sineInOut},
                                     {"back", ease::backOut},
                                     {"bounce", ease::bounceOut},
                                     {"step", [](double t) { return t < 1 ? 0.0 : 1.0; }}});
    }

    std::size_t indexAt(double frame) const
    {
        // Finds the first key later than the frame and steps back one. With keys at 0, 10 and 20,
        // frame 9.9999995 counts as 10 and gives index 1.
        const auto later = std::ranges::upper_bound(_keys, frame + FRAME_TOLERANCE, {}, &Key::frame);
        return later == _keys.begin() ? 0 : later - _keys.begin() - 1;
    }

    std::vector<Key> _keys;
};

decltype(Track::pose) readPose(const JsonView& json, const PictureLookup& pictures)
{
    const auto property = json.get<std::string>("property");
    const JsonView source = json["keys"];
    if (property == "move")
        return [keys = Keyframes<Vec2>(source, readVec2), origin = json.get<Measure>("origin")](Node& node, double at) {
            // Keys are offsets from `origin`, whose shares are worked out against the parent's
            // present size at each pose. A node without a parent stays where it is.
            if (const Node* parent = node.getParent())
                node.setPosition(origin.within(parent->getContentSize()) + keys.blended(at));
        };
    if (property == "scale")
        return [keys = Keyframes<Vec2>(source, readVec2)](Node& node, double at) {
            const Vec2 scale = keys.blended(at);
            node.setScale(scale.x, scale.y);
        };
    if (property == "rotation")
        return [keys = Keyframes<double>(source, &JsonView::as<double>)](Node& node, double at) {
            node.setRotation(keys.blended(at));
        };
    if (property == "opacity")
        return [keys = Keyframes<double>(source, &JsonView::as<double>)](Node& node, double at) {
            // The keys count 1 as opaque, and the result replaces the opacity that
            // `NodeBlueprint::build` set.
            node.setOpacity(keys.blended(at) * 255);
        };
    if (property == "color")
        return [keys = Keyframes<Color>(source, readColor)](Node& node, double at) { node.setColor(keys.blended(at)); };
    if (property == "visible")
        return [keys = Keyframes<bool>(source, &JsonView::as<bool>)](Node& node, double at) {
            node.setVisible(keys.held(at));
        };
    if (property == "image")
        return [keys = Keyframes<Picture>(source, pictures)](Node& node, double at) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node))
                sprite->setPicture(keys.held(at));
        };
    json["property"].fail("unknown property");
}

} // namespace

Track Track::read(const JsonView& json, const PictureLookup& pictures)
{
    return {json.get<std::string>("node"), readPose(json, pictures)};
}

} // namespace moru::host
