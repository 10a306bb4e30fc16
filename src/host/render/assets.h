/// The pictures and fonts that the running client has asked for, each looked up once.
#pragma once

#include "host/render/picture.h"
#include "host/render/text_style.h"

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

    /// The window puts it on the graphics card at its next frame.
    void requestPreload(const Picture& picture, double largestScale = 1);
    /// From here on until `releasePreloads`, what is preloaded stays on the graphics card at every scale, and so do
    /// the glyphs of the texts asked for. For what a stretch without any loading will show, such as a match.
    void startKeeping();
    /// The glyphs of the text in that style, at every resolution that a scaled label is drawn at. Only while keeping.
    void requestPreload(std::string_view text, const TextStyle& style);
    /// The glyphs of the text in that style, ready from the next frame on and kept for good, even after the atlas
    /// starts again. For a line that changes all the time, such as the frame statistics.
    void requestLastingPreload(std::string_view text, const TextStyle& style);
    /// Ends the keeping, and drops the requests not yet taken but the lasting ones.
    void releasePreloads();

    struct Preloads {
        bool releasesFirst = false;
        bool startsKeeping = false;
        /// With the scale that each is drawn at.
        std::vector<std::pair<Picture, double>> pictures;
        /// With the largest scale that each is drawn at.
        std::vector<std::pair<Picture, double>> keptPictures;
        std::vector<std::pair<std::string, TextStyle>> texts;
        /// Texts whose glyphs are made ready once, outside a match, and may go again like any others.
        std::vector<std::pair<std::string, TextStyle>> passingTexts;
        /// Texts whose glyphs stay for good.
        std::vector<std::pair<std::string, TextStyle>> lastingTexts;
    };
    Preloads takePreloads();

private:
    static void addText(std::vector<std::pair<std::string, TextStyle>>& texts, std::string_view text,
                        const TextStyle& style);

    std::map<std::string, Picture, std::less<>> _pictures;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> _fonts;
    Preloads _preloads;
    bool _isKeeping = false;
    std::size_t _picturesMade = 0;
    unsigned _fontsMade = 0;
};

} // namespace moru::host
