/// The pictures and fonts that the running client has asked for, each looked up once.
#pragma once

#include "host/render/picture.h"

#include <map>
#include <vector>

namespace moru::host {

class Font;

/// The director owns it. There is one at a time.
class Assets {
public:
    Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;
    ~Assets();

    /// Throws std::logic_error when there is no director.
    static Assets& current();

    const Picture& picture(std::string_view path);
    /// The text font stands in for a missing one; null when that is missing too.
    const std::shared_ptr<Font>& font(std::string_view path);
    /// Forgets the paths. What has been handed out stays valid.
    void purge();

    void requestPreload(const Picture& picture);
    std::vector<Picture> takePreloads();

private:
    std::map<std::string, Picture, std::less<>> _pictures;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> _fonts;
    std::vector<Picture> _preloads;
    std::size_t _picturesMade = 0;
    unsigned _fontsMade = 0;
};

} // namespace moru::host
