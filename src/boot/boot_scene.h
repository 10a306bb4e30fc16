/// The screen of the update flow: it runs the script list and the update, shows their progress, and hands over.
#pragma once

#include "boot/boot.h"
#include "host/node/label.h"
#include "host/widget/loading_bar.h"
#include "ui/base/base_scene.h"
#include "ui/tool/widgets.h"

namespace moru {

/// A plain scene: the console button of the others would open onto tables that are about to be replaced.
class BootScene final : public host::Scene {
public:
    BootScene(Boot& boot, Continuation finishHandler);

private:
    void onEnter() override;

    void switchToUpdate();
    void onUpdateStart(bool needsUpdate);
    void onUpdateProgress(UpdateProgress progress);
    void finish();
    void showProgress(double percentage);
    void report(int percentage) const;

    Boot& _boot;
    Continuation _finishHandler;
    Widgets _widgets;
    host::Node& _pUpdateProgressBar = _widgets.get("pUpdateProgressBar");
    host::LoadingBar& _fill = _widgets.get<host::LoadingBar>("fill");
    host::Label& _pProgressLabel = _widgets.get<host::Label>("pProgressLabel");
};

/// The boot scene's variant on the scene base. It stops after the script list, and no start-up opens it.
class ScriptListScene final : public BaseScene {
public:
    explicit ScriptListScene(Boot& boot) : _boot(boot) {}

private:
    void onEnter() override;

    Boot& _boot;
};

} // namespace moru
