// Feeds arbitrary maps, probe points and moves to the tile reads and the collision resolution. Whatever
// the map holds, every read stays inside its bytes (AddressSanitizer and the library's checked
// containers watch), every walk ends (a hang is a timeout), and a resolved move is always finite.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include "ForgetAddressIndex.h"
#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/CollisionBody.h"
#include "app/algorithm/character/owner/PlayerSpectacle.h"
#include "app/algorithm/character/owner/ProbeKind.h"
#include "app/algorithm/character/owner/TileAttr.h"
#include "app/components/FrameworkConnector.h"
#include "app/raw/bg/ScreenRecord.h"

namespace {

using app::algorithm::character::owner::CollisionBody;
using app::algorithm::character::owner::PlayerSpectacle;
using app::algorithm::character::owner::TileAttr;
using app::components::FrameworkConnector;
using app::raw::PointF;
using app::raw::bg::ScreenRecord;
namespace owner = app::algorithm::character::owner;

// A PlayerSpectacle whose update and move do nothing and return true and whose animation counters
// are zero, so only the inherited map and collision code does any work.
class FuzzModel : public PlayerSpectacle {
public:
    // "hero" must match the key the test writes into connector.displacements and reads back after
    // resolveCollision.
    FuzzModel(PointF position, int behaviorId) : PlayerSpectacle(L"hero", position, behaviorId) {}
    bool update(FrameworkConnector&) override { return true; }
    bool move(FrameworkConnector&) override { return true; }
    std::pair<std::int16_t, std::int16_t> getAnimationCounters() override { return {0, 0}; }
};

// Mostly values around the screens that can be read, sometimes any bit pattern: NaN, infinities, huge.
double anyDouble(FuzzedDataProvider& data) {
    // One consumed value picks the kind: raw bits (0), any real within ±600 (1), a multiple of
    // 1/256 within ±600 (2, where 384 gives 1.5), or a small integer (3).
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const auto bits = data.ConsumeIntegral<std::uint64_t>();
            double value;
            // memcpy reinterprets the 64 bits without breaking aliasing rules, so NaN, infinities
            // and subnormals all come through.
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 1:
            return data.ConsumeFloatingPointInRange(-600.0, 600.0);
        case 2:
            return data.ConsumeIntegralInRange(-600 * 256, 600 * 256) / 256.0;  // the game's 1/256 grid
        default:
            return data.ConsumeIntegralInRange(-40, 40);
    }
}

std::uint16_t anyAddress(FuzzedDataProvider& data) {
    // When the bool is true the address is 0..10, near the few records linkedMap makes; otherwise
    // it is any 16-bit value.
    return data.ConsumeBool() ? data.ConsumeIntegralInRange<std::uint16_t>(0, 10)
                              : data.ConsumeIntegral<std::uint16_t>();
}

std::vector<TileAttr> anyTable(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        // Either this fixed five-entry table or up to six random entries; a size of 0 gives an
        // empty table.
        return {{31, 0}, {95, 1}, {96, 4}, {111, 3}, {127, 2}};
    }
    std::vector<TileAttr> table(data.ConsumeIntegralInRange(0, 6));
    for (TileAttr& entry : table) {
        entry.upperTile = data.ConsumeIntegral<std::uint16_t>();
        entry.attribute = data.ConsumeIntegralInRange(-1, 5);
    }
    return table;
}

// A few records whose addresses, neighbours and record indices mostly name one another, with links
// and tiles of every kind, then cut anywhere: the fuzzer reaches linked reads far sooner than from
// raw bytes.
std::vector<char> linkedMap(FuzzedDataProvider& data) {
    static const std::uint8_t tiles[] = {0, 40, 96, 100, 200};
    const int records = data.ConsumeIntegralInRange(1, 6);
    std::vector<char> bytes(records * ScreenRecord::SIZE);
    for (int record = 0; record < records; ++record) {
        char* header = &bytes[record * ScreenRecord::SIZE];
        // recordIndex may equal records, and each address below may be records+1, so some point
        // past the last record.
        header[ScreenRecord::recordIndex] = static_cast<char>(data.ConsumeIntegralInRange(0, records));
        for (const std::size_t field :
             {ScreenRecord::address, ScreenRecord::upAddress, ScreenRecord::downAddress,
              ScreenRecord::leftAddress, ScreenRecord::rightAddress}) {
            header[field] = static_cast<char>(data.ConsumeIntegralInRange(0, records + 1));
        }
        header[ScreenRecord::verticalLinks] = static_cast<char>(data.ConsumeIntegral<std::uint8_t>());
        header[ScreenRecord::horizontalLinks] = static_cast<char>(data.ConsumeIntegral<std::uint8_t>());
        for (int row = 0; row < ScreenRecord::ROWS; ++row) {
            const std::uint8_t tile = tiles[data.ConsumeIntegralInRange(0, 4)];
            // Each row gets one run of a single tile over columns [from, to); from == to leaves
            // the row 0, as the vector was zero-filled.
            const int from = data.ConsumeIntegralInRange(0, ScreenRecord::COLUMNS);
            const int to = data.ConsumeIntegralInRange(from, ScreenRecord::COLUMNS);
            for (int column = from; column < to; ++column) {
                header[ScreenRecord::tiles + row * ScreenRecord::COLUMNS + column] = static_cast<char>(tile);
            }
        }
    }
    // Cuts anywhere from none to all of the bytes off the end: with 3 records, cutting SIZE+5
    // leaves the first whole and the second short of its last 5 bytes, and cutting all leaves an
    // empty map.
    bytes.resize(bytes.size() - data.ConsumeIntegralInRange<std::size_t>(0, bytes.size()));
    return bytes;
}

// Only std::exception and its subclasses are caught; any other throw ends the input as a crash.
void readTilesOrFail(CollisionBody& body, const FrameworkConnector& connector, int kind) {
    try {
        body.readTiles(connector.screenAddress, connector.screenOrigin, kind);
    } catch (const std::exception&) {
        // Unreadable tiles and missing points are reported as exceptions; both are expected here.
    }
}

// Left and top probes look in the negative direction, right and bottom in the positive; any other
// kind, including the out-of-range ones the input can pick, gets 0.
std::int8_t directionOf(int kind) {
    switch (kind) {
        case owner::PROBE_LEFT:
        case owner::PROBE_TOP:
            return -1;
        case owner::PROBE_RIGHT:
        case owner::PROBE_BOTTOM:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

// Every scalar is consumed before the map, because a raw map takes all the remaining bytes where
// it is built.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    FuzzedDataProvider data(input, size);
    const bool linked = data.ConsumeBool();
    const PointF position{anyDouble(data), anyDouble(data), 0.0};
    FuzzModel model(position, data.ConsumeIntegralInRange(2, 10));
    FrameworkConnector connector;
    connector.screenAddress = anyAddress(data);
    connector.screenOrigin = {anyDouble(data), anyDouble(data), 0.0};
    const PointF wanted{anyDouble(data), anyDouble(data), 0.0};
    const std::uint16_t record = anyAddress(data);
    const PointF at{anyDouble(data), anyDouble(data), 0.0};
    // kind spans -1..8, beyond the probe kinds, so unknown kinds reach the collision code too.
    const int kind = data.ConsumeIntegralInRange(-1, 8);
    const int attribute = data.ConsumeIntegralInRange(-1, 5);
    const double distance = anyDouble(data);
    const double epsilon = data.ConsumeBool() ? CollisionBody::STANDARD_EPSILON : anyDouble(data);
    std::vector<TileAttr> table = anyTable(data);
    std::vector<char> map = linked ? linkedMap(data) : data.ConsumeRemainingBytes<char>();
    // The map and tile table are set before any read below.
    model.setMapData(map, table);
    CollisionBody& body = model.getCollisionBody();

    // A single tile read at any record and point; its result is unused, and only the read itself
    // is exercised.
    body.readTile(record, at.x, at.y);

    // The tile refreshes of a frame.
    model.setHorizontalPoints(owner::PROBE_CENTER, {0.0, 0.0, 0.0}, 0);
    readTilesOrFail(body, connector, owner::PROBE_CENTER);
    model.setVerticalPoints(owner::PROBE_BOTTOM, {0.0, 1.0, 0.0}, 1);
    readTilesOrFail(body, connector, owner::PROBE_BOTTOM);

    // The measurements the behaviours make.
    model.setHorizontalPoints(kind, {distance, 0.0, 0.0}, directionOf(kind));
    model.setVerticalPoints(kind, {0.0, distance, 0.0}, directionOf(kind));
    body.measureAllowedMove(connector.screenAddress, connector.screenOrigin, kind, distance, epsilon);
    model.setVerticalPoints(kind, {0.0, distance, 0.0}, directionOf(kind));
    body.detectObstacle(connector.screenAddress, connector.screenOrigin, kind, distance);
    PointF walker = at;
    // pushOut works on walker, a copy, so at stays unchanged.
    body.pushOut(connector.screenAddress, kind, walker, attribute, distance);

    // One whole resolution.
    connector.displacements[L"hero"] = wanted;
    model.resolveCollision(L"hero", connector);
    const PointF allowed = connector.getDisplacement(L"hero");
    // After a resolution the allowed move must be finite and the probe points and one-shot flags
    // empty; otherwise abort makes libFuzzer record the input as a crash.
    if (!std::isfinite(allowed.x) || !std::isfinite(allowed.y) || !body._probePoints.empty() ||
        !connector.oneShotFlags.empty()) {
        std::abort();
    }
    // Drops the address index the input built, so the next input starts without it.
    forgetTheAddressIndex();
    return 0;
}
