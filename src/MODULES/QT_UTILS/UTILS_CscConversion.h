#ifndef UTILS_CSCCONVERSION_H
#define UTILS_CSCCONVERSION_H

// Colour-space conversion of pixels between the colour formats of
// UTILS_CscFormat.h, with picture adjustments (per-channel RGB gains and
// offsets, contrast, brightness, hue and saturation).
//
// A context derives one affine transform per pixel: a 3 x 3 matrix of Q14
// fixed-point coefficients (14 fractional bits, limited to -65536..65535) and
// three offsets in the same Q14 units (limited to -2^28..2^28-1). Every setter
// recomputes it at once. The transform is built in input-code units: offsets,
// range steps and the colour-difference centre follow the input depth, and the
// pixel function scales the result to the output depth with its final shift,
// so different input and output depths convert correctly.
//
// Components are ordered R, G, B for RGB and Y, Cb, Cr for YCbCr; row i of the
// matrix produces output component i. Depths from 1 to 16 bits are accepted;
// the offsets' range holds the colour-difference centre of input depths up to
// 14 bits.
//
//   T_CSC_CONTEXT csc;
//   CscInitFormats(&csc, 10, 10, 0, 5);   // full RGB to limited BT.709 YCbCr
//   SDWord r = 1023, g = 1023, b = 1023;
//   CscTransformPixel(&csc, &r, &g, &b);  // (939, 512, 512)

#include "MODULES/QT_TYPES/TYPES_Global.h"
#include "MODULES/QT_UTILS/UTILS_CscFormat.h"

struct T_CSC_CONTEXT
{
    float redGain = 1.0f;
    float greenGain = 1.0f;
    float blueGain = 1.0f;
    // Offsets added in the RGB domain, as a fraction of the input's largest code.
    float redOffset = 0.0f;
    float greenOffset = 0.0f;
    float blueOffset = 0.0f;
    // Scale of the luma component.
    float contrast = 1.0f;
    // Luma offset, as a fraction of the input's largest code.
    float brightness = 0.0f;
    // Rotation of the colour-difference plane, in degrees.
    SWord hue = 0;
    // Scale of the colour-difference components.
    float saturation = 1.0f;
    SDWord inputBitDepth = 8;
    SDWord outputBitDepth = 10;
    T_CSC_FORMAT inputFormat = 0;
    T_CSC_FORMAT outputFormat = 4;

    // Range tables, in codes of the input depth (CscSetRanges).
    float chromaCentre[3] = {};
    float chromaUncentre[3] = {};
    float rgbLimitScale[3][3] = {};
    float rgbLimitOffset[3] = {};
    float yccLimitScale[3][3] = {};
    float yccLimitOffset[3] = {};
    float rgbExpandScale[3][3] = {};
    float rgbExpandOffset[3] = {};
    float yccExpandScale[3][3] = {};
    float yccExpandOffset[3] = {};

    // The transform.
    SDWord coefficients[3][3] = {};
    SDWord offsets[3] = {};
};

// Sets every field to its initial value (neutral adjustments, 8-bit input,
// 10-bit output, full-range RGB to full-range BT.709 YCbCr) and builds the
// range tables and the transform.
void CscInitContext(T_CSC_CONTEXT* context);
// Resets every adjustment to neutral and stores the depths and formats.
void CscInitFormats(T_CSC_CONTEXT* context, SDWord inputBitDepth, SDWord outputBitDepth, T_CSC_FORMAT input,
                    T_CSC_FORMAT output);
void CscSetAll(T_CSC_CONTEXT* context, float redGain, float greenGain, float blueGain, float redOffset,
               float greenOffset, float blueOffset, float contrast, float brightness, SWord hue,
               float saturation, SDWord inputBitDepth, SDWord outputBitDepth, T_CSC_FORMAT input,
               T_CSC_FORMAT output);

void CscSetRedGain(T_CSC_CONTEXT* context, float gain);
void CscSetGreenGain(T_CSC_CONTEXT* context, float gain);
void CscSetBlueGain(T_CSC_CONTEXT* context, float gain);
void CscSetRedOffset(T_CSC_CONTEXT* context, float offset);
void CscSetGreenOffset(T_CSC_CONTEXT* context, float offset);
void CscSetBlueOffset(T_CSC_CONTEXT* context, float offset);
void CscSetContrast(T_CSC_CONTEXT* context, float contrast);
void CscSetBrightness(T_CSC_CONTEXT* context, float brightness);
void CscSetHueSaturation(T_CSC_CONTEXT* context, SWord hue, float saturation);
void CscSetInputFormat(T_CSC_CONTEXT* context, T_CSC_FORMAT input);
void CscSetOutputFormat(T_CSC_CONTEXT* context, T_CSC_FORMAT output);
// Both depth setters rebuild the range tables and the transform.
void CscSetInputBitDepth(T_CSC_CONTEXT* context, SDWord depth);
void CscSetOutputBitDepth(T_CSC_CONTEXT* context, SDWord depth);

// Recomputes the range tables from the input depth B (codes of B bits): the
// colour-difference centre 2^B / 2, the full-to-limited scales (219/256 for
// luma and RGB, 224/256 for colour difference) with the offset 16 x 2^(B-8),
// and the limited-to-full scales and offsets that undo them.
void CscSetRanges(T_CSC_CONTEXT* context);
// True when every adjustment is neutral (exact comparisons).
Bool CscIsNeutral(const T_CSC_CONTEXT* context);
// Recomputes the transform: a built-in set when the adjustments are neutral
// and the formats have one (equal depths only), else CscComputeMatrix.
void CscUpdateMatrix(T_CSC_CONTEXT* context);
// The full computation of the transform in single precision.
void CscComputeMatrix(T_CSC_CONTEXT* context);
// The decoding (YCbCr to RGB) matrix of the input's family and the encoding
// (RGB to YCbCr) matrix of the output's family: BT.709 or BT.601 for the codes
// of those families, BT.2020 for every other code, except that an RGB input
// always decodes with BT.709.
void CscSelectMatrices(const T_CSC_CONTEXT* context, float decoding[3][3], float encoding[3][3]);

// Converts one pixel in place. False, and the pixel unchanged, when a
// component is above the input's largest code or a depth is outside 1 to 16;
// negative components are taken as they are. Results are limited to 0 to the
// output's largest code.
Bool CscTransformPixel(const T_CSC_CONTEXT* context, SDWord* first, SDWord* second, SDWord* third);

#endif // UTILS_CSCCONVERSION_H
