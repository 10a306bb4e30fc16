/// The player's record and best values, with the two things that diamonds buy here: a clean record and a new name.
#pragma once

#include "host/widget/edit_box.h"
#include "ui/base/base_pop_layer.h"

namespace moru {

class MyInformationPanel final : public BasePopLayer {
public:
    MyInformationPanel() : BasePopLayer({.csbPath = "csb/view_node/view_level.csb"}) {}

    static void open() { openPopUp<MyInformationPanel>(); }

private:
    void initView() override;
    void initEvent() override;
    void regEvent() override;
    void updateView() override { updateProp(); }

    void updateProp();
    void showNumber(std::string_view name, int number);
};

class ChangeNamePopLayer final : public BasePopLayer {
public:
    ChangeNamePopLayer(std::string costKey, int costNum);

private:
    void initView() override;
    void initEvent() override;
    void regEvent() override;
    void onOpened() override { _editBox.focus(); }

    void confirm();
    void showResult(int result);

    std::string _costKey;
    int _costNum;
    host::EditBox& _editBox = widget("imgBg").add<host::EditBox>(host::Size(540, 50), "sprite/img_ball_bg.png");
};

} // namespace moru
