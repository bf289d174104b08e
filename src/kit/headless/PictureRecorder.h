#pragma once
// The pictures the program presented, with their pixels kept within a bound: the frames a test asked for,
// or else the most recent ones, and always the last picture.
#include <cstddef>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "kit/core/Surface.h"
#include "kit/headless/Headless.h"

namespace kit::headless {

class PictureRecorder {
public:
    static constexpr std::size_t RECENT_KEPT = 64;  // pictures with pixels while no frames were asked for

    // From now on only these frames keep their pixels (and the last picture, whichever it is).
    void keep(const std::vector<int>& frames);
    // The top-left width x height part of the back buffer; outside it the picture is black.
    void record(const core::Surface& backBuffer, int width, int height, int frame);
    // Forgets every picture and frees its memory; the frames asked for stay asked for.
    void forget();

    const std::vector<Picture>& pictures() const { return _pictures; }
    std::optional<Picture> ofFrame(int frame) const;  // the last one presented in that frame
    const Picture& last() const;                      // an empty picture of frame 0 before the first

private:
    bool asked(int frame) const { return _askedFrames && _askedFrames->count(frame) != 0; }
    void forgetPixels(std::size_t index);
    std::vector<std::uint32_t> takeUnkeptPixels();

    std::vector<Picture> _pictures;
    std::optional<std::set<int>> _askedFrames;
    std::deque<std::size_t> _recent;  // indices of the pictures kept while no frames were asked for
};

}  // namespace kit::headless
