/*
 * Shows the picture for the given notice type and passes each change of the tick box to the store
 * at once, not on closing.
 */
#include "ui/main_scene/pop_layer/notice_pop_layer.h"

#include "host/widget/check_box.h"
#include "module/pto_data/notice_data.h"

namespace moru {

void NoticePanel::initView()
{
    // A type without a row keeps the picture of the layout.
    if (const AdvertisementRow* row = NoticeData::getNoticeTypeData(_type))
        widget<host::Sprite>("spNoticeImg").setTexture(row->bgIcon);

    auto& cbNoShow = widget<host::CheckBox>("cbNoShow");
    cbNoShow.setSelected(notice_data().isNoShowTicked());
    cbNoShow.setOnChanged([this](bool isTicked) { notice_data().setNoShowTicked(_type, isTicked); });
    onClick("imgbtnSure", [this] { popDown(); });
}

} // namespace moru
