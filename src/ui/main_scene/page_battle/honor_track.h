/// The honour track of the battle page: a row per milestone between two spacers, with the markers and bars of the
/// player's current and highest honour drawn over it.
#pragma once

#include "ui/tool/widgets.h"

namespace moru {

class HonorReward;

namespace host {
class ListView;
class LoadingBar;
class Label;
} // namespace host

/// Works on widgets of the page that holds it, and lives as long as they do.
class HonorTrack {
public:
    /// Binds the track's widgets among those of the page.
    explicit HonorTrack(const Widgets& page);
    HonorTrack(const HonorTrack&) = delete;
    HonorTrack& operator=(const HonorTrack&) = delete;

    /// Where an honour stands along the track, in the list's units, for rows of that width.
    static double honorPosition(int honor, double rowWidth);

    /// Rebuilds every row from the honour-track store; run on each of its pushes.
    void initHonorRewardListView();
    /// Removes the tap handlers of the milestone rows, which stay in the list until the next build.
    void cleanHonorRows();

private:
    void updateHonorListView();
    /// How far the honour caption reaches past its cup on either side, in the track's units.
    struct CaptionReach {
        double left;
        double right;
    };

    /// Both bars and markers, the highest honour's first, since the current honour's caption keeps clear of that
    /// marker.
    void placeMarkers();
    void setLoadingBarRelativeW();
    void setHistoryLoadingBarRelativeW();
    /// Left of the cup, where it reads with the bar. By the track's left edge a milestone leaves too little room there,
    /// and it stands right of the cup, unless the other marker is in the way: then it is set smaller on the roomier
    /// side, or, where even that side leaves too little room for it to read, not drawn.
    CaptionReach placeHonorCaption();

    host::ListView& _lvHonorReward;
    host::LoadingBar& _lbHonorProgress;
    host::LoadingBar& _lbHistoryHonorProgress;
    host::Node& _spHonorIcon;
    host::Node& _spHistoryHonorIcon;
    host::Label& _textMyHonor;
    host::Label& _textMyHistoryHonor;
    host::Node& _imgNoVipCover;
    /// The gap between the cup and its caption, in the cup's units.
    const double _captionGap;

    std::vector<HonorReward*> _honorRows;
    /// The width of one row; the spacer before the first milestone is as wide.
    double _rowWidth = 0;
    double _honorPos = 0;
    double _historyHonorPos = 0;
    /// As read at the last build.
    int _honor = 0;
    int _historyHonor = 0;
};

} // namespace moru
