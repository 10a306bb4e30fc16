/// The way out of a match, which the wait scene and the battle scenes share.
#pragma once

#include "ui/base/base_scene.h"

namespace moru {

class CommonMessagePopLayer;

/// The fade into and out of a match.
inline constexpr double BATTLE_FADE_SECONDS = 0.5;
/// How long a match waits on a silent battle server before it takes the connection for lost.
inline constexpr double BATTLE_SERVER_PATIENCE_SECONDS = 15;

/// Closes them at once. Only one dialog shows at a time, so an open one would swallow the message that leads out.
void closePopUps(const BaseScene& scene);

/// A message whose OK button is the only way on.
void showFinalMessage(std::string_view text, Callback onOK);
/// The same message, not yet popped up.
std::shared_ptr<CommonMessagePopLayer> makeFinalMessage(std::string_view text, Callback onOK);

void goMainScene();

} // namespace moru
