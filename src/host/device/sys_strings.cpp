/*
 * Looks up a key in a fixed table that is built on the first call.
 */
#include "host/device/sys_strings.h"

#include <map>

namespace moru::host {

std::string sys_strings(std::string_view key, std::string_view fallback)
{
    // Texts with a % are printf formats, returned unfilled, so placeholders must keep their types
    // and order: NE_02 takes an integer, then a string, and T_04 shows 42.5 as 42.50%.
    static const std::map<std::string_view, std::string_view> texts = {
        {"T_01", "更新失败"},
        {"NE_02", "服务器返回错误 %d（%s），请稍后重试。"},
        {"NE_03", "网络连接失败（错误码 %d），请检查网络后重试。"},
        {"T_02", "版本更新"},
        {"M_01", "当前客户端版本过低，请下载最新版本。"},
        {"M_03", "游戏版本已更新，请重新启动游戏。"},
        {"T_03", "维护公告"},
        {"M_02", "服务器正在维护，请稍后再来。"},
        {"T_04", "正在更新:%.2f%%"},
        {"T_05", "更新提示"},
        {"M_04", "正在使用移动网络。点击确定下载更新，点击取消退出游戏。"},
        {"OK", "确定"},
        {"CANCEL", "取消"},
    };
    const auto text = texts.find(key);
    return std::string(text != texts.end() ? text->second : fallback);
}

} // namespace moru::host
