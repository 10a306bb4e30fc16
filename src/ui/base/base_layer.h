/// The base of a scene's full-screen layers.
#pragma once

#include "host/node/scene.h"
#include "ui/base/base_ui_event_node.h"

namespace moru {

class BaseLayer : public UINode<host::Layer> {
protected:
    using UINode::UINode;

    /// Runs on every entry, after `regEvent`.
    virtual void updateLayer() {}
    /// Runs on every exit, after `unRegEvent`.
    virtual void cleanUp() {}

    /// Unlike other nodes, a layer builds its widgets before its data.
    void onCreate() override
    {
        initUI();
        initData();
        initView();
        initEvent();
    }

    void onEnter() override
    {
        UINode::onEnter();
        updateLayer();
    }

    void onExit() override
    {
        UINode::onExit();
        cleanUp();
    }
};

} // namespace moru
