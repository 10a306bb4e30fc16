/*
 * Fills the shop tiles from a good's key and count, showing each optional widget only if it has
 * something to show. `GoodsTile::setData` stores the good before it draws, because `updateCost`
 * and the subclass's `updateView` read it back from there. `ShopItem2` stands apart: it draws
 * straight from its arguments and keeps no good.
 */
#include "ui/prefab/prefab_shop_item.h"

#include "ui/tool/item_tool.h"

namespace moru {
namespace {

constexpr double boxIconScale = 0.5;

// Sets the visibility both ways, so a tile that is filled again loses what the last good showed
// and regains what it hid.
void showOrHide(host::Sprite& sprite, std::string_view path)
{
    sprite.setTexture(path);
    sprite.setVisible(!path.empty());
}

void showOrHide(host::Label& label, std::string_view text)
{
    label.setString(text);
    label.setVisible(!text.empty());
}

/// A moru card is shown as the moru itself.
void showIcon(std::string_view key, const ItemInfo& info, host::Sprite& icon, PrefabCommonBall& ball)
{
    const auto qxType = item_key::moruType(key);
    ball.setVisible(qxType.has_value());
    if (qxType)
        ball.setData(*qxType);
    // The ball and the flat icon take turns: for a moru the empty path hides the icon.
    showOrHide(icon, qxType ? "" : info.icon);
}

// Joins the items with commas, each as its count directly before its name: 2 of A and 5 of B give
// "2A,5B". An empty list gives an empty line.
std::string spellOut(const ItemList& items)
{
    std::string line;
    for (const ItemAmount& item : items)
        line += T("%s%d%s", line.empty() ? "" : ",", item.num, gItemTool::getItemInfo(item.key).name);
    return line;
}

} // namespace

GoodsTile::GoodsTile(std::string_view prefabName, std::string_view costLabelName)
    : BasePrefab(prefabName), _textCost(widget<host::Label>(costLabelName))
{
    _ball.setVisible(false);
}

void GoodsTile::setData(Goods goods)
{
    _goods = std::move(goods);
    const ItemInfo info = gItemTool::getItemInfo(_goods.key, _goods.num);
    showIcon(_goods.key, info, _spIcon, _ball);
    // The quality picture wins over the plain background. If the item has neither, the tile keeps
    // the texture it has.
    if (const std::string& background = info.qualityRes.empty() ? info.bg : info.qualityRes; !background.empty())
        _spbtn.setTexture(background);
    updateCost();
    updateView(info);
}

void GoodsTile::updateCost()
{
    // A money price comes first, whatever `costNum` says; then a cost of 0 reads as free;
    // otherwise the number and its icon show. A cost of 30 without a price gives "30" and the
    // icon, and an empty price shows nothing at all.
    const bool showsCost = !_goods.price && !isFree();
    showOrHide(_textFree, showsCost ? "" : _goods.price.value_or(T("免费")));
    showOrHide(_textCost, showsCost ? std::to_string(_goods.costNum) : "");
    showOrHide(_imgCostIcon, showsCost ? gItemTool::getItemInfo(_goods.costKey).icon : "");
    // Reads the visibility that was set just above, so it has to stay after those lines.
    _imgPriceTag.setVisible(showsCost || _textFree.isVisible());
}

void GoodsTile::setOnClick(Callback action)
{
    // Has to come before the new registration: it puts back the unpressed scale, which the next
    // button takes as its resting scale.
    _button.unregister();
    if (action)
        _button = gUITool::registerButton(_spbtn, std::move(action), {.isSwallowTouch = false});
}

void ShopItem::updateView(const ItemInfo& /*info*/)
{
    const Goods& goods = data();
    // A tile that is filled again may still be grey from its last good.
    setGray(false);
    showOrHide(_textnumNum, goods.num > 1 ? T("X%d", goods.num) : "");
    showOrHide(_textName, goods.name);
    showOrHide(_textDetailDesc, goods.detailDesc);
    _spIcon.setScale(item_key::isBoxReward(goods.key) ? boxIconScale : 1);
}

void ShopItem::setGray(bool gray)
{
    for (host::Sprite* sprite : {&_spbtn, &_imgPriceTag, &_imgCostIcon, &_spIcon})
        gUITool::setSpriteGray(*sprite, gray);
    _ball.setEnable(!gray);
}

void ShopItem1::updateView(const ItemInfo& info)
{
    const Goods& goods = data();
    showOrHide(widget<host::Sprite>("imgBgAdorn"), info.bgAdornRes);
    showOrHide(widget<host::Sprite>("imgFrame"), info.iconFrame);
    // The line is built from the contents here; the good's own `detailDesc` is not used.
    _textDetailDesc.setString(item_key::isBoxReward(goods.key)
                                  ? spellOut(gItemTool::getItemContainNomalReward(goods.key))
                                  : spellOut({{goods.key, goods.num}}));
}

bool ShopItem1::tryOpenBox(const std::function<void(const std::string&)>& openBoxDetail) const
{
    const bool isBox = item_key::isBoxReward(data().key);
    if (isBox)
        openBoxDetail(data().key);
    return isBox;
}

ShopItem2::ShopItem2() : BasePrefab(PREFAB_NAME)
{
    _ball.setVisible(false);
    // Once, and not with every drawing: a tile from the pool would creep upwards.
    for (host::Node* node : std::initializer_list<host::Node*>{&_spImgIcon, &_textNum, &_textName})
        node->setPositionY(node->getPosition().y + _imgFrame.getPosition().y);
}

void ShopItem2::setData(std::string_view key, int count)
{
    const ItemInfo info = gItemTool::getItemInfo(key, count);
    showIcon(key, info, _spImgIcon, _ball);
    // A box fills the place of the frame that it goes without.
    _spImgIcon.setScale(item_key::isBoxReward(key) ? 0.75 : 1);
    showOrHide(_imgFrame, info.iconFrame);
    showOrHide(_imgBg, info.bg);
    showOrHide(_imgQuality, info.qualityRes);
    showOrHide(_imgBgAdorn, info.bgAdornRes);
    showOrHide(_textNum, count > 1 ? std::to_string(count) : "");
    _textName.setString(info.name);
}

// Takes effect only after `setData`, which decides the visibility of these four anew.
void ShopItem2::hideAll()
{
    for (host::Sprite* sprite : {&_imgFrame, &_imgBg, &_imgQuality, &_imgBgAdorn})
        sprite->setVisible(false);
}

// Follows what is visible, so the result can change with `setData` and `hideAll`: the background
// counts first, then the quality picture, then the icon.
host::Size ShopItem2::getSize() const
{
    if (_imgBg.isVisible())
        return _imgBg.getContentSize();
    return (_imgQuality.isVisible() ? _imgQuality : _spImgIcon).getContentSize();
}

} // namespace moru
