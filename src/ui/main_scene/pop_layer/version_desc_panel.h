/// The update notes: for each version the server told of, its title, its number and what changed.
#pragma once

#include "ui/main_scene/pop_layer/list_pop_layer.h"

namespace moru {

class VersionDescPanel final : public ListPopLayer {
public:
    VersionDescPanel() : ListPopLayer("csb/view_node/view_version_desc.csb") {}
    static void open() { openPopUp<VersionDescPanel>(); }

private:
    void initView() override;
    void createText(double fontSize, host::HAlign alignment, std::string_view text);
};

} // namespace moru
