/// What all pieces of a screen have in common: a layout, its widgets, and the order in which they are set up.
#pragma once

#include "ui/base/listening.h"
#include "ui/tool/ui_tool.h"

namespace moru {

/// The layout is loaded by the constructor, so a subclass binds its widgets where it declares them:
///
///     host::Label& _textName = widget<host::Label>("textName");
template <class Base>
class UINode : public Listening<Base> {
protected:
    UINode() : _widgets(*this, "a node without a layout") {}

    /// Takes the tree of the layout file as its child.
    explicit UINode(std::string_view csbPath) : UINode(gUITool::createNodeByCsb(csbPath), csbPath) {}

    UINode(const host::NodePtr& layout, std::string_view csbPath)
        : _widgets(gUITool::initCommonWidget(this->addChild(layout), std::string(csbPath)))
    {}

    virtual void initData() {}
    virtual void initUI() {}
    virtual void initView() {}
    virtual void initEvent() {}

    void onCreate() override
    {
        initData();
        initUI();
        initView();
        initEvent();
    }

    const Widgets& widgets() const { return _widgets; }

    template <class Widget = host::Node>
    Widget& widget(std::string_view name) const
    {
        return _widgets.get<Widget>(name);
    }

    /// Makes the widget of that name a button.
    Button onClick(std::string_view name, Callback action, const ButtonOptions& options = {}) const
    {
        return gUITool::registerButton(widget(name), std::move(action), options);
    }

private:
    Widgets _widgets;
};

/// A small self-contained widget, such as a bar or a prefab.
using BaseUIEventNode = UINode<host::Node>;

} // namespace moru
