#include "ui/main_scene/page_battle/honor_track.h"

#include "host/action/actions.h"
#include "host/widget/list_view.h"
#include "host/widget/loading_bar.h"
#include "module/pto_data/honor_token_data.h"
#include "tool/language.h"
#include "ui/main_scene/page_battle/item_honor_reward.h"

#include <cmath>

namespace moru {
namespace {

/// Where a marker waits while its honour lies outside the visible part of the track.
constexpr double OUT_OF_VIEW = 500;
/// The smallest share of its own size at which the honour caption is drawn.
constexpr double SMALLEST_CAPTION = 0.7;

double percentOf(double point, double visible)
{
    return std::clamp(point / visible * 100, 0.0, 100.0);
}

/// How a marker stands beside its honour's point, and how far past the ends of the view the point may go before the
/// marker waits out of view: far enough that the marker and its label have left it.
struct MarkerPlace {
    double shift;
    double before;
    double beyond;
};

/// Fills the bar up to the honour's point in the track's view and moves the marker to it.
void showHonorAt(double honorPos, const host::ListView& track, host::LoadingBar& bar, host::Node& marker,
                 const MarkerPlace& place)
{
    const double visible = track.getContentSize().width;
    const double point = honorPos - track.getScrollOffset();
    bar.setPercent(percentOf(point, visible));
    double markerX = point + place.shift;
    if (point > visible + place.beyond)
        markerX = visible + OUT_OF_VIEW;
    else if (point < -place.before)
        markerX = -OUT_OF_VIEW;
    marker.setPositionX(markerX);
}

double widthOf(const host::Node& node)
{
    return node.getContentSize().width * node.getScaleX();
}

} // namespace

HonorTrack::HonorTrack(const Widgets& page)
    : _lvHonorReward(page.get<host::ListView>("lvHonorReward")),
      _lbHonorProgress(page.get<host::LoadingBar>("lbHonorProgress")),
      _lbHistoryHonorProgress(page.get<host::LoadingBar>("lbHistoryHonorProgress")),
      _spHonorIcon(page.get("spHonorIcon")), _spHistoryHonorIcon(page.get("spHistoryHonorIcon")),
      _textMyHonor(page.get<host::Label>("textMyHonor")),
      _textMyHistoryHonor(page.get<host::Label>("textMyHistoryHonor")), _imgNoVipCover(page.get("imgNoVipCover")),
      _captionGap(_textMyHonor.getPosition().x)
{}

double HonorTrack::honorPosition(int honor, double rowWidth)
{
    const cfg_honor_token& track = HonorTokenData::getHonorTokenInfo();
    const int rows = track.size();
    const int reached = track.reached(honor);
    if (reached >= rows)
        return rowWidth + rows * rowWidth;
    const int from = track.threshold(reached);
    const int to = track.threshold(reached + 1);
    const double within = to > from ? static_cast<double>(honor - from) / (to - from) : 0;
    return rowWidth + reached * rowWidth + rowWidth * std::clamp(within, 0.0, 1.0);
}

void HonorTrack::initHonorRewardListView()
{
    cleanHonorRows();
    _lvHonorReward.removeAllItems();
    const HonorTokenData& store = honor_token_data();
    _imgNoVipCover.setVisible(!store.getIsVipToken());
    _lvHonorReward.setSwallowTouches(true);

    // The rows take no touches of their own, so that a drag anywhere on them moves the list.
    const auto addRow = [this]() -> HonorReward& { return _lvHonorReward.pushBackItem(host::make<HonorReward>()); };
    addRow().setData(nullptr);
    int id = 0;
    for (const HonorTokenRow& milestone : HonorTokenData::getHonorTokenInfo()) {
        ++id;
        HonorReward& row = addRow();
        row.setData(&milestone, id, store.getMyHonor(), store.getIsVipToken(), store.getIdIsReceviedFree(id),
                    store.getIdIsReceviedVip(id));
        _honorRows.push_back(&row);
    }
    HonorReward& last = addRow();
    last.setData(nullptr);
    _rowWidth = last.getContentSize().width;

    updateHonorListView();
    _lvHonorReward.setOnScroll([this] { placeMarkers(); });
    _lvHonorReward.stopAllActions();
    _lvHonorReward.runAction(host::sequence(host::delay(0.1), host::call([this] {
                                                const int column =
                                                    static_cast<int>(std::floor(_honorPos / _rowWidth)) - 1;
                                                _lvHonorReward.jumpToItem(std::max(column, 0), {0, 0}, {0, 0});
                                            })));
}

void HonorTrack::updateHonorListView()
{
    const HonorTokenData& store = honor_token_data();
    _honor = store.getMyHonor();
    _historyHonor = store.getMyHistoryHonor();
    _textMyHonor.setString(T("我的荣誉值:%s", _honor));
    _textMyHistoryHonor.setString(T("%s", _historyHonor));
    _imgNoVipCover.setVisible(!store.getIsVipToken());
    _honorPos = honorPosition(_honor, _rowWidth);
    _historyHonorPos = honorPosition(_historyHonor, _rowWidth);
    int id = 0;
    for (HonorReward* row : _honorRows) {
        ++id;
        row->updateBtnState(_honor, store.getIsVipToken(), store.getIdIsReceviedFree(id), store.getIdIsReceviedVip(id));
    }
    placeMarkers();
}

void HonorTrack::placeMarkers()
{
    setHistoryLoadingBarRelativeW();
    setLoadingBarRelativeW();
}

void HonorTrack::setLoadingBarRelativeW()
{
    // The marker is centred on its point. Its caption takes the side and the size that the cup's place leaves it, so
    // the cup stands at its point first, and waits out of view only once the caption has left the view too.
    _spHonorIcon.setPositionX(_honorPos - _lvHonorReward.getScrollOffset());
    const CaptionReach caption = placeHonorCaption();
    const double half = widthOf(_spHonorIcon) / 2;
    showHonorAt(_honorPos, _lvHonorReward, _lbHonorProgress, _spHonorIcon,
                {.shift = 0, .before = half + caption.right, .beyond = half + caption.left});
}

void HonorTrack::setHistoryLoadingBarRelativeW()
{
    _lbHistoryHonorProgress.setVisible(_honor != _historyHonor);
    if (_honor == _historyHonor)
        return;
    // The marker starts at its point, with its label to its right.
    const double width = widthOf(_spHistoryHonorIcon);
    showHonorAt(_historyHonorPos, _lvHonorReward, _lbHistoryHonorProgress, _spHistoryHonorIcon,
                {.shift = width / 2, .before = width + _textMyHistoryHonor.getContentSize().width, .beyond = 0});
}

HonorTrack::CaptionReach HonorTrack::placeHonorCaption()
{
    const host::Rect view = _lvHonorReward.getWorldBoundingBox();
    const host::Rect cup = _spHonorIcon.getWorldBoundingBox();
    const double gap = _captionGap * _spHonorIcon.getScaleX();
    double rightEnd = view.right();
    if (_lbHistoryHonorProgress.isVisible()) {
        // The crown starts at its point, and the caption keeps clear of that point even while the crown waits out of
        // view: the crown leaving after the cup gives the caption no room back, so the cup that left does not return.
        const double crown = _spHistoryHonorIcon.getParent()
                                 ->convertToWorldSpace({_historyHonorPos - _lvHonorReward.getScrollOffset(), 0})
                                 .x;
        if (crown >= cup.right())
            rightEnd = std::min(rightEnd, crown);
    }
    const double roomLeft = cup.x + gap - view.x;
    const double roomRight = rightEnd - (cup.right() - gap);

    _textMyHonor.setScale(1);
    const double width = _textMyHonor.getWorldBoundingBox().width;
    const bool isLeft = width <= roomLeft || (width > roomRight && roomLeft >= roomRight);
    _textMyHonor.setAnchorPoint({isLeft ? 1.0 : 0.0, 0.5});
    const host::Vec2 at = _textMyHonor.getPosition();
    _textMyHonor.setPosition({isLeft ? _captionGap : _spHonorIcon.getContentSize().width - _captionGap, at.y});
    const double room = isLeft ? roomLeft : roomRight;
    const double scale = width > room ? room / width : 1;
    // Smaller than that it is a smudge, and a smudge that changes sides as the track scrolls.
    _textMyHonor.setVisible(scale >= SMALLEST_CAPTION);
    if (!_textMyHonor.isVisible())
        return {.left = 0, .right = 0};
    _textMyHonor.setScale(scale);
    // Counted from the cup's edge, although the caption overlaps the cup by the gap: the marker only waits the gap
    // longer before it goes.
    const double reach = widthOf(_textMyHonor) * _spHonorIcon.getScaleX();
    return isLeft ? CaptionReach{.left = reach, .right = 0} : CaptionReach{.left = 0, .right = reach};
}

void HonorTrack::cleanHonorRows()
{
    for (HonorReward* row : std::exchange(_honorRows, {}))
        row->clean();
}

} // namespace moru
