#include "kit/headless/PictureRecorder.h"

#include <algorithm>

namespace kit::headless {

namespace {

constexpr std::uint32_t COLOUR_BITS = 0x00FFFFFFu;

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
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    const int rows = std::min(picture.height, backBuffer.height());
    const int columns = std::min(picture.width, backBuffer.width());
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* source = backBuffer.row(y);
        std::uint32_t* target = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        std::transform(source, source + columns, target, [](std::uint32_t p) { return p & COLOUR_BITS; });
    }

    // The picture that was last until now keeps its pixels only by the rule of its frame.
    if (_askedFrames && !_pictures.empty() && !asked(_pictures.back().frame)) {
        forgetPixels(_pictures.size() - 1);
    }
    _pictures.push_back(std::move(picture));
    if (!_askedFrames) {
        _recent.push_back(_pictures.size() - 1);
        if (_recent.size() > RECENT_KEPT) {
            forgetPixels(_recent.front());
            _recent.pop_front();
        }
    }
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
