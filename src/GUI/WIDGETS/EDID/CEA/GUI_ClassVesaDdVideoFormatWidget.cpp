/*
 * Builds the video format form of the VESA display device block and converts it to and from a
 * T_VESA_DD_VIDEO_FORMAT record. InitWidget, run once by the constructor, creates two integer spin
 * boxes, three two-decimal spin boxes and five combo boxes, then lays them out as caption and
 * control pairs in a grid two pairs wide. Combo positions are the record's code values, and the
 * decimal fields cross between the record's float and the spin boxes' double.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdVideoFormatWidget.h"

#include <QLabel>

// The frame is given an empty title.
CLASS_VESA_DD_VIDEO_FORMAT_WIDGET::CLASS_VESA_DD_VIDEO_FORMAT_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QString(), parent)
{
    InitWidget();
}

CLASS_VESA_DD_VIDEO_FORMAT_WIDGET::~CLASS_VESA_DD_VIDEO_FORMAT_WIDGET() = default;

void CLASS_VESA_DD_VIDEO_FORMAT_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    gridLayout = new QGridLayout();
    mainLayout->addLayout(gridLayout, 1, 0, 1, 12);

    // Each decimal field has two decimals, steps by 0.01 and starts at its minimum, so the aspect
    // ratio opens at 1.00 and the pitches at 0.00.
    const auto makeDoubleSpin = [](double minimum, double maximum)
    {
        QDoubleSpinBox* spin = new QDoubleSpinBox();
        spin->setDecimals(2);
        spin->setSingleStep(0.01);
        spin->setRange(minimum, maximum);
        spin->setValue(minimum);
        return spin;
    };
    const auto makeCombo = [](const QStringList& items)
    {
        QComboBox* combo = new QComboBox();
        combo->addItems(items);
        return combo;
    };

    horizontalPixelsSpinBox = new QSpinBox();
    // Pixel counts take 0 to 65535; larger values passed to SetVesaDdVideoFormat are clamped.
    horizontalPixelsSpinBox->setRange(0, 65535);
    verticalPixelsSpinBox = new QSpinBox();
    verticalPixelsSpinBox->setRange(0, 65535);
    // Aspect ratio 1.00 to 3.55; both pitches 0.00 to 2.55.
    aspectRatioSpinBox = makeDoubleSpin(1.0, 3.55);
    horizontalPitchSpinBox = makeDoubleSpin(0.0, 2.55);
    verticalPitchSpinBox = makeDoubleSpin(0.0, 2.55);
    // For every combo the item position is the value stored in the record, e.g. "Portrait" is
    // orientation 1 and "Not Fixed" is 2.
    orientationComboBox = makeCombo({QStringLiteral("Landscape"), QStringLiteral("Portrait"),
                                     QStringLiteral("Not Fixed"), QStringLiteral("Undefined")});
    rotationComboBox =
        makeCombo({QStringLiteral("None"), QString::fromUtf8("90° Clockwise"),
                   QString::fromUtf8("90° Counterclockwise"), QString::fromUtf8("90° Any Direction")});
    zeroPixelComboBox =
        makeCombo({QStringLiteral("Upper Left Corner"), QStringLiteral("Upper Right Corner"),
                   QStringLiteral("Lower Left Corner"), QStringLiteral("Lower Right Corner")});
    scanDirectionComboBox = makeCombo({QStringLiteral("Undefined"), QStringLiteral("Fast Scan Long Axis"),
                                       QStringLiteral("Fast Scan Short Axis")});
    // The subpixel layout codes run from 0 (Undefined) to 12 (the last item).
    subpixelComboBox = makeCombo(
        {QStringLiteral("Undefined"), QStringLiteral("RGB Vertical Stripes"),
         QStringLiteral("RGB Horizontal Stripes"), QStringLiteral("Vertical Stripes"),
         QStringLiteral("Horizontal Stripes"), QStringLiteral("Quad Subpixels Red Top Left"),
         QStringLiteral("Quad Subpixels Red Bottom Left"), QStringLiteral("Delta"), QStringLiteral("Mosaic"),
         QStringLiteral("Quad Subpixels"), QStringLiteral("Five Subpixels"), QStringLiteral("Six Subpixels"),
         QStringLiteral("Clairvoyante Inc PenTile")});

    // Puts the caption in the given column and its control in the next one; the calls below use
    // columns 0 and 1 for the left five rows and 2 and 3 for the right five.
    const auto place = [this](int row, int column, const char* caption, QWidget* control)
    {
        gridLayout->addWidget(new QLabel(QString::fromLatin1(caption)), row, column);
        gridLayout->addWidget(control, row, column + 1);
    };
    place(0, 0, "Horizontal Pixel Count: ", horizontalPixelsSpinBox);
    place(1, 0, "Vertical Pixel Count: ", verticalPixelsSpinBox);
    place(2, 0, "Aspect Ratio: ", aspectRatioSpinBox);
    place(3, 0, "Default Orientation: ", orientationComboBox);
    place(4, 0, "Rotation Capability: ", rotationComboBox);
    place(0, 2, "Zero Pixel Location: ", zeroPixelComboBox);
    place(1, 2, "Scan Direction: ", scanDirectionComboBox);
    place(2, 2, "Subpixel Layout: ", subpixelComboBox);
    place(3, 2, "Horizontal Pitch: ", horizontalPitchSpinBox);
    place(4, 2, "Vertical Pitch: ", verticalPitchSpinBox);
}

void CLASS_VESA_DD_VIDEO_FORMAT_WIDGET::GetVesaDdVideoFormat(
    CLASS_EXTENSION_CEA_861::T_VESA_DD_VIDEO_FORMAT& videoFormat)
{
    videoFormat.horizontalPixels = horizontalPixelsSpinBox->value();
    videoFormat.verticalPixels = verticalPixelsSpinBox->value();
    // The double is narrowed to float, so a value like 1.78 is stored as the nearest float.
    videoFormat.aspectRatio = static_cast<float>(aspectRatioSpinBox->value());
    videoFormat.orientation = orientationComboBox->currentIndex();
    videoFormat.rotation = rotationComboBox->currentIndex();
    videoFormat.zeroPixelLocation = zeroPixelComboBox->currentIndex();
    videoFormat.scanDirection = scanDirectionComboBox->currentIndex();
    videoFormat.subpixelLayout = subpixelComboBox->currentIndex();
    videoFormat.horizontalPitch = static_cast<float>(horizontalPitchSpinBox->value());
    videoFormat.verticalPitch = static_cast<float>(verticalPitchSpinBox->value());
}

void CLASS_VESA_DD_VIDEO_FORMAT_WIDGET::SetVesaDdVideoFormat(
    const CLASS_EXTENSION_CEA_861::T_VESA_DD_VIDEO_FORMAT& videoFormat)
{
    horizontalPixelsSpinBox->setValue(videoFormat.horizontalPixels);
    verticalPixelsSpinBox->setValue(videoFormat.verticalPixels);
    // The float widens to double, and the spin box rounds it to two decimals and clamps it to its
    // range, e.g. an aspect ratio of 0.5 shows as 1.00.
    aspectRatioSpinBox->setValue(videoFormat.aspectRatio);
    // Each combo index is set straight from the record's code, the inverse of
    // GetVesaDdVideoFormat.
    orientationComboBox->setCurrentIndex(videoFormat.orientation);
    rotationComboBox->setCurrentIndex(videoFormat.rotation);
    zeroPixelComboBox->setCurrentIndex(videoFormat.zeroPixelLocation);
    scanDirectionComboBox->setCurrentIndex(videoFormat.scanDirection);
    subpixelComboBox->setCurrentIndex(videoFormat.subpixelLayout);
    horizontalPitchSpinBox->setValue(videoFormat.horizontalPitch);
    verticalPitchSpinBox->setValue(videoFormat.verticalPitch);
}
