/*
 * Edits a YCbCr 4:2:0 capability map as a list of SVD numbers kept beside a bit array, where SVD n
 * is bit n − 1. The add and delete slots change the list and the bit array together.
 * Set420CapabilityMap replaces both from a loaded map. Get420CapabilityMap hands back the bit
 * array as it stands, so the list only mirrors it.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420CapabilityMapWidget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// Size of a new map, and the largest SVD number the spin offers.
const int defaultMapBits = 128;
} // namespace

CLASS_YCC_420_CAPABILITY_MAP_WIDGET::CLASS_YCC_420_CAPABILITY_MAP_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("YCbCr 4:2:0 Capability Map"), parent),
      verticalLayout(new QVBoxLayout()), svdSpinBox(new QSpinBox()),
      addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete"))), svdList(new QListWidget())
{
    KitQueued(addButton, &QPushButton::clicked, this, &CLASS_YCC_420_CAPABILITY_MAP_WIDGET::SLOT_AddSvd);
    KitQueued(deleteButton, &QPushButton::clicked, this,
              &CLASS_YCC_420_CAPABILITY_MAP_WIDGET::SLOT_DeleteSvd);
    KitEnableWithCurrentRow(deleteButton, svdList);
    InitWidget();
}

CLASS_YCC_420_CAPABILITY_MAP_WIDGET::~CLASS_YCC_420_CAPABILITY_MAP_WIDGET() = default;

void CLASS_YCC_420_CAPABILITY_MAP_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    mainLayout->addLayout(verticalLayout, 1, 0, 1, 6);

    QHBoxLayout* row = new QHBoxLayout();
    row->addWidget(new QLabel(QStringLiteral("SVD")), 1);
    row->addWidget(svdSpinBox, 4);
    row->addWidget(addButton, 4);
    row->addWidget(deleteButton, 4);
    verticalLayout->addLayout(row, 0);
    verticalLayout->addWidget(svdList, 0);

    // The spin starts at 1 because SVD numbers count from 1; the bit index is always the value
    // minus one.
    svdSpinBox->setRange(1, defaultMapBits);
    svdSpinBox->setSingleStep(1);
    svdSpinBox->setValue(1);
    // A fresh editor holds an all-clear map of 128 bits, and Get returns that until a map is
    // loaded or an SVD is added.
    capabilityMap = QBitArray(defaultMapBits);
}

void CLASS_YCC_420_CAPABILITY_MAP_WIDGET::Set420CapabilityMap(
    CLASS_EXTENSION_CEA_861::T_420_CAPABILITY_MAP ycc420CapabilityMap)
{
    // The map keeps the loaded size (a block's payload bytes), so a block that
    // is not edited is written back unchanged.
    svdList->clear();
    capabilityMap = ycc420CapabilityMap;
    for (int bit = 0; bit < capabilityMap.size(); ++bit)
    {
        if (capabilityMap.testBit(bit))
            svdList->addItem(QString::number(bit + 1));
    }
}

void CLASS_YCC_420_CAPABILITY_MAP_WIDGET::Get420CapabilityMap(
    CLASS_EXTENSION_CEA_861::T_420_CAPABILITY_MAP& ycc420CapabilityMap)
{
    ycc420CapabilityMap = capabilityMap;
}

void CLASS_YCC_420_CAPABILITY_MAP_WIDGET::SLOT_AddSvd()
{
    if (svdList->count() > defaultMapBits)
        return;
    const int svd = svdSpinBox->value();
    const QString text = QString::number(svd);
    // The list text is the duplicate check: adding an SVD that is already listed changes nothing
    // and emits no change.
    if (!svdList->findItems(text, Qt::MatchExactly).isEmpty())
        return;
    svdList->addItem(text);
    // A loaded map shorter than the chosen SVD grows to the full 128 bits. For example, a 16-bit
    // map with SVD 20 added becomes 128 bits with bit 19 set. A map already long enough keeps its
    // size.
    if (capabilityMap.size() < svd)
        capabilityMap.resize(defaultMapBits);
    capabilityMap.setBit(svd - 1);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_YCC_420_CAPABILITY_MAP_WIDGET::SLOT_DeleteSvd()
{
    const int row = svdList->currentRow();
    if (row < 0)
        return;
    // The SVD number is read back from the item text, and the bound check keeps clearBit inside
    // the map.
    const int svd = svdList->item(row)->text().toInt();
    delete svdList->takeItem(row);
    if (svd >= 1 && svd <= capabilityMap.size())
        capabilityMap.clearBit(svd - 1);
    emit SIGNAL_ConfigurationChanged();
}
