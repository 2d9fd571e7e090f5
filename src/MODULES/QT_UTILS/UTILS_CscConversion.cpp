/*
 * Builds a fixed-point 3 x 3 colour-space transform with per-row offsets in a T_CSC_CONTEXT and
 * applies it one pixel at a time. Every setter stores its value and calls CscUpdateMatrix. That
 * either copies a built-in set for neutral adjustments between range variants of one format
 * family, or composes single-precision matrices in CscComputeMatrix and rounds them to Q14
 * coefficients. CscSetRanges fills range tables from the input bit depth that CscComputeMatrix
 * reads, so they must be computed before the matrix, the order that init and the depth setters
 * follow. CscTransformPixel then only multiplies, shifts and clamps.
 */
#include "MODULES/QT_UTILS/UTILS_CscConversion.h"

#include <cmath>

#include <QtGlobal>

namespace
{
// 3 x 3 matrices and 3-vectors in single precision; every product sums its
// terms in index order.
struct T_MATRIX
{
    // Row-major, m[row][column]; in the composed products below, the rightmost factor acts on a
    // pixel first.
    float m[3][3];
};

struct T_VECTOR
{
    float v[3];
};

constexpr T_MATRIX IDENTITY = {{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}};
constexpr T_VECTOR ZERO = {{0.0f, 0.0f, 0.0f}};

// Decoding (YCbCr to RGB) and encoding (RGB to YCbCr) matrices per family.
// The BT.709 pair keeps its 1.8552 and the Cb entries derived from it.
constexpr T_MATRIX DECODE_BT709 = {
    {{1.0f, 0.0f, 1.5748f}, {1.0f, -0.1872839f, -0.4681243f}, {1.0f, 1.8552f, 0.0f}}};
constexpr T_MATRIX ENCODE_BT709 = {
    {{0.2126f, 0.7152f, 0.0722f}, {-0.1145968f, -0.385511f, 0.5001078f}, {0.5f, -0.4541529f, -0.04584709f}}};
constexpr T_MATRIX DECODE_BT601 = {
    {{1.0f, 0.0f, 1.402f}, {1.0f, -0.3441363f, -0.7141363f}, {1.0f, 1.772f, 0.0f}}};
constexpr T_MATRIX ENCODE_BT601 = {
    {{0.299f, 0.587f, 0.114f}, {-0.1687359f, -0.3312641f, 0.5f}, {0.5f, -0.4186876f, -0.08131241f}}};
constexpr T_MATRIX DECODE_BT2020 = {
    {{1.0f, 0.0f, 1.4746f}, {1.0f, -0.1645531f, -0.5713531f}, {1.0f, 1.8814f, 0.0f}}};
constexpr T_MATRIX ENCODE_BT2020 = {
    {{0.2627f, 0.678f, 0.0593f}, {-0.1396301f, -0.36037f, 0.5f}, {0.5f, -0.4597857f, -0.0402143f}}};

// Ordinary matrix product a times b.
T_MATRIX Multiply(const T_MATRIX& a, const T_MATRIX& b)
{
    T_MATRIX result{};
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k)
            {
                sum += a.m[row][k] * b.m[k][column];
            }
            result.m[row][column] = sum;
        }
    }
    return result;
}

T_VECTOR Multiply(const T_MATRIX& a, const T_VECTOR& x)
{
    T_VECTOR result{};
    for (int row = 0; row < 3; ++row)
    {
        float sum = 0.0f;
        for (int k = 0; k < 3; ++k)
        {
            sum += a.m[row][k] * x.v[k];
        }
        result.v[row] = sum;
    }
    return result;
}

T_VECTOR operator+(const T_VECTOR& a, const T_VECTOR& b)
{
    return {{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2]}};
}

// Converts the context's plain float arrays into the local types used for the products.
T_MATRIX ToMatrix(const float values[3][3])
{
    T_MATRIX result{};
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            result.m[row][column] = values[row][column];
        }
    }
    return result;
}

T_VECTOR ToVector(const float values[3])
{
    return {{values[0], values[1], values[2]}};
}

// The whole matrix is cleared before the diagonal is set, so no earlier off-diagonal value
// survives.
void SetDiagonal(float target[3][3], float first, float second, float third)
{
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            target[row][column] = 0.0f;
        }
    }
    target[0][0] = first;
    target[1][1] = second;
    target[2][2] = third;
}

void SetVector(float target[3], float first, float second, float third)
{
    target[0] = first;
    target[1] = second;
    target[2] = third;
}

void CopyMatrix(const T_MATRIX& source, float target[3][3])
{
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            target[row][column] = source.m[row][column];
        }
    }
}

// Q14 value of a float: scaled in single precision, then widened, rounded by
// adding 0.5 and truncating toward zero, and limited to [minimum, maximum].
SDWord ToFixedPoint(float value, SDWord minimum, SDWord maximum)
{
    // The product is rounded to float before widening, so it matches single-precision arithmetic.
    // Thus 1.0 gives 16384.5, truncated to 16384, and -0.5 gives -8191.5, truncated to -8191.
    const double scaled = static_cast<double>(value * 16384.0f) + 0.5;
    if (std::isnan(scaled))
    {
        // A NaN coefficient or offset becomes 0 instead of reaching the integer conversion.
        return 0;
    }
    const double truncated = std::trunc(scaled);
    // Clamping happens in double before the cast, so an out-of-range or infinite value never
    // reaches the conversion to SDWord.
    if (truncated < minimum)
    {
        return minimum;
    }
    if (truncated > maximum)
    {
        return maximum;
    }
    return static_cast<SDWord>(truncated);
}

// In Q14 the coefficient range runs from -4.0 up to 65535 / 16384, just under 4.0.
constexpr SDWord COEFFICIENT_MIN = -65536;
constexpr SDWord COEFFICIENT_MAX = 65535;
// Offsets are Q14 values in input codes, kept within plus or minus 2^28.
constexpr SDWord OFFSET_MIN = -(1 << 28);
constexpr SDWord OFFSET_MAX = (1 << 28) - 1;

constexpr double PI = 3.14159265358979323846;

constexpr SDWord MIN_DEPTH = 1;
constexpr SDWord MAX_DEPTH = 16;

// The depths CscTransformPixel accepts; outside them it refuses to transform.
Bool IsDepthHandled(SDWord depth)
{
    return depth >= MIN_DEPTH && depth <= MAX_DEPTH;
}

// Built-in transforms for neutral adjustments, by the group of the input and
// output codes: full RGB 0, limited RGB 1, full and limited BT.2020 RGB 2 and
// 3, and full and limited YCbCr of BT.709 (4, 5), BT.601 (6, 7) and BT.2020
// (8, 9). Code 3 is limited RGB and code 16 limited BT.709 YCbCr, as for the
// classifiers. Codes outside 0 to 24 fall in group 0.
constexpr int GROUP_COUNT = 10;
constexpr Byte FORMAT_GROUPS[25] = {0, 1, 0, 1, 4, 5, 6, 7, 4, 5, 6, 7, 4,
                                    5, 6, 7, 5, 2, 3, 8, 9, 8, 9, 8, 9};

struct T_SHORTCUT
{
    SDWord diagonal[3];
    SDWord offsets[3];
};

constexpr T_SHORTCUT SAME_RANGE = {{16384, 16384, 16384}, {0, 0, 0}};
// The range steps, with offsets in 10-bit codes (64 x 16384 and the like).
constexpr T_SHORTCUT RGB_FULL_TO_LIMITED = {{14016, 14016, 14016}, {1048576, 1048576, 1048576}};
constexpr T_SHORTCUT RGB_LIMITED_TO_FULL = {{19152, 19152, 19152}, {-1225733, -1225733, -1225733}};
constexpr T_SHORTCUT YCC_FULL_TO_LIMITED = {{14016, 14336, 14336}, {1048576, 1048576, 1048576}};
constexpr T_SHORTCUT YCC_LIMITED_TO_FULL = {{19152, 18725, 18725}, {-1225733, -1198373, -1198373}};
constexpr SDWord SHORTCUT_OFFSET_DEPTH = 10;

int FormatGroup(T_CSC_FORMAT code)
{
    // Any code outside the table falls in group 0, so two unknown codes count as equal groups and
    // take SAME_RANGE.
    return code >= 0 && code < 25 ? FORMAT_GROUPS[code] : 0;
}

const T_SHORTCUT* FindShortcut(int inputGroup, int outputGroup)
{
    // Equal groups, for example full-range BT.709 YCbCr codes 4 and 8, need no change at equal
    // depths: the Q14 identity.
    if (inputGroup == outputGroup)
    {
        return &SAME_RANGE;
    }
    // Only range changes within one family have a built-in set; an RGB to YCbCr pair or a change
    // of family returns null and is computed.
    const auto is = [inputGroup, outputGroup](int from, int to)
    { return inputGroup == from && outputGroup == to; };
    if (is(0, 1) || is(2, 3))
    {
        return &RGB_FULL_TO_LIMITED;
    }
    if (is(1, 0) || is(3, 2))
    {
        return &RGB_LIMITED_TO_FULL;
    }
    if (is(4, 5) || is(6, 7) || is(8, 9))
    {
        return &YCC_FULL_TO_LIMITED;
    }
    if (is(5, 4) || is(7, 6) || is(9, 8))
    {
        return &YCC_LIMITED_TO_FULL;
    }
    return nullptr;
}

// A built-in set holds for equal depths only (a depth change is a scale the
// pixel function applies), and a set with offsets only at the depth they are
// stated in.
Bool ApplyShortcut(T_CSC_CONTEXT* context)
{
    const T_SHORTCUT* shortcut =
        FindShortcut(FormatGroup(context->inputFormat), FormatGroup(context->outputFormat));
    // A null set or a depth change sends the caller on to CscComputeMatrix.
    if (shortcut == nullptr || context->inputBitDepth != context->outputBitDepth)
    {
        return false;
    }
    const Bool hasOffsets =
        shortcut->offsets[0] != 0 || shortcut->offsets[1] != 0 || shortcut->offsets[2] != 0;
    // SAME_RANGE has no offsets and holds at any equal depth, but the range steps hold only at 10
    // bits, so an 8-bit full to limited RGB change is computed instead.
    if (hasOffsets && context->inputBitDepth != SHORTCUT_OFFSET_DEPTH)
    {
        return false;
    }
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            // Off-diagonal coefficients are zeroed, and the offsets are copied as they are,
            // already in Q14.
            context->coefficients[row][column] = row == column ? shortcut->diagonal[row] : 0;
        }
        context->offsets[row] = shortcut->offsets[row];
    }
    return true;
}
} // namespace

// A null context is ignored here, as in every public function of this file.
void CscInitContext(T_CSC_CONTEXT* context)
{
    if (context == nullptr)
    {
        return;
    }
    *context = T_CSC_CONTEXT();
    // Ranges first, because the matrix computation reads the tables they fill.
    CscSetRanges(context);
    CscUpdateMatrix(context);
}

void CscInitFormats(T_CSC_CONTEXT* context, SDWord inputBitDepth, SDWord outputBitDepth, T_CSC_FORMAT input,
                    T_CSC_FORMAT output)
{
    if (context == nullptr)
    {
        return;
    }
    // Neutral adjustments, so CscUpdateMatrix can take a built-in set when the formats and depths
    // allow it.
    CscSetAll(context, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0, 1.0f, inputBitDepth, outputBitDepth,
              input, output);
}

void CscSetAll(T_CSC_CONTEXT* context, float redGain, float greenGain, float blueGain, float redOffset,
               float greenOffset, float blueOffset, float contrast, float brightness, SWord hue,
               float saturation, SDWord inputBitDepth, SDWord outputBitDepth, T_CSC_FORMAT input,
               T_CSC_FORMAT output)
{
    if (context == nullptr)
    {
        return;
    }
    context->redGain = redGain;
    context->greenGain = greenGain;
    context->blueGain = blueGain;
    context->redOffset = redOffset;
    context->greenOffset = greenOffset;
    context->blueOffset = blueOffset;
    context->contrast = contrast;
    context->brightness = brightness;
    context->hue = hue;
    context->saturation = saturation;
    context->inputBitDepth = inputBitDepth;
    context->outputBitDepth = outputBitDepth;
    context->inputFormat = input;
    context->outputFormat = output;
    // Ranges before the matrix, since either depth may have changed.
    CscSetRanges(context);
    CscUpdateMatrix(context);
}

namespace
{
// Stores one value through the setter, then recomputes the transform.
template <typename T_VALUE>
void SetAndUpdate(T_CSC_CONTEXT* context, T_VALUE T_CSC_CONTEXT::*field, T_VALUE value)
{
    if (context == nullptr)
    {
        return;
    }
    // Formats, gains, offsets, contrast and brightness do not affect the range tables, so only the
    // transform is recomputed.
    context->*field = value;
    CscUpdateMatrix(context);
}
} // namespace

void CscSetRedGain(T_CSC_CONTEXT* context, float gain)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::redGain, gain);
}

void CscSetGreenGain(T_CSC_CONTEXT* context, float gain)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::greenGain, gain);
}

void CscSetBlueGain(T_CSC_CONTEXT* context, float gain)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::blueGain, gain);
}

void CscSetRedOffset(T_CSC_CONTEXT* context, float offset)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::redOffset, offset);
}

void CscSetGreenOffset(T_CSC_CONTEXT* context, float offset)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::greenOffset, offset);
}

void CscSetBlueOffset(T_CSC_CONTEXT* context, float offset)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::blueOffset, offset);
}

void CscSetContrast(T_CSC_CONTEXT* context, float contrast)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::contrast, contrast);
}

void CscSetBrightness(T_CSC_CONTEXT* context, float brightness)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::brightness, brightness);
}

// Hue and saturation are set together, so the transform is recomputed once.
void CscSetHueSaturation(T_CSC_CONTEXT* context, SWord hue, float saturation)
{
    if (context == nullptr)
    {
        return;
    }
    context->hue = hue;
    context->saturation = saturation;
    CscUpdateMatrix(context);
}

void CscSetInputFormat(T_CSC_CONTEXT* context, T_CSC_FORMAT input)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::inputFormat, input);
}

void CscSetOutputFormat(T_CSC_CONTEXT* context, T_CSC_FORMAT output)
{
    SetAndUpdate(context, &T_CSC_CONTEXT::outputFormat, output);
}

void CscSetInputBitDepth(T_CSC_CONTEXT* context, SDWord depth)
{
    if (context == nullptr)
    {
        return;
    }
    // A depth change recomputes the range tables before the transform, which reads them.
    context->inputBitDepth = depth;
    CscSetRanges(context);
    CscUpdateMatrix(context);
}

void CscSetOutputBitDepth(T_CSC_CONTEXT* context, SDWord depth)
{
    if (context == nullptr)
    {
        return;
    }
    context->outputBitDepth = depth;
    CscSetRanges(context);
    CscUpdateMatrix(context);
}

void CscSetRanges(T_CSC_CONTEXT* context)
{
    if (context == nullptr)
    {
        return;
    }
    // The transform works in input codes, so the tables do too. Powers of two
    // are exact in single precision: for 8 bits and more these are the
    // integers 2^B, 219 x 2^(B-8), 224 x 2^(B-8), 16 x 2^(B-8) and
    // -(16 x 2^(B-8) x 2^B).
    const int depth = qBound(MIN_DEPTH, context->inputBitDepth, MAX_DEPTH);
    // The depth is bounded to 1..16 for the tables. At 10 bits, step is 4, e is 1024, c is 512, f
    // is 876, l is 896, d is 64 and q is -65536.
    const float step = std::ldexp(1.0f, depth - 8);
    const float e = std::ldexp(1.0f, depth);
    const float c = e / 2.0f;
    const float f = 219.0f * step;
    const float l = 224.0f * step;
    const float d = 16.0f * step;
    const float q = -(16.0f * step * e);

    SetVector(context->chromaCentre, 0.0f, c, c);
    SetVector(context->chromaUncentre, 0.0f, -c, -c);
    // Limiting scales divide by e. At 10 bits the RGB limit scale is 876 / 1024 = 0.85546875,
    // which ToFixedPoint turns into 14016, the RGB_FULL_TO_LIMITED diagonal; the expanding 1024 /
    // 876 likewise gives 19152.
    SetDiagonal(context->rgbLimitScale, f / e, f / e, f / e);
    SetVector(context->rgbLimitOffset, d, d, d);
    SetDiagonal(context->yccLimitScale, f / e, l / e, l / e);
    SetVector(context->yccLimitOffset, d, d, d);
    SetDiagonal(context->rgbExpandScale, e / f, e / f, e / f);
    // Expanding offsets are q over the scale, which is minus d times the expanding scale: at 10
    // bits, -65536 / 876 is about -74.81 codes.
    SetVector(context->rgbExpandOffset, q / f, q / f, q / f);
    SetDiagonal(context->yccExpandScale, e / f, e / l, e / l);
    SetVector(context->yccExpandOffset, q / f, q / l, q / l);
}

Bool CscIsNeutral(const T_CSC_CONTEXT* context)
{
    if (context == nullptr)
    {
        return false;
    }
    // The floats are compared exactly, so a gain of 1.0001 or a hue of 1 already makes the context
    // non-neutral.
    return context->redGain == 1.0f && context->greenGain == 1.0f && context->blueGain == 1.0f &&
           context->redOffset == 0.0f && context->greenOffset == 0.0f && context->blueOffset == 0.0f &&
           context->contrast == 1.0f && context->brightness == 0.0f && context->hue == 0 &&
           context->saturation == 1.0f;
}

void CscUpdateMatrix(T_CSC_CONTEXT* context)
{
    if (context == nullptr)
    {
        return;
    }
    // The built-in set is used only when the adjustments are neutral and ApplyShortcut accepts the
    // format pair and depths; in every other case the matrix is composed.
    if (CscIsNeutral(context) && ApplyShortcut(context))
    {
        return;
    }
    CscComputeMatrix(context);
}

void CscSelectMatrices(const T_CSC_CONTEXT* context, float decoding[3][3], float encoding[3][3])
{
    if (context == nullptr)
    {
        return;
    }
    // Any code classed neither BT.709 nor BT.601 gets the BT.2020 pair.
    const auto familyPair = [](T_CSC_FORMAT code, Bool decode) -> const T_MATRIX&
    {
        if (CscIsBt709(code))
        {
            return decode ? DECODE_BT709 : ENCODE_BT709;
        }
        if (CscIsBt601(code))
        {
            return decode ? DECODE_BT601 : ENCODE_BT601;
        }
        return decode ? DECODE_BT2020 : ENCODE_BT2020;
    };
    // RGB input always decodes with BT.709. The encoding matrix always follows the output code,
    // but CscComputeMatrix uses it only for a YCbCr output.
    const T_MATRIX& decode =
        CscIsYCbCr(context->inputFormat) ? familyPair(context->inputFormat, true) : DECODE_BT709;
    CopyMatrix(decode, decoding);
    CopyMatrix(familyPair(context->outputFormat, false), encoding);
}

void CscComputeMatrix(T_CSC_CONTEXT* context)
{
    if (context == nullptr)
    {
        return;
    }
    const T_CSC_CONTEXT& c = *context;

    // The input's largest code and its half, in input codes.
    const int inputDepth = qBound(0, c.inputBitDepth, 32);
    // The depth is bounded to 0..32 so the 64-bit shift is defined; at 10 bits, largest is 1023
    // and half is 512.
    const Word largest = static_cast<Word>((QWord(1) << inputDepth) - 1);
    const int half = (static_cast<int>(largest) + 1) / 2;
    const float n = static_cast<float>(largest);

    T_MATRIX gains{};
    gains.m[0][0] = c.redGain;
    gains.m[1][1] = c.greenGain;
    gains.m[2][2] = c.blueGain;
    // Offsets and brightness are fractions of the largest code, so a red offset of 0.1 at 10 bits
    // is 102.3 codes.
    const T_VECTOR o = {{c.redOffset * n, c.greenOffset * n, c.blueOffset * n}};
    // The chroma entries add the half-range centre back to the colour-difference values.
    const T_VECTOR w = {{c.brightness * n, static_cast<float>(half), static_cast<float>(half)}};

    // Contrast scales luma; hue rotates and saturation scales the
    // colour-difference plane.
    const float theta = static_cast<float>(static_cast<double>(c.hue) * PI / 180.0);
    const float s = c.saturation;
    const float cosine = std::cos(theta);
    const float sine = std::sin(theta);
    T_MATRIX a{};
    a.m[0][0] = c.contrast;
    a.m[1][1] = s * cosine;
    a.m[1][2] = s * sine;
    a.m[2][1] = -s * sine;
    a.m[2][2] = s * cosine;

    const T_VECTOR v = ToVector(c.chromaCentre);
    const T_VECTOR u = ToVector(c.chromaUncentre);

    // Range factors: the limiting ones for a limited output, the expanding
    // ones for a limited input, else identity and zero.
    const Bool inputLimited = CscIsLimitedRange(c.inputFormat);
    const Bool outputLimited = CscIsLimitedRange(c.outputFormat);
    // Limiting applies to a limited output and expanding to a limited input, and both can be
    // active at once.
    const T_MATRIX k = outputLimited ? ToMatrix(c.rgbLimitScale) : IDENTITY;
    const T_VECTOR dk = outputLimited ? ToVector(c.rgbLimitOffset) : ZERO;
    const T_MATRIX ky = outputLimited ? ToMatrix(c.yccLimitScale) : IDENTITY;
    const T_VECTOR dy = outputLimited ? ToVector(c.yccLimitOffset) : ZERO;
    const T_MATRIX l = inputLimited ? ToMatrix(c.rgbExpandScale) : IDENTITY;
    const T_MATRIX ly = inputLimited ? ToMatrix(c.yccExpandScale) : IDENTITY;

    float decodingValues[3][3];
    float encodingValues[3][3];
    CscSelectMatrices(context, decodingValues, encodingValues);
    const T_MATRIX decoding = ToMatrix(decodingValues);
    const T_MATRIX encoding = ToMatrix(encodingValues);

    T_MATRIX matrix{};
    T_VECTOR offset{};
    const Bool inputYcc = CscIsYCbCr(c.inputFormat);
    const Bool outputYcc = CscIsYCbCr(c.outputFormat);
    // RGB to RGB: the adjustments act in a BT.709 YCbCr space, so a pixel is expanded, encoded,
    // adjusted, decoded, given its gains and limited, in that order.
    if (!inputYcc && !outputYcc)
    {
        const T_MATRIX gd = Multiply(gains, DECODE_BT709);
        const T_MATRIX gda = Multiply(gd, a);
        const T_MATRIX p = Multiply(gda, ENCODE_BT709);
        matrix = Multiply(Multiply(k, p), l);
        // The offset collects chroma centring and uncentring, brightness and, below, the input
        // expansion, each carried through the factors that follow it. The channel offsets o are
        // added after the gains and before limiting.
        T_VECTOR inner = Multiply(gda, v) + Multiply(gd, Multiply(a, u) + w) + Multiply(gd, u);
        if (inputLimited)
        {
            inner = inner + Multiply(p, ToVector(c.rgbExpandOffset));
        }
        offset = Multiply(k, inner + o) + dk;
    }
    else if (!inputYcc && outputYcc)
    {
        // RGB to YCbCr: gains first, then expansion, encoding with the output family, adjustment
        // and limiting.
        const T_MATRIX ae = Multiply(a, encoding);
        matrix = Multiply(Multiply(Multiply(ky, ae), l), gains);
        T_VECTOR inner = w + Multiply(a, u) + Multiply(a, v) + Multiply(Multiply(ae, l), o);
        if (inputLimited)
        {
            inner = inner + Multiply(ae, ToVector(c.rgbExpandOffset));
        }
        offset = Multiply(ky, inner) + dy;
    }
    else if (inputYcc && !outputYcc)
    {
        // YCbCr to RGB: adjustment first, then expansion, decoding with the input family, gains
        // and limiting.
        const T_MATRIX gd = Multiply(gains, decoding);
        const T_MATRIX gdly = Multiply(gd, ly);
        matrix = Multiply(Multiply(k, gdly), a);
        T_VECTOR inner = Multiply(gdly, Multiply(a, u) + w);
        if (inputLimited)
        {
            inner = inner + Multiply(gd, ToVector(c.yccExpandOffset));
        }
        inner = inner + Multiply(gd, u) + o;
        offset = Multiply(k, inner) + dk;
    }
    else
    {
        // YCbCr to YCbCr: expansion, decoding, gains, encoding with the output family, adjustment
        // and limiting, so the gains act on RGB even when the family stays the same.
        const T_MATRIX ae = Multiply(a, encoding);
        const T_MATRIX p = Multiply(Multiply(ae, gains), decoding);
        matrix = Multiply(Multiply(ky, p), ly);
        T_VECTOR inner = Multiply(p, u);
        if (inputLimited)
        {
            inner = inner + Multiply(p, ToVector(c.yccExpandOffset));
        }
        inner = inner + Multiply(ae, o) + Multiply(a, v) + Multiply(a, u) + w;
        offset = Multiply(ky, inner) + dy;
    }

    // The float results become Q14 integers: a coefficient of 1.0 is 16384, and offsets stay in
    // input codes times 16384.
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            context->coefficients[row][column] =
                ToFixedPoint(matrix.m[row][column], COEFFICIENT_MIN, COEFFICIENT_MAX);
        }
        context->offsets[row] = ToFixedPoint(offset.v[row], OFFSET_MIN, OFFSET_MAX);
    }
}

Bool CscTransformPixel(const T_CSC_CONTEXT* context, SDWord* first, SDWord* second, SDWord* third)
{
    if (context == nullptr || first == nullptr || second == nullptr || third == nullptr)
    {
        return false;
    }
    if (!IsDepthHandled(context->inputBitDepth) || !IsDepthHandled(context->outputBitDepth))
    {
        return false;
    }
    // Components above the input maximum are refused; at 10 bits, 1023 is the largest accepted.
    const qint64 inputMax = (qint64(1) << context->inputBitDepth) - 1;
    const qint64 outputMax = (qint64(1) << context->outputBitDepth) - 1;
    if (*first > inputMax || *second > inputMax || *third > inputMax)
    {
        return false;
    }
    // The sums are formed in 64 bits, so deep samples cannot overflow; the
    // shift takes the Q14 result from input to output codes.
    const int shift = 14 + context->inputBitDepth - context->outputBitDepth;
    const qint64 components[3] = {*first, *second, *third};
    qint64 results[3];
    for (int row = 0; row < 3; ++row)
    {
        qint64 sum = context->offsets[row];
        for (int column = 0; column < 3; ++column)
        {
            sum += static_cast<qint64>(context->coefficients[row][column]) * components[column];
        }
        // With the identity 16384, zero offset and equal depths, a component of 512 gives 512 x
        // 16384 >> 14 = 512.
        sum = shift >= 0 ? sum >> shift : sum * (qint64(1) << -shift);
        // Results are clamped to 0..outputMax, so an overshoot from offsets or scaling never
        // leaves the output code range.
        results[row] = qBound<qint64>(0, sum, outputMax);
    }
    *first = static_cast<SDWord>(results[0]);
    *second = static_cast<SDWord>(results[1]);
    *third = static_cast<SDWord>(results[2]);
    return true;
}
