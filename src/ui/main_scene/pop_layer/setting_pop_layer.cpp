/*
 * Ties two sliders to the platform's audio, converting between its volume fractions and whole
 * percents, and fills in the player's id.
 */
#include "ui/main_scene/pop_layer/setting_pop_layer.h"

#include "host/platform.h"
#include "host/widget/slider.h"
#include "module/user/user.h"
#include "tool/language.h"

#include <cmath>

namespace moru {
namespace {

void bindVolume(host::Slider& slider, double volume, std::function<void(double)> setVolume)
{
    // Rounding matters because 0.29 * 100 falls just below 29 and a cast alone would give 28. The
    // handler is bound afterwards, so placing the slider does not write the volume back through
    // it.
    slider.setPercent(static_cast<int>(std::lround(volume * 100)));
    // The lowest volume passed on is 0.01, even at 0 percent.
    slider.setOnChanged([setVolume = std::move(setVolume)](int percent) { setVolume(std::max(percent, 1) / 100.0); });
}

} // namespace

void SettingPanel::initView()
{
    host::Audio& audio = host::Platform::getInstance().audio();
    bindVolume(widget<host::Slider>("sliderEffect"), audio.getEffectsVolume(),
               [&audio](double volume) { audio.setEffectsVolume(volume); });
    bindVolume(widget<host::Slider>("sliderMusic"), audio.getMusicVolume(),
               [&audio](double volume) { audio.setMusicVolume(volume); });
    widget<host::Label>("textPlayerId").setString(T("用户id: %s", gUser().getUid()));
}

void SettingPanel::initEvent()
{
    // There is one language and one server, so these only give way under the finger.
    onClick("spbtnLanguage", {});
    onClick("spbtnServer", {});
}

} // namespace moru
