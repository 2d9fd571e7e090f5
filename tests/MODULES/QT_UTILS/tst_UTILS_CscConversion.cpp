/*
 * Tests the colour-space conversion context. CscInitFormats builds fixed-point coefficients and
 * offsets from input and output bit depths and format codes; the setters adjust that transform;
 * CscTransformPixel applies it to one pixel. The tables compare the built transform, converted
 * pixels, single setters, range constants, neutrality and matrix selection. Other tests cover
 * resetting, setting every value at once and changing the input depth afterwards. Apply,
 * CallSetter and Convert wrap the library calls so that each table row needs only plain values.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "MODULES/QT_UTILS/UTILS_CscConversion.h"

namespace
{
typedef QList<int> T_INTS;

// The nine coefficients row by row, then the three offsets.
T_INTS TransformOf(const T_CSC_CONTEXT& context)
{
    // Gives twelve values, coefficients 0 to 8 then offsets 9 to 11, the layout that Transform
    // slices.
    T_INTS values;
    for (const auto& row : context.coefficients)
    {
        for (const SDWord coefficient : row)
        {
            values.append(coefficient);
        }
    }
    for (const SDWord offset : context.offsets)
    {
        values.append(offset);
    }
    return values;
}

// A row-major 3 by 3 matrix with zeros off the diagonal. The rows call Diagonal(16384, 16384,
// 16384) the identity, and contrast 0.5 gives 8192, so a coefficient of 16384 is a gain of 1.
T_INTS Diagonal(int first, int second, int third)
{
    return {first, 0, 0, 0, second, 0, 0, 0, third};
}

// Adjustments a table row applies after CscInitFormats.
struct T_ADJUSTMENTS
{
    // Each default equals the neutral value that Apply compares against, so a default-built
    // T_ADJUSTMENTS applies nothing.
    float contrast = 1.0f;
    float brightness = 0.0f;
    SWord hue = 0;
    float saturation = 1.0f;
};

// Skips every adjustment at its default, so neutral rows test CscInitFormats alone. The
// comparisons are exact, so Contrast(1.0000001f) is applied.
void Apply(T_CSC_CONTEXT* context, const T_ADJUSTMENTS& adjustments)
{
    if (adjustments.contrast != 1.0f)
    {
        CscSetContrast(context, adjustments.contrast);
    }
    if (adjustments.brightness != 0.0f)
    {
        CscSetBrightness(context, adjustments.brightness);
    }
    // Hue and saturation share one setter, so a change to either passes both.
    if (adjustments.hue != 0 || adjustments.saturation != 1.0f)
    {
        CscSetHueSaturation(context, adjustments.hue, adjustments.saturation);
    }
}

T_ADJUSTMENTS Contrast(float value)
{
    T_ADJUSTMENTS adjustments;
    adjustments.contrast = value;
    return adjustments;
}

T_ADJUSTMENTS Brightness(float value)
{
    T_ADJUSTMENTS adjustments;
    adjustments.brightness = value;
    return adjustments;
}

T_ADJUSTMENTS HueSaturation(SWord hue, float saturation)
{
    T_ADJUSTMENTS adjustments;
    adjustments.hue = hue;
    adjustments.saturation = saturation;
    return adjustments;
}

// One value per setter. With CallSetter, a single table column can choose which setter a row
// calls.
enum T_SETTER
{
    SET_RED_GAIN,
    SET_GREEN_GAIN,
    SET_BLUE_GAIN,
    SET_RED_OFFSET,
    SET_GREEN_OFFSET,
    SET_BLUE_OFFSET,
    SET_CONTRAST,
    SET_BRIGHTNESS,
    SET_HUE,
    SET_SATURATION,
    SET_INPUT_FORMAT,
    SET_OUTPUT_FORMAT,
    SET_INPUT_DEPTH,
    SET_OUTPUT_DEPTH
};

// The value always comes as a float. Hue, format codes and depths are truncated by the casts, so
// 180.0f gives 180 and 4.0f gives format 4.
void CallSetter(T_CSC_CONTEXT* context, T_SETTER setter, float value)
{
    switch (setter)
    {
    case SET_RED_GAIN:
        CscSetRedGain(context, value);
        break;
    case SET_GREEN_GAIN:
        CscSetGreenGain(context, value);
        break;
    case SET_BLUE_GAIN:
        CscSetBlueGain(context, value);
        break;
    case SET_RED_OFFSET:
        CscSetRedOffset(context, value);
        break;
    case SET_GREEN_OFFSET:
        CscSetGreenOffset(context, value);
        break;
    case SET_BLUE_OFFSET:
        CscSetBlueOffset(context, value);
        break;
    case SET_CONTRAST:
        CscSetContrast(context, value);
        break;
    case SET_BRIGHTNESS:
        CscSetBrightness(context, value);
        break;
    case SET_HUE:
        // Keeps the saturation already in the context, so only the hue changes.
        CscSetHueSaturation(context, static_cast<SWord>(value), context->saturation);
        break;
    case SET_SATURATION:
        // Keeps the hue already in the context, so only the saturation changes.
        CscSetHueSaturation(context, context->hue, value);
        break;
    case SET_INPUT_FORMAT:
        CscSetInputFormat(context, static_cast<T_CSC_FORMAT>(value));
        break;
    case SET_OUTPUT_FORMAT:
        CscSetOutputFormat(context, static_cast<T_CSC_FORMAT>(value));
        break;
    case SET_INPUT_DEPTH:
        CscSetInputBitDepth(context, static_cast<SDWord>(value));
        break;
    case SET_OUTPUT_DEPTH:
        CscSetOutputBitDepth(context, static_cast<SDWord>(value));
        break;
    }
}

// Copies the three components into locals, because CscTransformPixel works in place through the
// pointers. In the refused rows the expected values equal the input, so a refused pixel comes back
// unchanged.
T_INTS Convert(const T_CSC_CONTEXT& context, const T_INTS& pixel, Bool* accepted)
{
    SDWord first = pixel.at(0);
    SDWord second = pixel.at(1);
    SDWord third = pixel.at(2);
    *accepted = CscTransformPixel(&context, &first, &second, &third);
    return {first, second, third};
}
} // namespace

// Registers the helper types so they can be QTest data columns and QFETCH can read them.
Q_DECLARE_METATYPE(T_ADJUSTMENTS)
Q_DECLARE_METATYPE(T_SETTER)

class tst_UTILS_CscConversion : public QObject
{
    Q_OBJECT

private slots:
    void Transform_data();
    void Transform();
    void Pixels_data();
    void Pixels();
    void Setters_data();
    void Setters();
    void Ranges_data();
    void Ranges();
    void IsNeutral_data();
    void IsNeutral();
    void SelectMatrices_data();
    void SelectMatrices();
    void InitContext();
    void SetAllStoresEveryValue();
    void InputDepthChangeReachesTheTransform();
};

// Each row builds a context from depths and format codes, applies adjustments, and expects nine
// exact coefficients plus three offsets within a tolerance.
void tst_UTILS_CscConversion::Transform_data()
{
    QTest::addColumn<int>("inputDepth");
    QTest::addColumn<int>("outputDepth");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::addColumn<T_ADJUSTMENTS>("adjustments");
    QTest::addColumn<T_INTS>("coefficients");
    QTest::addColumn<T_INTS>("offsets");
    // Large offsets come out of several single-precision sums: the last unit
    // depends on their order.
    QTest::addColumn<int>("offsetTolerance");

    // The default adjustments, so Apply changes nothing in the rows that use it.
    const T_ADJUSTMENTS neutral;
    const T_INTS identity = Diagonal(16384, 16384, 16384);
    const T_INTS zero = {0, 0, 0};

    // Neutral adjustments at 10 bits: the built-in sets.
    QTest::newRow("0 to 1, RGB full to limited")
        << 10 << 10 << 0 << 1 << neutral << Diagonal(14016, 14016, 14016) << T_INTS{1048576, 1048576, 1048576}
        << 0;
    // Full to limited scales by 219/256: 16384 × 219/256 = 14016, with offsets 64 × 16384 =
    // 1048576. Limited to full inverts this: 16384 × 256/219 ≈ 19152, and -(64 × 256/219) × 16384
    // ≈ -1225733.
    QTest::newRow("1 to 0, RGB limited to full")
        << 10 << 10 << 1 << 0 << neutral << Diagonal(19152, 19152, 19152)
        << T_INTS{-1225733, -1225733, -1225733} << 0;
    QTest::newRow("17 to 18, BT.2020 RGB full to limited")
        << 10 << 10 << 17 << 18 << neutral << Diagonal(14016, 14016, 14016)
        << T_INTS{1048576, 1048576, 1048576} << 0;
    // Colour-difference rows use 224/256 instead, so 16384 × 224/256 = 14336.
    QTest::newRow("4 to 5, YCbCr full to limited")
        << 10 << 10 << 4 << 5 << neutral << Diagonal(14016, 14336, 14336) << T_INTS{1048576, 1048576, 1048576}
        << 0;
    // The colour-difference inverse is 16384 × 256/224 ≈ 18725, with offset -(64 × 256/224) ×
    // 16384 ≈ -1198373.
    QTest::newRow("7 to 6, YCbCr limited to full")
        << 10 << 10 << 7 << 6 << neutral << Diagonal(19152, 18725, 18725)
        << T_INTS{-1225733, -1198373, -1198373} << 0;
    QTest::newRow("24 to 21, BT.2020 YCbCr limited to full")
        << 10 << 10 << 24 << 21 << neutral << Diagonal(19152, 18725, 18725)
        << T_INTS{-1225733, -1198373, -1198373} << 0;
    // Two codes of one group need no change: an identity with zero offsets.
    QTest::newRow("4 to 12, same group") << 10 << 10 << 4 << 12 << neutral << identity << zero << 0;
    // Code 3 is limited RGB, code 16 limited BT.709 YCbCr.
    QTest::newRow("3 to 0 as limited RGB") << 10 << 10 << 3 << 0 << neutral << Diagonal(19152, 19152, 19152)
                                           << T_INTS{-1225733, -1225733, -1225733} << 0;
    QTest::newRow("16 to 4 as limited YCbCr")
        << 10 << 10 << 16 << 4 << neutral << Diagonal(19152, 18725, 18725)
        << T_INTS{-1225733, -1198373, -1198373} << 0;
    // Codes 16 and 5 are both limited YCbCr, so again nothing changes.
    QTest::newRow("16 to 5, same group") << 10 << 10 << 16 << 5 << neutral << identity << zero << 0;

    // The builder.
    QTest::newRow("0 to 4, full RGB to BT.709 YCbCr")
        << 10 << 10 << 0 << 4 << neutral << T_INTS{3483, 11718, 1183, -1877, -6315, 8194, 8192, -7440, -750}
        << T_INTS{0, 8388608, 8388608} << 0;
    // A half turn negates both colour-difference coefficients, and the offset 16777216 = 1024 ×
    // 16384 turns c into 1024 - c. For example, 300 becomes 724 in the Pixels row.
    QTest::newRow("4 to 4, hue 180") << 10 << 10 << 4 << 4 << HueSaturation(180, 1.0f)
                                     << Diagonal(16384, -16383, -16383) << T_INTS{0, 16777216, 16777216} << 2;
    // With zero saturation both colour-difference rows vanish, and the offsets 8388608 = 512 ×
    // 16384 hold them at the centre.
    QTest::newRow("4 to 4, saturation 0") << 10 << 10 << 4 << 4 << HueSaturation(0, 0.0f)
                                          << Diagonal(16384, 0, 0) << T_INTS{0, 8388608, 8388608} << 0;
    // Contrast scales only the luma coefficient: 16384 × 0.5 = 8192.
    QTest::newRow("4 to 4, contrast 0.5")
        << 10 << 10 << 4 << 4 << Contrast(0.5f) << Diagonal(8192, 16384, 16384) << zero << 0;
    // On full-range RGB the offset is 0.1 × 1023 × 16384 ≈ 1676083 per component, and one unit of
    // tolerance absorbs single-precision sums.
    QTest::newRow("0 to 0, brightness 0.1")
        << 10 << 10 << 0 << 0 << Brightness(0.1f) << identity << T_INTS{1676083, 1676083, 1676083} << 1;

    // The built-in offsets are 10-bit codes: other depths go through the
    // builder, whose offsets follow the input depth (16 x 2^(B-8)).
    QTest::newRow("8 to 8, 0 to 1") << 8 << 8 << 0 << 1 << neutral << Diagonal(14016, 14016, 14016)
                                    << T_INTS{262144, 262144, 262144} << 0;
    // The offsets follow the 8-bit input, 16 × 16384 = 262144, even though the output has 10 bits.
    QTest::newRow("8 to 10, 0 to 1") << 8 << 10 << 0 << 1 << neutral << Diagonal(14016, 14016, 14016)
                                     << T_INTS{262144, 262144, 262144} << 0;
    // A 12-bit input gives 256 × 16384 = 4194304.
    QTest::newRow("12 to 10, 0 to 1") << 12 << 10 << 0 << 1 << neutral << Diagonal(14016, 14016, 14016)
                                      << T_INTS{4194304, 4194304, 4194304} << 0;
    // Same coefficients as the 0 to 4 row. The luma row 3483 + 11718 + 1183 sums to 16384,
    // 3483/16384 ≈ 0.2126, and the offsets are 128 × 16384.
    QTest::newRow("8 to 10, 0 to 4: centre of 8-bit codes")
        << 8 << 10 << 0 << 4 << neutral << T_INTS{3483, 11718, 1183, -1877, -6315, 8194, 8192, -7440, -750}
        << T_INTS{0, 2097152, 2097152} << 0;
    // Only the depth differs, so the transform itself stays the identity with zero offsets.
    QTest::newRow("8 to 10, 0 to 0") << 8 << 10 << 0 << 0 << neutral << identity << zero << 0;
}

void tst_UTILS_CscConversion::Transform()
{
    QFETCH(int, inputDepth);
    QFETCH(int, outputDepth);
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(T_ADJUSTMENTS, adjustments);
    QFETCH(T_INTS, coefficients);
    QFETCH(T_INTS, offsets);
    QFETCH(int, offsetTolerance);

    T_CSC_CONTEXT context;
    CscInitFormats(&context, inputDepth, outputDepth, input, output);
    Apply(&context, adjustments);
    const T_INTS transform = TransformOf(context);
    QCOMPARE(transform.mid(0, 9), coefficients);
    for (int i = 0; i < 3; ++i)
    {
        // Coefficients must match exactly; each offset may miss by up to the row's tolerance, and
        // the message names the offset that failed.
        QVERIFY2(std::abs(transform.at(9 + i) - offsets.at(i)) <= offsetTolerance,
                 qPrintable(QStringLiteral("offset %1: %2, expected %3")
                                .arg(i)
                                .arg(transform.at(9 + i))
                                .arg(offsets.at(i))));
    }
}

void tst_UTILS_CscConversion::Pixels_data()
{
    QTest::addColumn<int>("inputDepth");
    QTest::addColumn<int>("outputDepth");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::addColumn<T_ADJUSTMENTS>("adjustments");
    QTest::addColumn<T_INTS>("pixel");
    QTest::addColumn<T_INTS>("expected");
    QTest::addColumn<Bool>("accepted");

    const T_ADJUSTMENTS neutral;

    // Neutral, both depths 10.
    QTest::newRow("0 to 1 white") << 10 << 10 << 0 << 1 << neutral << T_INTS{1023, 1023, 1023}
                                  << T_INTS{939, 939, 939} << true;
    // White 1023 in the row above becomes 1023 × 219/256 + 64 ≈ 939; black becomes the limited
    // offset 64.
    QTest::newRow("0 to 1 black") << 10 << 10 << 0 << 1 << neutral << T_INTS{0, 0, 0} << T_INTS{64, 64, 64}
                                  << true;
    QTest::newRow("0 to 4 white") << 10 << 10 << 0 << 4 << neutral << T_INTS{1023, 1023, 1023}
                                  << T_INTS{1023, 512, 512} << true;
    QTest::newRow("0 to 4 black") << 10 << 10 << 0 << 4 << neutral << T_INTS{0, 0, 0} << T_INTS{0, 512, 512}
                                  << true;
    // Limited YCbCr puts white at luma 939 with both colour differences at the centre 512.
    QTest::newRow("0 to 5 white") << 10 << 10 << 0 << 5 << neutral << T_INTS{1023, 1023, 1023}
                                  << T_INTS{939, 512, 512} << true;
    QTest::newRow("0 to 5 black") << 10 << 10 << 0 << 5 << neutral << T_INTS{0, 0, 0} << T_INTS{64, 512, 512}
                                  << true;
    // (940 - 64) × 256/219 = 1024 exactly, which is limited to the 10-bit maximum 1023.
    QTest::newRow("5 to 0 white") << 10 << 10 << 5 << 0 << neutral << T_INTS{940, 512, 512}
                                  << T_INTS{1023, 1023, 1023} << true;
    QTest::newRow("5 to 0 black") << 10 << 10 << 5 << 0 << neutral << T_INTS{64, 512, 512} << T_INTS{0, 0, 0}
                                  << true;
    QTest::newRow("16 to 0 white, like 5")
        << 10 << 10 << 16 << 0 << neutral << T_INTS{940, 512, 512} << T_INTS{1023, 1023, 1023} << true;
    // Limited RGB code 3 expands all three components like luma, so 940 becomes 1023 as well.
    QTest::newRow("3 to 0 white, limited RGB")
        << 10 << 10 << 3 << 0 << neutral << T_INTS{940, 940, 940} << T_INTS{1023, 1023, 1023} << true;
    QTest::newRow("3 to 0 black, limited RGB")
        << 10 << 10 << 3 << 0 << neutral << T_INTS{64, 64, 64} << T_INTS{0, 0, 0} << true;
    // 1024 lies outside 10-bit codes, so the pixel is refused and comes back unchanged.
    QTest::newRow("a component of 1024 is refused")
        << 10 << 10 << 0 << 4 << neutral << T_INTS{1023, 1024, 0} << T_INTS{1023, 1024, 0} << false;
    // A negative component, unlike an oversized one, is accepted and limited to 0.
    QTest::newRow("a negative component is taken and limited")
        << 10 << 10 << 4 << 4 << neutral << T_INTS{-10, 512, 512} << T_INTS{0, 512, 512} << true;
    // Full-range YCbCr with extreme colour differences gives RGB beyond 0 to 1023 before limiting.
    QTest::newRow("results are limited to the output range")
        << 10 << 10 << 4 << 0 << neutral << T_INTS{1023, 0, 1023} << T_INTS{1023, 879, 73} << true;

    // Each family and range, against colour values worked out in double
    // precision from the decoding and encoding matrices (all fractional
    // parts between 0.15 and 0.85, so the fixed-point rounding cannot move
    // them).
    QTest::newRow("6 to 0, BT.601 YCbCr to RGB")
        << 10 << 10 << 6 << 0 << neutral << T_INTS{562, 419, 695} << T_INTS{818, 463, 397} << true;
    QTest::newRow("4 to 0, BT.709 YCbCr to RGB")
        << 10 << 10 << 4 << 0 << neutral << T_INTS{562, 358, 695} << T_INTS{850, 505, 276} << true;
    QTest::newRow("19 to 17, BT.2020 YCbCr to RGB")
        << 10 << 10 << 19 << 17 << neutral << T_INTS{562, 358, 583} << T_INTS{666, 546, 272} << true;
    QTest::newRow("7 to 1, limited BT.601 YCbCr to limited RGB")
        << 10 << 10 << 7 << 1 << neutral << T_INTS{562, 358, 255} << T_INTS{209, 793, 295} << true;
    QTest::newRow("13 to 2, limited BT.709 YCbCr to full RGB")
        << 10 << 10 << 13 << 2 << neutral << T_INTS{562, 358, 695} << T_INTS{911, 517, 255} << true;
    QTest::newRow("24 to 18, limited BT.2020 YCbCr to limited RGB")
        << 10 << 10 << 24 << 18 << neutral << T_INTS{562, 358, 695} << T_INTS{825, 484, 278} << true;
    QTest::newRow("0 to 6, RGB to BT.601 YCbCr")
        << 10 << 10 << 0 << 6 << neutral << T_INTS{562, 296, 583} << T_INTS{408, 610, 621} << true;
    QTest::newRow("17 to 20, RGB to limited BT.2020 YCbCr")
        << 10 << 10 << 17 << 20 << neutral << T_INTS{562, 358, 695} << T_INTS{433, 634, 589} << true;
    QTest::newRow("1 to 5, limited RGB to limited BT.709 YCbCr")
        << 10 << 10 << 1 << 5 << neutral << T_INTS{562, 358, 695} << T_INTS{425, 660, 600} << true;
    QTest::newRow("18 to 10, limited RGB to full BT.601 YCbCr")
        << 10 << 10 << 18 << 10 << neutral << T_INTS{562, 358, 409} << T_INTS{421, 501, 626} << true;
    QTest::newRow("4 to 6, BT.709 to BT.601 YCbCr")
        << 10 << 10 << 4 << 6 << neutral << T_INTS{562, 419, 695} << T_INTS{588, 399, 698} << true;
    QTest::newRow("9 to 22, limited BT.709 to limited BT.2020 YCbCr")
        << 10 << 10 << 9 << 22 << neutral << T_INTS{562, 358, 695} << T_INTS{581, 349, 693} << true;
    QTest::newRow("15 to 12, limited BT.601 to full BT.709 YCbCr")
        << 10 << 10 << 15 << 12 << neutral << T_INTS{562, 358, 695} << T_INTS{558, 356, 713} << true;

    // Adjusted, both depths 10.
    QTest::newRow("4 to 4, hue 180") << 10 << 10 << 4 << 4 << HueSaturation(180, 1.0f)
                                     << T_INTS{512, 300, 700} << T_INTS{512, 724, 324} << true;
    // Zero saturation sends both colour differences to 512 and keeps luma.
    QTest::newRow("4 to 4, saturation 0") << 10 << 10 << 4 << 4 << HueSaturation(0, 0.0f)
                                          << T_INTS{700, 100, 900} << T_INTS{700, 512, 512} << true;
    // Only luma is halved, 512 to 256; the colour differences stay as they are.
    QTest::newRow("4 to 4, contrast 0.5")
        << 10 << 10 << 4 << 4 << Contrast(0.5f) << T_INTS{512, 300, 700} << T_INTS{256, 300, 700} << true;
    // 0.1 × 1023 = 102.3, given as 102.
    QTest::newRow("0 to 0, brightness 0.1")
        << 10 << 10 << 0 << 0 << Brightness(0.1f) << T_INTS{0, 0, 0} << T_INTS{102, 102, 102} << true;

    // Different depths: the result is the same colour in output codes.
    QTest::newRow("8 to 10, 0 to 1 white")
        << 8 << 10 << 0 << 1 << neutral << T_INTS{255, 255, 255} << T_INTS{936, 936, 936} << true;
    // Black still lands on the 10-bit limit 64. White in the row above gives 936, near 255 × 4 ×
    // 219/256 + 64 ≈ 936.6.
    QTest::newRow("8 to 10, 0 to 1 black")
        << 8 << 10 << 0 << 1 << neutral << T_INTS{0, 0, 0} << T_INTS{64, 64, 64} << true;
    QTest::newRow("8 to 10, 0 to 5 black")
        << 8 << 10 << 0 << 5 << neutral << T_INTS{0, 0, 0} << T_INTS{64, 512, 512} << true;
    QTest::newRow("8 to 10, 0 to 5") << 8 << 10 << 0 << 5 << neutral << T_INTS{140, 89, 173}
                                     << T_INTS{426, 638, 587} << true;
    // 8-bit white 255 becomes 1020 in 10-bit codes, not 1023.
    QTest::newRow("8 to 10, 0 to 4 white")
        << 8 << 10 << 0 << 4 << neutral << T_INTS{255, 255, 255} << T_INTS{1020, 512, 512} << true;
    // The limited-to-full result 1024 at 10 bits becomes 256 at 8 bits and is limited to 255.
    QTest::newRow("10 to 8, 5 to 0 white")
        << 10 << 8 << 5 << 0 << neutral << T_INTS{940, 512, 512} << T_INTS{255, 255, 255} << true;
    QTest::newRow("10 to 8, 5 to 0 black")
        << 10 << 8 << 5 << 0 << neutral << T_INTS{64, 512, 512} << T_INTS{0, 0, 0} << true;
    QTest::newRow("10 to 8, 6 to 0") << 10 << 8 << 6 << 0 << neutral << T_INTS{562, 358, 255}
                                     << T_INTS{50, 199, 72} << true;
    QTest::newRow("8 to 10, 6 to 0") << 8 << 10 << 6 << 0 << neutral << T_INTS{140, 89, 63}
                                     << T_INTS{195, 799, 283} << true;
    QTest::newRow("12 to 10, 17 to 19")
        << 12 << 10 << 17 << 19 << neutral << T_INTS{2252, 1678, 2784} << T_INTS{473, 630, 572} << true;
    QTest::newRow("10 to 12, 5 to 1")
        << 10 << 12 << 5 << 1 << neutral << T_INTS{562, 358, 255} << T_INTS{665, 2831, 1130} << true;
    QTest::newRow("8 to 10, 7 to 5") << 8 << 10 << 7 << 5 << neutral << T_INTS{140, 104, 173}
                                     << T_INTS{533, 434, 689} << true;
    QTest::newRow("8 to 10, 0 to 0") << 8 << 10 << 0 << 0 << neutral << T_INTS{255, 128, 0}
                                     << T_INTS{1020, 512, 0} << true;
    // Dividing by 4 drops the fraction: 1023 gives 255, 512 gives 128, and 3 gives 0.
    QTest::newRow("10 to 8, 0 to 0") << 10 << 8 << 0 << 0 << neutral << T_INTS{1023, 512, 3}
                                     << T_INTS{255, 128, 0} << true;
    // A contrast just above 1 goes through Apply and rebuilds the transform, yet black must still
    // land on 64.
    QTest::newRow("8 to 10, contrast just above 1, 0 to 1 black")
        << 8 << 10 << 0 << 1 << Contrast(1.0000001f) << T_INTS{0, 0, 0} << T_INTS{64, 64, 64} << true;
    QTest::newRow("8 to 10, brightness 0.1")
        << 8 << 10 << 0 << 0 << Brightness(0.1f) << T_INTS{0, 0, 0} << T_INTS{102, 102, 102} << true;

    // Components are checked against the input depth.
    QTest::newRow("8 to 10, 256 is refused")
        << 8 << 10 << 0 << 0 << neutral << T_INTS{256, 0, 0} << T_INTS{256, 0, 0} << false;
    // The range check uses the input depth, so 1023 is accepted even though the output has 8 bits.
    QTest::newRow("10 to 8, 1023 is taken")
        << 10 << 8 << 0 << 0 << neutral << T_INTS{1023, 1023, 1023} << T_INTS{255, 255, 255} << true;
    // A depth of 0 is accepted by CscInitFormats but refused at conversion, leaving the pixel
    // unchanged.
    QTest::newRow("an input depth of 0 is refused")
        << 0 << 10 << 0 << 0 << neutral << T_INTS{0, 0, 0} << T_INTS{0, 0, 0} << false;
    // An output depth of 17 is refused at conversion as well.
    QTest::newRow("an output depth of 17 is refused")
        << 10 << 17 << 0 << 0 << neutral << T_INTS{1, 2, 3} << T_INTS{1, 2, 3} << false;
}

void tst_UTILS_CscConversion::Pixels()
{
    QFETCH(int, inputDepth);
    QFETCH(int, outputDepth);
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(T_ADJUSTMENTS, adjustments);
    QFETCH(T_INTS, pixel);
    QFETCH(T_INTS, expected);
    QFETCH(Bool, accepted);

    T_CSC_CONTEXT context;
    // CscInitFormats comes first, because Apply adjusts the transform it builds.
    CscInitFormats(&context, inputDepth, outputDepth, input, output);
    Apply(&context, adjustments);
    Bool result = false;
    QCOMPARE(Convert(context, pixel, &result), expected);
    QCOMPARE(result, accepted);
}

// Each row runs one setter on the neutral context, then converts its own pixel.
void tst_UTILS_CscConversion::Setters_data()
{
    QTest::addColumn<T_SETTER>("setter");
    QTest::addColumn<float>("value");
    QTest::addColumn<T_INTS>("pixel");
    QTest::addColumn<T_INTS>("expected");

    // Each on a neutral 10-bit full-range RGB to RGB context, where the
    // pixel would come back unchanged.
    QTest::newRow("red gain 2") << SET_RED_GAIN << 2.0f << T_INTS{300, 200, 100} << T_INTS{600, 200, 100};
    QTest::newRow("green gain 0.5") << SET_GREEN_GAIN << 0.5f << T_INTS{300, 200, 100}
                                    << T_INTS{300, 100, 100};
    QTest::newRow("blue gain 0") << SET_BLUE_GAIN << 0.0f << T_INTS{300, 200, 100} << T_INTS{300, 200, 0};
    // Offsets are fractions of the 10-bit full scale: 300 + 0.25 × 1023 = 555.75, given as 555.
    QTest::newRow("red offset 0.25") << SET_RED_OFFSET << 0.25f << T_INTS{300, 200, 100}
                                     << T_INTS{555, 200, 100};
    // 200 - 0.1 × 1023 = 97.7, given as 97.
    QTest::newRow("green offset -0.1")
        << SET_GREEN_OFFSET << -0.1f << T_INTS{300, 200, 100} << T_INTS{300, 97, 100};
    QTest::newRow("blue offset 0.1") << SET_BLUE_OFFSET << 0.1f << T_INTS{300, 200, 100}
                                     << T_INTS{300, 200, 202};
    QTest::newRow("contrast 0.5") << SET_CONTRAST << 0.5f << T_INTS{401, 401, 401} << T_INTS{200, 200, 200};
    QTest::newRow("brightness 0.1") << SET_BRIGHTNESS << 0.1f << T_INTS{0, 0, 0} << T_INTS{102, 102, 102};
    // Luma 216.17; a half turn of the colour-difference plane gives 2 Y - c.
    QTest::newRow("hue 180") << SET_HUE << 180.0f << T_INTS{310, 200, 100} << T_INTS{122, 232, 332};
    // With zero saturation every component becomes the luma of 310, 200, 100, about 216.
    QTest::newRow("saturation 0") << SET_SATURATION << 0.0f << T_INTS{310, 200, 100} << T_INTS{216, 216, 216};
    // Matches the Pixels row "4 to 0, BT.709 YCbCr to RGB".
    QTest::newRow("input format 4") << SET_INPUT_FORMAT << 4.0f << T_INTS{562, 358, 695}
                                    << T_INTS{850, 505, 276};
    // Matches the Pixels row "0 to 1 white".
    QTest::newRow("output format 1") << SET_OUTPUT_FORMAT << 1.0f << T_INTS{1023, 1023, 1023}
                                     << T_INTS{939, 939, 939};
    // Matches the Pixels row "8 to 10, 0 to 0", as the output stays at 10 bits.
    QTest::newRow("input depth 8") << SET_INPUT_DEPTH << 8.0f << T_INTS{255, 128, 0} << T_INTS{1020, 512, 0};
    QTest::newRow("output depth 8") << SET_OUTPUT_DEPTH << 8.0f << T_INTS{1023, 512, 3}
                                    << T_INTS{255, 128, 0};
}

// Converting a fixed pixel first shows that the context returns it unchanged, so any change in the
// second conversion comes from the setter alone.
void tst_UTILS_CscConversion::Setters()
{
    QFETCH(T_SETTER, setter);
    QFETCH(float, value);
    QFETCH(T_INTS, pixel);
    QFETCH(T_INTS, expected);

    T_CSC_CONTEXT context;
    CscInitFormats(&context, 10, 10, 0, 0);
    Bool accepted = false;
    QCOMPARE(Convert(context, {300, 200, 100}, &accepted), (T_INTS{300, 200, 100}));
    CallSetter(&context, setter, value);
    QCOMPARE(Convert(context, pixel, &accepted), expected);
    QVERIFY(accepted);
}

void tst_UTILS_CscConversion::Ranges_data()
{
    QTest::addColumn<int>("inputDepth");
    QTest::addColumn<float>("centre");
    QTest::addColumn<float>("limitOffset");
    QTest::addColumn<float>("expandOffset");
    QTest::addColumn<float>("expandChromaOffset");

    // Centre 2^B / 2, offset 16 x 2^(B-8), expanding offsets -16 x 2^B / 219
    // and -16 x 2^B / 224.
    QTest::newRow("8 bits") << 8 << 128.0f << 16.0f << -4096.0f / 219.0f << -4096.0f / 224.0f;
    QTest::newRow("10 bits") << 10 << 512.0f << 64.0f << -16384.0f / 219.0f << -16384.0f / 224.0f;
    QTest::newRow("12 bits") << 12 << 2048.0f << 256.0f << -65536.0f / 219.0f << -65536.0f / 224.0f;
}

// Reads the range constants after CscInitFormats with a varying input depth and a fixed 10-bit
// output, showing that they follow the input depth. Entry 0 is luma, which has no centre.
void tst_UTILS_CscConversion::Ranges()
{
    QFETCH(int, inputDepth);
    QFETCH(float, centre);
    QFETCH(float, limitOffset);
    QFETCH(float, expandOffset);
    QFETCH(float, expandChromaOffset);

    T_CSC_CONTEXT context;
    CscInitFormats(&context, inputDepth, 10, 0, 4);
    // Limited ranges span 219/256 of the codes for RGB and luma, and 224/256 for the colour
    // differences; the expanding scales are their reciprocals.
    const float f = 219.0f / 256.0f;
    const float l = 224.0f / 256.0f;
    for (int i = 0; i < 3; ++i)
    {
        QCOMPARE(context.chromaCentre[i], i == 0 ? 0.0f : centre);
        QCOMPARE(context.chromaUncentre[i], i == 0 ? 0.0f : -centre);
        QCOMPARE(context.rgbLimitOffset[i], limitOffset);
        QCOMPARE(context.yccLimitOffset[i], limitOffset);
        QCOMPARE(context.rgbExpandOffset[i], expandOffset);
        QCOMPARE(context.yccExpandOffset[i], i == 0 ? expandOffset : expandChromaOffset);
        for (int j = 0; j < 3; ++j)
        {
            const Bool diagonal = i == j;
            QCOMPARE(context.rgbLimitScale[i][j], diagonal ? f : 0.0f);
            QCOMPARE(context.yccLimitScale[i][j], diagonal ? (i == 0 ? f : l) : 0.0f);
            QCOMPARE(context.rgbExpandScale[i][j], diagonal ? 1.0f / f : 0.0f);
            QCOMPARE(context.yccExpandScale[i][j], diagonal ? (i == 0 ? 1.0f / f : 1.0f / l) : 0.0f);
        }
    }
}

// Each row changes one value from CscInitContext and states whether CscIsNeutral must still hold.
void tst_UTILS_CscConversion::IsNeutral_data()
{
    QTest::addColumn<T_SETTER>("setter");
    QTest::addColumn<float>("value");
    QTest::addColumn<Bool>("neutral");

    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("red gain 1") << SET_RED_GAIN << 1.0f << true;
    QTest::newRow("red gain 0.5") << SET_RED_GAIN << 0.5f << false;
    QTest::newRow("green gain 2") << SET_GREEN_GAIN << 2.0f << false;
    // 1.0000001f is the next float above 1, so a gain must equal 1 exactly to count as neutral.
    QTest::newRow("blue gain just above 1") << SET_BLUE_GAIN << 1.0000001f << false;
    QTest::newRow("red offset 0.1") << SET_RED_OFFSET << 0.1f << false;
    QTest::newRow("green offset -0.1") << SET_GREEN_OFFSET << -0.1f << false;
    QTest::newRow("blue offset 0") << SET_BLUE_OFFSET << 0.0f << true;
    QTest::newRow("contrast 0.9") << SET_CONTRAST << 0.9f << false;
    // NaN compares unequal to everything, 0 included, and must not count as neutral.
    QTest::newRow("brightness not a number") << SET_BRIGHTNESS << notANumber << false;
    QTest::newRow("hue 1") << SET_HUE << 1.0f << false;
    QTest::newRow("saturation 0") << SET_SATURATION << 0.0f << false;
    // Depths and formats are not adjustments, so a 12-bit input leaves the context neutral.
    QTest::newRow("formats and depths do not count") << SET_INPUT_DEPTH << 12.0f << true;
}

void tst_UTILS_CscConversion::IsNeutral()
{
    QFETCH(T_SETTER, setter);
    QFETCH(float, value);
    QFETCH(Bool, neutral);

    T_CSC_CONTEXT context;
    CscInitContext(&context);
    // The freshly reset context must be neutral before the setter runs.
    QVERIFY(CscIsNeutral(&context));
    CallSetter(&context, setter, value);
    QCOMPARE(CscIsNeutral(&context), neutral);
}

void tst_UTILS_CscConversion::SelectMatrices_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    // Entry [0][2] of the decoding matrix (the Cr weight of R) and entry
    // [0][0] of the encoding matrix (the R weight of Y) tell the families.
    QTest::addColumn<float>("decodingCr");
    QTest::addColumn<float>("encodingR");

    // Rows 0, 1 and 17 show that an RGB input gets the decoding matrix whose [0][2] is 1.5748, as
    // BT.709 code 13 does.
    QTest::newRow("RGB 0 to BT.709 4") << 0 << 4 << 1.5748f << 0.2126f;
    QTest::newRow("limited RGB 1 to BT.601 7") << 1 << 7 << 1.5748f << 0.299f;
    QTest::newRow("BT.2020 RGB 17 to BT.2020 20") << 17 << 20 << 1.5748f << 0.2627f;
    QTest::newRow("BT.601 10 to BT.709 16") << 10 << 16 << 1.402f << 0.2126f;
    // With an RGB output the encoding matrix follows the input family, 0.2627 here for BT.2020
    // input 23.
    QTest::newRow("BT.2020 23 to RGB 0") << 23 << 0 << 1.4746f << 0.2627f;
    QTest::newRow("BT.709 13 to BT.601 14") << 13 << 14 << 1.5748f << 0.299f;
    QTest::newRow("code 25 counts as BT.2020 YCbCr") << 25 << 25 << 1.4746f << 0.2627f;
}

void tst_UTILS_CscConversion::SelectMatrices()
{
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(float, decodingCr);
    QFETCH(float, encodingR);

    T_CSC_CONTEXT context;
    CscInitFormats(&context, 10, 10, input, output);
    // Zeroed first; the unit-column check below shows that CscSelectMatrices fills these entries.
    float decoding[3][3] = {};
    float encoding[3][3] = {};
    CscSelectMatrices(&context, decoding, encoding);
    QCOMPARE(decoding[0][2], decodingCr);
    QCOMPARE(encoding[0][0], encodingR);
    // Every decoding matrix has a unit luma column; every encoding matrix's
    // colour-difference rows are centred around 0.5.
    for (int row = 0; row < 3; ++row)
    {
        QCOMPARE(decoding[row][0], 1.0f);
    }
    QCOMPARE(encoding[2][0], 0.5f);
}

// CscInitContext must reset every adjustment, the depths to 8 in and 10 out, and the formats to 0
// and 4, whatever CscInitFormats and the setters left.
void tst_UTILS_CscConversion::InitContext()
{
    T_CSC_CONTEXT context;
    CscInitFormats(&context, 12, 12, 5, 7);
    CscSetBrightness(&context, 0.5f);
    CscInitContext(&context);

    QCOMPARE(context.redGain, 1.0f);
    QCOMPARE(context.greenGain, 1.0f);
    QCOMPARE(context.blueGain, 1.0f);
    QCOMPARE(context.redOffset, 0.0f);
    QCOMPARE(context.greenOffset, 0.0f);
    QCOMPARE(context.blueOffset, 0.0f);
    QCOMPARE(context.contrast, 1.0f);
    QCOMPARE(context.brightness, 0.0f);
    QCOMPARE(int(context.hue), 0);
    QCOMPARE(context.saturation, 1.0f);
    QCOMPARE(context.inputBitDepth, 8);
    QCOMPARE(context.outputBitDepth, 10);
    QCOMPARE(context.inputFormat, 0);
    QCOMPARE(context.outputFormat, 4);
    // The centre follows the reset 8-bit input depth: 2^8 / 2 = 128.
    QCOMPARE(context.chromaCentre[1], 128.0f);
    // 8-bit full-range RGB white becomes 10-bit full-range YCbCr white.
    Bool accepted = false;
    // 255 at 8 bits is 1020 at 10 bits, with the colour differences at 512.
    QCOMPARE(Convert(context, {255, 255, 255}, &accepted), (T_INTS{1020, 512, 512}));
    QVERIFY(accepted);
}

// CscSetAll takes, in order, three gains, three offsets, contrast, brightness, hue, saturation,
// input and output depth, and input and output format.
void tst_UTILS_CscConversion::SetAllStoresEveryValue()
{
    T_CSC_CONTEXT context;
    CscInitContext(&context);
    CscSetAll(&context, 1.5f, 0.5f, 0.25f, 0.1f, 0.2f, 0.3f, 0.75f, 0.05f, 90, 0.5f, 12, 10, 1, 7);

    QCOMPARE(context.redGain, 1.5f);
    QCOMPARE(context.greenGain, 0.5f);
    QCOMPARE(context.blueGain, 0.25f);
    QCOMPARE(context.redOffset, 0.1f);
    QCOMPARE(context.greenOffset, 0.2f);
    QCOMPARE(context.blueOffset, 0.3f);
    QCOMPARE(context.contrast, 0.75f);
    QCOMPARE(context.brightness, 0.05f);
    QCOMPARE(int(context.hue), 90);
    QCOMPARE(context.saturation, 0.5f);
    QCOMPARE(context.inputBitDepth, 12);
    QCOMPARE(context.outputBitDepth, 10);
    QCOMPARE(context.inputFormat, 1);
    QCOMPARE(context.outputFormat, 7);
    // 2^12 / 2 = 2048, from the input depth of 12.
    QCOMPARE(context.chromaCentre[1], 2048.0f);

    // The same transform as built step by step.
    T_CSC_CONTEXT stepwise;
    // The stepwise build starts from CscInitFormats and runs the setters in the order CscSetAll
    // takes its values.
    CscInitFormats(&stepwise, 12, 10, 1, 7);
    CscSetRedGain(&stepwise, 1.5f);
    CscSetGreenGain(&stepwise, 0.5f);
    CscSetBlueGain(&stepwise, 0.25f);
    CscSetRedOffset(&stepwise, 0.1f);
    CscSetGreenOffset(&stepwise, 0.2f);
    CscSetBlueOffset(&stepwise, 0.3f);
    CscSetContrast(&stepwise, 0.75f);
    CscSetBrightness(&stepwise, 0.05f);
    CscSetHueSaturation(&stepwise, 90, 0.5f);
    // All twelve fixed-point values must match exactly.
    QCOMPARE(TransformOf(context), TransformOf(stepwise));
}

// Changing the input depth after CscInitFormats must rebuild the offsets, not just store the
// depth.
void tst_UTILS_CscConversion::InputDepthChangeReachesTheTransform()
{
    T_CSC_CONTEXT context;
    CscInitFormats(&context, 10, 10, 0, 4);
    // 512 × 16384 = 8388608 is the colour-difference centre at 10 bits.
    QCOMPARE(context.offsets[1], 8388608);
    CscSetInputBitDepth(&context, 8);
    // The colour-difference centre is now 128 in 8-bit codes.
    QCOMPARE(context.offsets[1], 2097152);
    // 128 × 16384 = 2097152.
    QCOMPARE(context.offsets[2], 2097152);
    Bool accepted = false;
    // The same results as InitContext gives, where 8-bit input was set from the start.
    QCOMPARE(Convert(context, {255, 255, 255}, &accepted), (T_INTS{1020, 512, 512}));
    QCOMPARE(Convert(context, {0, 0, 0}, &accepted), (T_INTS{0, 512, 512}));
}

QTEST_APPLESS_MAIN(tst_UTILS_CscConversion)
#include "tst_UTILS_CscConversion.moc"
