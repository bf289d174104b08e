/*
 * Orders the connector's maps and provides its lookups. KeyOrder walks both keys in step with
 * Utf16Units and compares the UTF-16 code units they would encode to, putting a key before any
 * longer key it begins. When the two unit streams match, it falls back to a raw wchar_t
 * comparison, so two different strings never compare equal. The point getters return a zero point
 * for an unknown name, and takeFlag removes the flag it returns.
 */
#include "app/components/FrameworkConnector.h"

#include <algorithm>

namespace app::components {

namespace {

// Walks a wide string as the UTF-16 code units it would be written with.
class Utf16Units {
public:
    explicit Utf16Units(const std::wstring& text) : _text(text) {}

    // The walk is finished only when no low surrogate is waiting and every wchar_t has been
    // consumed.
    bool done() const { return _pending == 0 && _next == _text.size(); }

    std::uint16_t next() {
        if (_pending != 0) {
            const std::uint16_t unit = _pending;
            _pending = 0;
            return unit;
        }
        // A value below U+10000 is a single unit as it stands, including a lone surrogate value.
        const auto point = static_cast<std::uint32_t>(_text[_next++]);
        if (point < SUPPLEMENTARY_START) {
            return static_cast<std::uint16_t>(point);
        }
        if (point > LAST_CODE_POINT) {
            return LARGEST_UNIT;  // not writable in UTF-16; the raw tie-break keeps such keys apart
        }
        // For U+1F600 the offset is 0xF600, so 0xD83D is returned now and 0xDE00 is held for the
        // next call.
        const std::uint32_t offset = point - SUPPLEMENTARY_START;
        _pending = static_cast<std::uint16_t>(LOW_SURROGATE + (offset & 0x3FF));
        return static_cast<std::uint16_t>(HIGH_SURROGATE + (offset >> 10));
    }

private:
    static constexpr std::uint32_t SUPPLEMENTARY_START = 0x10000;
    static constexpr std::uint32_t LAST_CODE_POINT = 0x10FFFF;
    static constexpr std::uint16_t HIGH_SURROGATE = 0xD800;
    static constexpr std::uint16_t LOW_SURROGATE = 0xDC00;
    static constexpr std::uint16_t LARGEST_UNIT = 0xFFFF;

    // This is a reference, so the walker must not outlive the string it reads.
    const std::wstring& _text;
    std::size_t _next = 0;
    std::uint16_t _pending = 0;
};

// Values are compared as unsigned 32-bit numbers, so the tie-break does not depend on whether
// wchar_t is signed.
bool rawLess(const std::wstring& left, const std::wstring& right) {
    return std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(),
        [](wchar_t a, wchar_t b) { return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b); });
}

raw::PointF findOrZero(const FrameworkConnector::PointMap& points, const std::wstring& name) {
    const auto found = points.find(name);
    return found == points.end() ? raw::PointF{} : found->second;
}

}  // namespace

bool FrameworkConnector::KeyOrder::operator()(const std::wstring& left, const std::wstring& right) const {
    Utf16Units a(left);
    Utf16Units b(right);
    // For L"ab" against L"abc" the units match until the first key runs out; the done check below
    // then puts L"ab" first.
    while (!a.done() && !b.done()) {
        const std::uint16_t unitA = a.next();
        const std::uint16_t unitB = b.next();
        if (unitA != unitB) {
            return unitA < unitB;
        }
    }
    if (a.done() != b.done()) {
        return a.done();
    }
    // Same UTF-16 text from different wide strings (a split surrogate pair, a value past U+10FFFF):
    // still two keys, so the order stays strict.
    return rawLess(left, right);
}

FrameworkConnector::FrameworkConnector() : namedTileIds(std::make_unique<TileIdMap>()) {}

raw::PointF FrameworkConnector::getDisplacement(std::wstring name) const {
    return findOrZero(displacements, name);
}

raw::PointF FrameworkConnector::getDisplacementSnapshot(std::wstring name) const {
    return findOrZero(displacementSnapshot, name);
}

// A flag is read once: its entry is erased, so a second call for the same name returns no value
// until the flag is raised again.
std::optional<std::int32_t> FrameworkConnector::takeFlag(std::wstring name) {
    const auto found = oneShotFlags.find(name);
    if (found == oneShotFlags.end()) {
        return std::nullopt;
    }
    const std::int32_t value = found->second;
    oneShotFlags.erase(found);
    return value;
}

}  // namespace app::components
