/*
 * Draws developer overlays for one model over the picture. Each function reads its switch from
 * DebuggerParams at every call and returns at once while the switch is off. Positions come from
 * the model's position and PlayerSpectacle's probe geometry; the marks and the coordinates also
 * add this frame's displacement snapshot from the FrameworkConnector, while the value box does
 * not. The readouts subtract the connector's screenOrigin and are formatted by formatReadout.
 */
#include "unity/DeveloperOverlays.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <memory>

#include "app/algorithm/character/owner/PlayerSpectacle.h"
#include "app/algorithm/interfaces/IModelSupply.h"
#include "app/components/FrameworkConnector.h"
#include "kit/Kit.h"
#include "unity/DebuggerParams.h"

namespace unity {

using app::algorithm::character::owner::PlayerSpectacle;
using app::algorithm::interfaces::IModelSupply;
using app::components::FrameworkConnector;
using app::raw::PointF;

namespace {

// The places the probe geometry gives, from the model's top-left corner.
constexpr double CENTRE = PlayerSpectacle::COLUMN_CENTER;
constexpr double REACH = PlayerSpectacle::COLUMN_REACH;
constexpr const double* COLUMN_HEIGHTS = PlayerSpectacle::COLUMN_HEIGHTS;
constexpr const double* ROW_ACROSS = PlayerSpectacle::ROW_ACROSS;
// The two probe rows lie ROW_REACH on either side of ROW_CENTER; TOP_ROW takes the smaller offset.
constexpr double TOP_ROW = PlayerSpectacle::ROW_CENTER - PlayerSpectacle::ROW_REACH;
constexpr double BOTTOM_ROW = PlayerSpectacle::ROW_CENTER + PlayerSpectacle::ROW_REACH;

struct Rgb {
    int r, g, b;
};
constexpr Rgb MARK_COLOUR{0, 255, 32};
constexpr Rgb VALUE_BOX_COLOUR{146, 232, 216};
constexpr Rgb COORDINATE_BOX_COLOUR{245, 211, 179};
constexpr Rgb SPEED_BOX_COLOUR{216, 191, 216};
constexpr Rgb X_LINE_COLOUR{255, 0, 0};
constexpr Rgb Y_LINE_COLOUR{0, 0, 255};
constexpr kit::Colour EDGE_COLOUR = 0;
constexpr int LINE_HEIGHT = 10;
constexpr int SPEED_BOX_LEFT = 184;

kit::Colour colourOf(Rgb rgb) {
    return kit::colourOf(rgb.r, rgb.g, rgb.b);
}

// A 2 by 2 outline around the truncated point.
void drawMark(double x, double y) {
    // The cast truncates toward zero, so 3.9 marks at 3 and -0.5 marks at 0.
    const int X = static_cast<int>(x);
    const int Y = static_cast<int>(y);
    // The last argument is 0 here and 1 in drawFilledBox.
    kit::drawBox(X - 1, Y - 1, X + 1, Y + 1, colourOf(MARK_COLOUR), 0);
}

void drawFilledBox(int x1, int y1, int x2, int y2, Rgb rgb) {
    kit::drawBox(x1, y1, x2, y2, colourOf(rgb), 1);
}

void drawReadout(int x, int y, const wchar_t* label, double value, Rgb rgb) {
    const std::wstring text = label + formatReadout(value);
    kit::drawString(x, y, text.c_str(), colourOf(rgb), EDGE_COLOUR);
}

// The front direction: the way the model moves this frame, or the way it faces when it stands.
double frontDirection(const PointF& s, IModelSupply& model) {
    if (s.x > 0) {
        return 1;
    }
    if (s.x < 0) {
        return -1;
    }
    // Only a snapshot x of exactly 0 falls back to the facing, which is then multiplied by REACH
    // as it is.
    return model.getFacing();
}

}  // namespace

void drawCollisionPoints(IModelSupply& model, FrameworkConnector& fc) {
    const DebuggerParams& params = DebuggerParams::getInstance();
    if (!params.collisionPointsCenter && !params.collisionPointsFront && !params.collisionPointsBottom &&
        !params.collisionPointsTop) {
        // With every point switch off, it returns before fetching the position or the snapshot.
        return;
    }
    const std::unique_ptr<PointF> pos = model.getPosition();
    const PointF s = fc.getDisplacementSnapshot(model.getName());
    const double x = pos->x + s.x;
    // The marks sit where the model will be after this frame's displacement, not at its stored
    // position.
    const double y = pos->y + s.y;
    const double d = frontDirection(s, model);
    if (params.collisionPointsCenter) {
        for (int i = 0; i < 3; ++i) {
            drawMark(x + CENTRE, y + COLUMN_HEIGHTS[i]);
        }
    }
    if (params.collisionPointsFront) {
        for (int i = 0; i < 3; ++i) {
            // The front column lies REACH past the centre in the front direction, so a d of -1
            // puts it on the left.
            drawMark(x + CENTRE + REACH * d, y + COLUMN_HEIGHTS[i]);
        }
    }
    // One row at most: the top row wins over the bottom row.
    const bool top = params.collisionPointsTop;
    if (top || params.collisionPointsBottom) {
        for (int i = 0; i < 3; ++i) {
            drawMark(x + ROW_ACROSS[i], y + (top ? TOP_ROW : BOTTOM_ROW));
        }
    }
}

void drawCollisionValues(IModelSupply& model, FrameworkConnector& fc) {
    double columnOffset = 0;
    switch (DebuggerParams::getInstance().collisionValueMode) {
        case 1:
            columnOffset = CENTRE;
            break;
        case 2: {
            const PointF s = fc.getDisplacementSnapshot(model.getName());
            columnOffset = CENTRE + REACH * frontDirection(s, model);
            break;
        }
        // The rows' heights stand in for a column offset on the x readout.
        case 3:
            columnOffset = BOTTOM_ROW;
            break;
        case 4:
            columnOffset = TOP_ROW;
            break;
        default:
            return;
    }
    // This box reads the stored position without the snapshot, unlike the marks.
    const std::unique_ptr<PointF> pos = model.getPosition();
    drawCollisionValueBox(*pos, fc, columnOffset);
}

void drawCollisionValueBox(PointF position, FrameworkConnector& fc, double columnOffset) {
    const PointF origin = fc.screenOrigin;
    drawFilledBox(0, 0, 56, 42, VALUE_BOX_COLOUR);
    // Each readout is relative to the connector's screenOrigin. Example: position.x 100,
    // columnOffset 8 and origin.x -20 give 128, shown as 80.00.
    drawReadout(0, 0, L"X0:", position.x + columnOffset - origin.x, X_LINE_COLOUR);
    drawReadout(0, LINE_HEIGHT, L"Y1:", position.y + COLUMN_HEIGHTS[0] - origin.y, Y_LINE_COLOUR);
    drawReadout(0, 2 * LINE_HEIGHT, L"Y2:", position.y + COLUMN_HEIGHTS[1] - origin.y, Y_LINE_COLOUR);
    drawReadout(0, 3 * LINE_HEIGHT, L"Y3:", position.y + COLUMN_HEIGHTS[2] - origin.y, Y_LINE_COLOUR);
}

void drawCoordinates(IModelSupply& model, FrameworkConnector& fc) {
    const std::int32_t mode = DebuggerParams::getInstance().coordinateMode;
    if (mode != 1 && mode != 2) {
        return;
    }
    const std::unique_ptr<PointF> pos = model.getPosition();
    const PointF s = fc.getDisplacementSnapshot(model.getName());
    // Mode 1 is relative to the current map screen, mode 2 to the view.
    const PointF origin = mode == 1 ? fc.screenOrigin : PointF{};
    drawFilledBox(0, 0, 50, 22, COORDINATE_BOX_COLOUR);
    // CENTRE is added on both axes, and the snapshot moves the readout to where the model is this
    // frame.
    drawReadout(0, 0, L"X:", pos->x + s.x + CENTRE - origin.x, X_LINE_COLOUR);
    drawReadout(0, LINE_HEIGHT, L"Y:", pos->y + s.y + CENTRE - origin.y, Y_LINE_COLOUR);
}

void drawSpeed(IModelSupply& model) {
    // Only exactly 1 draws; every other value counts as off.
    if (DebuggerParams::getInstance().moveSpeedMode != 1) {
        return;
    }
    // The box runs from SPEED_BOX_LEFT to x 256 and is two text lines high, clear of the boxes
    // drawn from x 0.
    drawFilledBox(SPEED_BOX_LEFT, 0, 256, 22, SPEED_BOX_COLOUR);
    drawReadout(SPEED_BOX_LEFT, 0, L"SpeedX:", model.getHorizontalSpeed(), X_LINE_COLOUR);
    drawReadout(SPEED_BOX_LEFT, LINE_HEIGHT, L"SpeedY:", model.getVerticalSpeed(), Y_LINE_COLOUR);
}

std::wstring formatReadout(double value) {
    // A value without a fixed-point form (infinite, not a number) gets a readout that says so.
    if (!std::isfinite(value)) {
        return L"--.--";
    }
    // std::fmod keeps the sign of value, so a negative result is brought into 0..256 by adding
    // 256. Example: 300.3 gives 44.3, so the whole part is 44 (2C), the fraction is 0.3 * 256 =
    // 76.8 truncated to 76 (4C), and the readout is 2C.4C.
    double w = std::fmod(value, 256.0);
    if (w < 0) {
        w += 256.0;
    }
    const auto whole = static_cast<unsigned>(w);
    const auto fraction = static_cast<unsigned>((w - whole) * 256.0);
    wchar_t buffer[20];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%02X.%02X", whole, fraction);
    return buffer;
}

}  // namespace unity
