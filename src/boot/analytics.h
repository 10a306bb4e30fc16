/// The update flow's reports to the analytics collector. Nothing waits for them, and a failure is ignored.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace moru {

struct UpdateContext;

using EventProperties = std::map<std::string, std::variant<int, std::string>>;

/// Only phones and the QQ game hall build report.
void sendTGALog(const UpdateContext& context, std::string_view eventName, EventProperties properties);

/// Reports how far a download has come.
void sendDownloadEvent(const UpdateContext& context, std::string_view eventName, int percentage, bool isFirstRun);

/// Reports through the phone's native analytics kit instead.
void flurryTrackEvent(const UpdateContext& context, const std::string& name);

} // namespace moru
