#include "kit/headless/PictureRecorder.h"

#include <algorithm>
#include <utility>

namespace kit::headless {

namespace {

constexpr std::uint32_t COLOUR_BITS = 0x00FFFFFFu;

// The client area's pixels, black where it reaches past the back buffer. Memory taken over from an earlier
// picture is written over once, without clearing it first.
void copyClientArea(const core::Surface& backBuffer, Picture& picture) {
    const int rows = std::min(picture.height, backBuffer.height());
    const int columns = std::min(picture.width, backBuffer.width());
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    std::uint32_t* target = picture.pixels.data();
    for (int y = 0; y < rows; ++y, target += picture.width) {
        const std::uint32_t* source = backBuffer.row(y);
        for (int x = 0; x < columns; ++x) {
            target[x] = source[x] & COLOUR_BITS;
        }
        std::fill(target + columns, target + picture.width, 0u);
    }
    std::fill(target, picture.pixels.data() + picture.pixels.size(), 0u);
}

}  // namespace

void PictureRecorder::keep(const std::vector<int>& frames) {
    _askedFrames = std::set<int>(frames.begin(), frames.end());
    _recent.clear();
    for (std::size_t i = 0; i + 1 < _pictures.size(); ++i) {
        if (!asked(_pictures[i].frame)) {
            forgetPixels(i);
        }
    }
}

void PictureRecorder::record(const core::Surface& backBuffer, int width, int height, int frame) {
    Picture picture;
    picture.frame = frame;
    picture.width = std::max(width, 0);
    picture.height = std::max(height, 0);
    picture.pixels = takeUnkeptPixels();
    copyClientArea(backBuffer, picture);
    _pictures.push_back(std::move(picture));
    if (!_askedFrames) {
        _recent.push_back(_pictures.size() - 1);
    }
}

// A new picture ends the keeping of one earlier picture's pixels: the last one's when its frame was not
// asked for, or the oldest recent one's when no frames were. The new picture reuses their memory, so
// that a long run does not allocate a picture per present.
std::vector<std::uint32_t> PictureRecorder::takeUnkeptPixels() {
    std::size_t index = 0;
    if (_askedFrames) {
        if (_pictures.empty() || asked(_pictures.back().frame)) {
            return {};
        }
        index = _pictures.size() - 1;
    } else {
        if (_recent.size() < RECENT_KEPT) {
            return {};
        }
        index = _recent.front();
        _recent.pop_front();
    }
    return std::exchange(_pictures[index].pixels, {});
}

void PictureRecorder::forget() {
    std::vector<Picture>().swap(_pictures);
    _recent.clear();
}

std::optional<Picture> PictureRecorder::ofFrame(int frame) const {
    const auto found = std::find_if(_pictures.rbegin(), _pictures.rend(),
                                    [frame](const Picture& picture) { return picture.frame == frame; });
    if (found == _pictures.rend()) {
        return std::nullopt;
    }
    return *found;
}

const Picture& PictureRecorder::last() const {
    static const Picture none;
    return _pictures.empty() ? none : _pictures.back();
}

void PictureRecorder::forgetPixels(std::size_t index) {
    std::vector<std::uint32_t>().swap(_pictures[index].pixels);
}

}  // namespace kit::headless
