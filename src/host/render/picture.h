/// A handle to an image file. Its pixels are decoded only when it is first drawn, so a run without a window is cheap.
#pragma once

#include "host/render/geometry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace moru::host {

class Picture {
public:
    /// No picture: it has no size and draws nothing.
    Picture() = default;
    /// The PNG at a resource path, cached. A missing or damaged file is logged once and draws nothing.
    static Picture load(std::string_view path);
    /// Also has it decoded with the next frame, ahead of its first use.
    /// While the assets keep what is preloaded, `largestScale` is the most that it will be enlarged by.
    static Picture preload(std::string_view path, double largestScale = 1);

    /// The path asked for, even when there was no such file.
    const std::string& path() const;
    /// One pixel of the file is one design unit.
    Size size() const { return _file ? _file->size : Size(); }
    /// A small number that no other picture of this run has.
    std::size_t index() const { return _file ? _file->index : 0; }

    explicit operator bool() const { return !size().isEmpty(); }
    bool operator==(const Picture&) const = default;

private:
    friend class Assets;

    struct File {
        std::string path;
        Size size;
        std::size_t index = 0;
    };

    std::shared_ptr<const File> _file;
};

} // namespace moru::host
