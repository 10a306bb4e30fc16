/*
 * Turns the JSON of a layout into reusable blueprints, and blueprints into node trees. Reading
 * comes first: `readFactory` picks a reader by "type", and the reader checks its keys and returns
 * a closure holding the typed values. Building runs that closure for a fresh node, applies the
 * common properties and then descends into the children with the node's size. `Blueprint::build`
 * poses the finished tree at frame 0; the tree has to be complete by then, because tracks find
 * their nodes by name.
 */
#include "host/layout/blueprint.h"

#include "host/effect/particle_system.h"
#include "host/node/label.h"
#include "host/render/json_values.h"
#include "host/widget/check_box.h"
#include "host/widget/list_view.h"
#include "host/widget/slider.h"

#include <algorithm>

namespace moru::host {

namespace {

using Factory = std::function<NodePtr()>;

// The highest frame an animation may end on: `Blueprint::load` accepts 100000 and rejects 100001.
// Together with the check for a negative start it keeps `last - first` well inside an int.
constexpr int MAX_FRAME = 100'000;

Insets readSlices(const JsonView& json)
{
    return readOptional(json, "slice", readInsets).value_or(Insets{});
}

/// What sprites and bars share.
struct SpriteLook {
    Picture picture;
    Insets slices;
    // Empty when the file gives no colour; `create` then leaves the new node's colour, opacity and
    // cascading as they are.
    std::optional<Color> tint;
    Blend blend;

    SpriteLook(const JsonView& json, const PictureLookup& pictures)
        : picture(pictures(json["image"])), slices(readSlices(json)), tint(readOptional(json, "color", readColor)),
          blend(json.getOr("additive", false) ? Blend::Additive : Blend::Normal)
    {}

    template <class Kind>
    std::shared_ptr<Kind> create() const
    {
        auto sprite = make<Kind>(picture);
        sprite->setSlices(slices);
        sprite->setBlend(blend);
        if (tint) {
            // The colour is the picture's own: a caption on a tinted plate stays white.
            sprite->setColor(*tint);
            // The tint's alpha becomes the node's own opacity, which `NodeBlueprint::build` later
            // multiplies by the "opacity" key: alpha 128 with "opacity" 0.5 ends at 64.
            sprite->setOpacity(tint->a);
            sprite->setCascadeColor(false);
            // Opacity cascades from an opaque tint but not from a translucent one; with alpha 128
            // the children would otherwise turn half transparent along with the picture.
            sprite->setCascadeOpacity(tint->a == 255);
        }
        return sprite;
    }
};

// The parameters go unused but must stay, as the table in `readFactory` holds pointers of one
// signature.
Factory readPlainNode(const JsonView& /*json*/, const PictureLookup& /*pictures*/)
{
    return [] { return make(); };
}

Factory readSprite(const JsonView& json, const PictureLookup& pictures)
{
    // The look is made while the file is read, so the picture is looked up then and not again at
    // each build.
    return [look = SpriteLook(json, pictures)] { return look.create<Sprite>(); };
}

Factory readBar(const JsonView& json, const PictureLookup& pictures)
{
    return [look = SpriteLook(json, pictures), percent = json.getOr("percent", 100.0)] {
        auto bar = look.create<LoadingBar>();
        bar->setPercent(percent);
        return bar;
    };
}

Factory readText(const JsonView& json, const PictureLookup& /*pictures*/)
{
    // An offset without a colour gives a half-transparent black shadow, a colour without an offset
    // falls at (2, -2), and with neither the shadow is transparent.
    const auto shadow = readOptional(json, "shadow", readVec2);
    const Color shadowColor = shadow ? Color::black().withAlpha(128) : Color::transparent();
    // Designated initializers have to follow the order in which `TextStyle` declares its fields.
    // The outline width is clamped rather than rejected: 40 becomes 32 and -1 becomes 0.
    const TextStyle style{.font = json.get<std::string>("font"),
                          .fontSize = static_cast<double>(json["fontSize"].asInt(1, 400)),
                          .hAlign = json["align"].asOneOf<HAlign>(
                              {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}}),
                          .vAlign = json["valign"].asOneOf<VAlign>(
                              {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}}),
                          .wrap = json.getOr("wrap", true),
                          .overflow = json["overflow"].asOneOf<Overflow>({{"visible", Overflow::Visible},
                                                                          {"shrink", Overflow::Shrink},
                                                                          {"clip", Overflow::Clip},
                                                                          {"ellipsis", Overflow::Ellipsis}}),
                          .lineSpacing = json.getOr("lineSpacing", 0.0),
                          .color = readOptional(json, "color", readColor).value_or(Color::white()),
                          .outlineColor = readColor(json["outlineColor"]),
                          .outlineWidth = std::clamp(json.get<double>("outline"), 0.0, 32.0),
                          .shadowColor = readOptional(json, "shadowColor", readColor).value_or(shadowColor),
                          .shadowOffset = shadow.value_or(Vec2(2, -2))};
    return [text = json.get<std::string>("text"), style] { return make<Label>(text, style); };
}

Factory readPanel(const JsonView& json, const PictureLookup& /*pictures*/)
{
    return
        [fill = readOptional(json, "color", readColor).value_or(Color::transparent()), clip = json.getOr("clip", false),
         touch = json.getOr("touch", false), swallow = json.getOr("swallow", true)] {
            auto panel = make<Panel>();
            panel->setFill(fill);
            panel->setClippingEnabled(clip);
            panel->setSwallowTouches(swallow);
            panel->setTouchEnabled(touch);
            return panel;
        };
}

Factory readList(const JsonView& json, const PictureLookup& /*pictures*/)
{
    const auto direction = json["direction"].asOneOf<Direction>(
        {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}});
    const auto gravity = json["gravity"].asOneOf<Gravity>(
        {{"start", Gravity::Start}, {"center", Gravity::Center}, {"end", Gravity::End}});
    return [direction, gravity, gap = json.getOr("gap", 0.0),
            padding = readOptional(json, "padding", readInsets).value_or(Insets{}), bounce = json.getOr("bounce", true),
            scrollBar = json.getOr("scrollBar", false), swallow = json.getOr("swallow", true)] {
        auto list = make<ListView>();
        list->setDirection(direction);
        list->setGravity(gravity);
        list->setItemsMargin(gap);
        list->setPadding(padding);
        list->setBounceEnabled(bounce);
        list->setScrollBarEnabled(scrollBar);
        list->setSwallowTouches(swallow);
        return list;
    };
}

Factory readSlider(const JsonView& json, const PictureLookup& pictures)
{
    const Slider::Look look{.groove = pictures(json["image"]),
                            .fill = pictures(json["fill"]),
                            .knob = pictures(json["knob"]),
                            .slices = readSlices(json),
                            .inset = json.getOr("inset", 0.0)};
    return [look, percent = json.getOr("percent", 0)] {
        auto slider = make<Slider>(look);
        slider->setPercent(percent);
        return slider;
    };
}

Factory readCheckBox(const JsonView& json, const PictureLookup& pictures)
{
    return [box = pictures(json["image"]), mark = pictures(json["mark"]), checked = json.getOr("checked", false)] {
        auto checkBox = make<CheckBox>(box, mark);
        checkBox->setSelected(checked);
        return checkBox;
    };
}

Factory readParticle(const JsonView& json, const PictureLookup& /*pictures*/)
{
    // Just the path is kept at reading time. The particle file is a matter for `ParticleSystem` at
    // each build, so a damaged one is logged there and does not make the layout fail to load.
    return [path = json.get<std::string>("particle")] { return make<ParticleSystem>(path); };
}

Factory readFactory(const JsonView& json, const PictureLookup& pictures)
{
    // `decltype(&readSprite)` names the pointer type that the readers share. A new node type needs
    // a function of that signature and a row here.
    const auto read = json["type"].asOneOf<decltype(&readSprite)>({{"node", readPlainNode},
                                                                   {"sprite", readSprite},
                                                                   {"bar", readBar},
                                                                   {"text", readText},
                                                                   {"panel", readPanel},
                                                                   {"list", readList},
                                                                   {"slider", readSlider},
                                                                   {"checkbox", readCheckBox},
                                                                   {"particle", readParticle}});
    return read(json, pictures);
}

} // namespace

Measure Measure::read(const JsonView& json)
{
    // The JSON is grouped by axis, [[share x, fixed x], [share y, fixed y]], and is regrouped here
    // into shares and fixed amounts. For example, [[0.5, 10], [1, -20]] in a parent of 400 by 300
    // gives x = 10 + 200 = 210 and y = -20 + 300 = 280.
    const auto [x, y] = json.as<std::array<std::array<double, 2>, 2>>();
    return {.share = {x[0], y[0]}, .fixed = {x[1], y[1]}};
}

NodeBlueprint::NodeBlueprint(const JsonView& json, const PictureLookup& pictures)
    : _create(readFactory(json, pictures)), _name(json.getOr<std::string>("name", "")), _tag(json.getOr("tag", 0)),
      _zOrder(json.getOr("z", 0)), _size(json.getOptional<Measure>("size")), _position(json.get<Measure>("at")),
      _anchor(readVec2(json["anchor"])), _scale(readOptional(json, "scale", readVec2).value_or(Vec2(1, 1))),
      _rotation(json.getOr("rotation", 0.0)), _opacity(json.getOr("opacity", 1.0)),
      _visible(json.getOr("visible", true))
{
    // Children are read by this same constructor, so an exception deep in the tree ends the
    // reading of the whole. File order is kept, and `build` adds them in that order.
    if (const auto children = json.find("children"))
        for (const JsonView& child : children->elements())
            _children.emplace_back(child, pictures);
}

NodePtr NodeBlueprint::build(Size parentSize) const
{
    NodePtr node = _create();
    node->setName(_name);
    node->setTag(_tag);
    node->setLocalZOrder(_zOrder);
    // Without a size the node keeps the one its class gave it, and its children are measured
    // against that.
    if (_size) {
        const Vec2 size = _size->within(parentSize);
        node->setContentSize({size.x, size.y});
    }
    node->setPosition(_position.within(parentSize));
    node->setAnchorPoint(_anchor);
    node->setScale(_scale.x, _scale.y);
    node->setRotation(_rotation);
    // Multiplying keeps the opacity that a tint may have set in `_create`; setting it outright
    // would lose the tint's alpha.
    node->setOpacity(node->getOpacity() * _opacity);
    node->setVisible(_visible);

    auto* list = dynamic_cast<ListView*>(node.get());
    for (const NodeBlueprint& blueprint : _children) {
        // The node's size must be settled by now, as the child's shares are taken from it.
        const NodePtr child = blueprint.build(node->getContentSize());
        if (list)
            list->pushBackItem(child);
        else
            node->addChild(child);
    }
    return node;
}

NodePtr Blueprint::build(Size parentSize) const
{
    NodePtr tree = root.build(parentSize);
    // A track whose node is not in the tree is skipped. Posing overwrites what the node's own keys
    // set, and where two tracks drive the same property of a node, the later one wins.
    for (const Track& track : timeline->tracks)
        if (Node* node = tree->findNode(track.node))
            track.pose(*node, 0);
    return tree;
}

Blueprint Blueprint::load(std::string_view path, const PictureLookup& pictures)
{
    const auto document = JsonDocument::fromResource(path);
    const JsonView json = document.root();

    auto timeline = std::make_shared<Timeline::Data>();
    timeline->file = path;
    for (const JsonView& track : json["tracks"].elements())
        timeline->tracks.push_back(Track::read(track, pictures));
    for (const JsonMember& animation : json["animations"].members()) {
        const auto [first, last] = animation.value.as<std::array<int, 2>>();
        // A single frame is a valid range: [5, 5] passes and plays with duration 0, whereas [5, 4]
        // and [-1, 4] fail.
        if (first < 0 || last < first || last > MAX_FRAME)
            animation.value.fail("not a range of frames");
        // `emplace` keeps the first range if a name comes twice.
        timeline->animations.emplace(animation.key, FrameRange{first, last});
    }
    return {NodeBlueprint(json["root"], pictures), std::move(timeline)};
}

} // namespace moru::host
