/*
 * Looks up pictures and fonts by path and remembers the outcome, failures included, so that a
 * missing file is searched for and logged once until `purge`. Separately it gathers preload
 * requests, sorted into lists by whether keeping is on, which `takePreloads` hands over in one
 * batch. One living instance is reachable through `current`.
 */
#include "host/render/assets.h"

#include "host/render/font.h"
#include "host/render/image.h"
#include "host/render/text_style.h"
#include "tool/logger.h"
#include "tool/resources.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace moru::host {
namespace {

Assets* currentAssets = nullptr;

} // namespace

Assets::Assets()
{
    // Throwing before the pointer is set leaves the existing instance current, as no destructor
    // runs for an object whose constructor threw.
    if (currentAssets)
        throw std::logic_error("only one director may be alive at a time");
    currentAssets = this;
}

Assets::~Assets()
{
    currentAssets = nullptr;
}

Assets& Assets::current()
{
    if (!currentAssets)
        throw std::logic_error("pictures and fonts need a director");
    return *currentAssets;
}

const Picture& Assets::picture(std::string_view path)
{
    if (const auto known = _pictures.find(path); known != _pictures.end())
        return known->second;

    const auto file = resources::find(path);
    const auto size = file ? Image::peekSize(*file) : std::nullopt;
    if (!size)
        gLogger::error(file ? "damaged picture:" : "missing picture:", path);

    Picture made;
    // A missing or damaged picture gets an entry too, with a default size, so callers always
    // receive a reference. The counter is not reset by `purge`, so a path looked up again gets a
    // new number.
    made._file =
        std::make_shared<Picture::File>(Picture::File{std::string(path), size.value_or(Size()), ++_picturesMade});
    return _pictures.emplace(path, std::move(made)).first->second;
}

const std::shared_ptr<Font>& Assets::font(std::string_view path)
{
    if (const auto known = _fonts.find(path); known != _fonts.end())
        return known->second;

    // The text font itself has no fallback, which ends the recursion.
    const auto fallback = path == TEXT_FONT ? nullptr : font(TEXT_FONT);
    const auto file = resources::find(path);
    const auto made = file ? Font::open(*file, ++_fontsMade, fallback) : nullptr;
    if (!made)
        gLogger::error(file ? "damaged font:" : "missing font:", path);
    // A font that cannot be opened shares the text font's object under its own path, or stores
    // null if there is none.
    return _fonts.emplace(path, made ? made : fallback).first->second;
}

void Assets::purge()
{
    _pictures.clear();
    _fonts.clear();
}

void Assets::requestPreload(const Picture& picture, double largestScale)
{
    // While keeping, a picture has one entry with its largest scale: requests at 1, 2 and 1.5
    // leave one at 2. Otherwise each different scale is a request of its own, and only exact
    // repeats are dropped.
    if (_isKeeping) {
        auto& kept = _preloads.keptPictures;
        const auto found = std::ranges::find(kept, picture, &std::pair<Picture, double>::first);
        if (found == kept.end())
            kept.emplace_back(picture, largestScale);
        else
            found->second = std::max(found->second, largestScale);
        return;
    }
    // Without a window nobody takes the requests, so they must not pile up.
    const std::pair request{picture, largestScale};
    if (std::ranges::find(_preloads.pictures, request) == _preloads.pictures.end())
        _preloads.pictures.push_back(request);
}

void Assets::startKeeping()
{
    _preloads.startsKeeping = !_isKeeping;
    _isKeeping = true;
}

void Assets::requestPreload(std::string_view text, const TextStyle& style)
{
    addText(_isKeeping ? _preloads.texts : _preloads.passingTexts, text, style);
}

void Assets::requestLastingPreload(std::string_view text, const TextStyle& style)
{
    addText(_preloads.lastingTexts, text, style);
}

void Assets::addText(std::vector<std::pair<std::string, TextStyle>>& texts, std::string_view text,
                     const TextStyle& style)
{
    // Requests are equal when text, font, size and outline width agree. Nothing else in the style
    // is compared, and the first request stands.
    const auto same = [&](const auto& request) {
        const TextStyle& other = request.second;
        return request.first == text && other.font == style.font && other.fontSize == style.fontSize &&
               other.outlineWidth == style.outlineWidth;
    };
    if (std::ranges::none_of(texts, same))
        texts.emplace_back(text, style);
}

void Assets::releasePreloads()
{
    // The lasting texts are moved into the new value before it replaces the old one; the lists not
    // named here start empty.
    _preloads = {.releasesFirst = true, .lastingTexts = std::move(_preloads.lastingTexts)};
    _isKeeping = false;
}

Assets::Preloads Assets::takePreloads()
{
    // Leaves `_isKeeping` alone, so requests made after the batch is taken still go to the kept
    // lists.
    return std::exchange(_preloads, {});
}

} // namespace moru::host
