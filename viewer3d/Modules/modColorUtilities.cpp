#include "viewer3d/Modules/modColorUtilities.h"

#include "app/picture/clsLegend.h"

#include <cmath>

namespace viewer3d::modColorUtilities {

double ScaleValueToBand(double value, double minimum, double maximum)
{
    if (minimum == maximum)
        return 1;
    // Values equal within their rounding stand where those of an exactly equal map stand in
    // the range its builder widens for them: at the bottom.
    if (graphics::RangeIsOneValue(minimum, maximum))
        return 0.1;
    return 0.1 + 0.8 * (value - minimum) / (maximum - minimum);
}

long RGBFromBytes(int red, int green, int blue)
{
    const auto channel = [](int c) { return long(c > 255 ? 255 : c); };
    return channel(red) + 256 * channel(green) + 65536 * channel(blue);
}

long RGBFromFractions(double red, double green, double blue)
{
    for (double f : {red, green, blue})
        if (!(f >= 0))
            return 0;
    const auto byte = [](double f) {
        const double scaled = std::nearbyint(f * 255.0);
        return scaled > 255 ? 255 : int(scaled);
    };
    return RGBFromBytes(byte(red), byte(green), byte(blue));
}

long ComplementColor(long colour)
{
    return RGBFromFractions(1 - RedFraction(colour), 1 - GreenFraction(colour), 1 - BlueFraction(colour));
}

long ReadableColorOn(long background)
{
    // The eye's weights of the three channels, in thousandths.
    const long brightness = 299 * RedOfColor(background) + 587 * GreenOfColor(background)
                            + 114 * BlueOfColor(background);
    return brightness >= 128 * 1000 ? 0x000000 : 0xFFFFFF;
}

long RedOfColor(long colour) { return colour % 256; }
long GreenOfColor(long colour) { return std::lround(double(colour & 0xFF00FF00L) / 256.0) & 0xFF; }
long BlueOfColor(long colour) { return std::lround(double(colour & 0xFF0000L) / 65536.0); }

double RedFraction(long colour) { return double(RedOfColor(colour)) / 255.0; }
double GreenFraction(long colour) { return double(GreenOfColor(colour)) / 255.0; }
double BlueFraction(long colour) { return double(BlueOfColor(colour)) / 255.0; }

void StringToByteArray(const QString& text, runtime::Array1<std::uint8_t>& bytes)
{
    const QByteArray codes = text.toLatin1();
    bytes.ReDim(1, long(codes.size()));
    for (long i = 0; i < long(codes.size()); ++i)
        bytes(i + 1) = std::uint8_t(codes[qsizetype(i)]);
}

} // namespace viewer3d::modColorUtilities
