/// Makes the pages of the main scene.
#pragma once

#include "ui/base/base_main_ui_page_list_view.h"

namespace moru {

/// `kind` is the "pnl" of a row of cfg_main_ui. An unknown one throws DataError.
std::shared_ptr<BaseMainUIPageListView> createMainPage(std::string_view kind, host::Size size);

} // namespace moru
