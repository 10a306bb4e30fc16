/*
 * Draws a moru from the icon info of its type. `setData` looks the type up, keeps its quality,
 * name and colour, fills the layers and hands the star count to `setStar`, which tints the pips
 * with the stored colour and so has to run last. Pips are made once, at the first positive count,
 * and from then on only shown, hidden and moved.
 */
#include "ui/prefab/prefab_common_ball.h"

#include "battle_logic/battle_const.h"
#include "module/moru/moru_util.h"
#include "ui/tool/color_tool.h"

namespace moru {
namespace {

constexpr int framedQuality = 4;
constexpr int bigPip = 1;
constexpr int smallPip = 2;

} // namespace

PrefabCommonBall::Pip::Pip(int kind)
    : frame(add<host::Sprite>(T("moru/star%d_frame.png", kind))), sp(add<host::Sprite>(T("moru/star%d.png", kind)))
{}

void PrefabCommonBall::setData(int qxType, int star)
{
    const auto info = moru_util::getMoruIconInfoNew(qxType);
    _qxType = qxType;
    _quality = info.quality;
    _name = info.name;
    _color = info.color;

    _spBg.setTexture(info.thirdIcon);
    _spIcon.setTexture(info.secIcon);
    _spLight.setTexture(info.topIcon);
    _spFrame.setVisible(_quality == framedQuality);
    setStar(star);
}

void PrefabCommonBall::createStars()
{
    for (int index = 1; index <= MAX_STAR_NUM; ++index)
        _starList.push_back(&addChild(host::make<Pip>(index == MAX_STAR_NUM ? bigPip : smallPip), 999));
}

// Below the maximum the count is the number of small pips; at the maximum the last, big pip stands
// alone. With seven as the maximum, 3 shows pips 1 to 3, while 7 or 9 shows pip 7 only. Zero or
// less hides them all.
void PrefabCommonBall::setStar(int star)
{
    star = std::min(star, MAX_STAR_NUM);
    if (star > 0 && _starList.empty())
        createStars();

    int index = 0;
    for (Pip* pip : _starList) {
        ++index;
        pip->setVisible(star == MAX_STAR_NUM ? index == star : index <= star);
        if (!pip->isVisible())
            continue;
        const Point position = getStarPos(star, index);
        pip->setPosition(position.x, position.y);
        pip->sp.setColor(_color);
    }
}

void PrefabCommonBall::setEnable(bool enable)
{
    const host::Color tint = enable ? gColor::WHITE : gColor::GRAY;
    for (host::Sprite* layer : {&_spBg, &_spIcon, &_spLight, &_spFrame})
        layer->setColor(tint);
    // Only the frame is tinted, so the star on it keeps the colour of the moru.
    for (Pip* pip : _starList)
        pip->frame.setColor(tint);
}

void PrefabCommonBall::addClickEvent(Callback onClick, bool isSwallowTouch)
{
    // The earlier button goes first, or one tap would run both actions. The touch area is the size
    // at this moment and does not follow a later change of texture.
    gUITool::unRegisterButton(_button);
    _button = gUITool::registerButton(*this, std::move(onClick), {.isSwallowTouch = isSwallowTouch, .size = getSize()});
}

void PrefabCommonBall::onExit()
{
    BasePrefab::onExit();
    gUITool::unRegisterButton(_button);
}

} // namespace moru
