#include "boot/boot_scene.h"

#include "boot/analytics.h"
#include "host/device/sys_strings.h"
#include "host/layout/layout.h"
#include "tool/language.h"
#include "tool/settings.h"
#include "ui/tool/res_path_tool.h"
#include "ui/tool/ui_tool.h"

namespace moru {
namespace {

constexpr std::string_view LAYOUT = "csb/boot/boot_scene.csb";
/// Lets the first frame reach the screen.
constexpr double START_DELAY = 0.1;
constexpr double BAR_HEIGHT = 122;
constexpr double BAR_HEIGHT_ON_IOS = 50;

Widgets buildView(host::Scene& scene)
{
    // The login picture, so that the one scene gives way to the other without a jump.
    gUITool::addBackground(scene, gResPathTool::BG_RES::LOGIN);
    host::Node& progress = scene.addChild(host::loadLayout(LAYOUT));
    progress.runAction(host::loadTimeline(LAYOUT).play("default", true));
    return {progress, std::string(LAYOUT)};
}

/// The script list and the update flow outlive the scene: what they report after it has been left goes nowhere.
auto whileShown(host::Node& scene, auto step)
{
    return [shown = scene.weak_from_this(), step = std::move(step)](const auto&... args) {
        if (const auto node = shown.lock(); node && node->isRunning())
            step(args...);
    };
}

} // namespace

BootScene::BootScene(Boot& boot, Continuation finishHandler)
    : _boot(boot), _finishHandler(std::move(finishHandler)), _widgets(buildView(*this))
{
    const bool isIos = _boot.context.isOn(host::DevicePlatform::Ios);
    _widgets.root().setPosition(getContentSize().width / 2, isIos ? BAR_HEIGHT_ON_IOS : BAR_HEIGHT);
    _boot.context.platform.alerts().showActivityIndicator();
}

void BootScene::onEnter()
{
    gUITool::delayCallFunc(*this, START_DELAY, [this] {
        // The script list checks its files against the folder that this start will use.
        _boot.flow.checkPackage(
            [this] { _boot.updatemgr.check_update_scripts(whileShown(*this, [this] { switchToUpdate(); })); });
    });
}

void BootScene::switchToUpdate()
{
    _boot.flow.update({
        .onUpdateStart = whileShown(*this, [this](bool needsUpdate) { onUpdateStart(needsUpdate); }),
        .onUpdateProgress = whileShown(*this, [this](UpdateProgress progress) { onUpdateProgress(progress); }),
        .onUpdateError =
            whileShown(*this, [this](const std::string& /*message*/) { _pUpdateProgressBar.setVisible(false); }),
        .onUpdateFinish = whileShown(*this, [this] { finish(); }),
        .onExtendZipStart = whileShown(*this, [this] { showProgress(1); }),
        // The list's copy of a file is the one at login, whatever the archive or the patch wrote over it since.
        .onExtendZipUnpacked =
            whileShown(*this, [this](const Continuation& then) { _boot.updatemgr.recheck_update_scripts(then); }),
        .onPatched =
            whileShown(*this, [this](const Continuation& then) { _boot.updatemgr.recheck_update_scripts(then); }),
    });
}

void BootScene::onUpdateStart(bool needsUpdate)
{
    if (!needsUpdate)
        return finish();
    _boot.context.platform.alerts().hideActivityIndicator();
    report(0);
    showProgress(0);
}

void BootScene::onUpdateProgress(UpdateProgress progress)
{
    const double percentage = progress.percent * 100;
    showProgress(percentage);
    if (progress.percent >= 1 && _boot.flow.isExtendZipWanted())
        _pProgressLabel.setString(T("解压中"));
    if (const auto milestone = _boot.flow.patcher().takeMilestone(percentage))
        report(*milestone);
}

void BootScene::finish()
{
    _boot.context.platform.alerts().hideActivityIndicator();
    _finishHandler();
}

void BootScene::showProgress(double percentage)
{
    _pUpdateProgressBar.setVisible(true);
    _fill.setPercent(percentage);
    _pProgressLabel.setString(T(host::sys_strings("T_04", "正在更新:%.2f%%"), percentage));
}

void BootScene::report(int percentage) const
{
    sendDownloadEvent(_boot.context, "update_patch", percentage, settings().isGameFirstRun);
}

void ScriptListScene::onEnter()
{
    BaseScene::onEnter();
    performWithDelay(START_DELAY, [this] { _boot.updatemgr.check_update_scripts([] {}); });
}

} // namespace moru
